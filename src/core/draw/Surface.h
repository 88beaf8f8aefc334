#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/draw/LogFont.h"
#include "core/draw/Palette.h"

namespace kinvela {

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// As on the platform, right and bottom lie just outside the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  Rect intersected(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  // The same as !intersected(other).isEmpty(), without making the rectangle.
  bool intersects(const Rect& other) const {
    return std::max(left, other.left) < std::min(right, other.right) &&
           std::max(top, other.top) < std::min(bottom, other.bottom);
  }
  Rect inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }

  bool operator==(const Rect&) const = default;
};

enum class PenStyle : std::uint8_t { solid, dash, dot, none };

// The device's default pen is solid black, one pixel wide.
struct Pen {
  Rgb colour = kBlack;
  int width = 1;
  PenStyle style = PenStyle::solid;

  bool operator==(const Pen&) const = default;
};

// In the platform's order: hatch style i mod 6 of the printed bar chart is HatchStyle(i % 6).
enum class HatchStyle : std::uint8_t {
  horizontal,
  vertical,
  forwardDiagonal,
  backwardDiagonal,
  cross,
  diagonalCross
};

enum class BrushKind : std::uint8_t { hollow, solid, hatched, pattern };

// The device's default brush is solid white. A pattern brush tiles bitmap "PAT<pattern>".
struct Brush {
  BrushKind kind = BrushKind::solid;
  Rgb colour = kWhite;  // solid fill, or the lines of a hatch
  HatchStyle hatch = HatchStyle::horizontal;
  int pattern = 0;  // 1..24

  static constexpr Brush hollow() { return {BrushKind::hollow, kWhite, HatchStyle::horizontal, 0}; }
  static constexpr Brush solid(Rgb colour) {
    return {BrushKind::solid, colour, HatchStyle::horizontal, 0};
  }
  static constexpr Brush hatched(HatchStyle hatch, Rgb colour) {
    return {BrushKind::hatched, colour, hatch, 0};
  }

  bool operator==(const Brush&) const = default;
};

// A solid brush of palette index `index`.
constexpr Brush paletteBrush(int index) { return Brush::solid(paletteColour(index)); }

// The pattern brush of bitmap "PAT1" .. "PAT24" for the low byte of index 1..24. Any
// other index gives no pattern: a hollow brush, so the caller paints without one.
constexpr Brush patternBrush(int index) {
  const int pattern = index & 0xFF;
  if (pattern < 1 || pattern > 24) return Brush::hollow();
  return {BrushKind::pattern, kBlack, HatchStyle::horizontal, pattern};
}

// A logical font made from the program's template: height -12, weight 400 and every other
// field 0 until the three arguments replace theirs.
inline LogFont makeFont(std::string_view faceName, int height, int weight) {
  LogFont font;
  font.faceName = std::string(faceName);
  font.height = static_cast<std::int16_t>(height);
  font.weight = static_cast<std::int16_t>(weight);
  return font;
}

enum class BackgroundMode : std::uint8_t { transparent, opaque };

// Where drawText(point) puts the point on the text.
enum class HorizontalAlign : std::uint8_t { left, centre, right };
enum class VerticalAlign : std::uint8_t { top, baseline, bottom };
struct TextAlign {
  HorizontalAlign horizontal = HorizontalAlign::left;
  VerticalAlign vertical = VerticalAlign::top;

  bool operator==(const TextAlign&) const = default;
};

// Formats of drawText(rect): the platform's values, combined with |.
using TextFormat = std::uint16_t;
constexpr TextFormat kTextLeft = 0x0000;
constexpr TextFormat kTextCentre = 0x0001;
constexpr TextFormat kTextRight = 0x0002;
constexpr TextFormat kTextTop = 0x0000;
constexpr TextFormat kTextVerticalCentre = 0x0004;  // also centres a word-wrapped block
constexpr TextFormat kTextBottom = 0x0008;
constexpr TextFormat kTextWordBreak = 0x0010;
constexpr TextFormat kTextSingleLine = 0x0020;
constexpr TextFormat kTextNoClip = 0x0100;
// "&x" shows x underlined (a control's accelerator). Off, an "&" is drawn as it stands,
// so data texts never lose one.
constexpr TextFormat kTextShowMnemonic = 0x4000;

struct FontMetrics {
  int height = 0;  // ascent + descent: the line height of the font
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int averageCharWidth = 0;

  bool operator==(const FontMetrics&) const = default;
};

// The device's drawing area: HORZRES, VERTRES, HORZSIZE, VERTSIZE, LOGPIXELSX, LOGPIXELSY.
struct DeviceCaps {
  int widthPixels = 0;
  int heightPixels = 0;
  int widthMm = 0;
  int heightMm = 0;
  int pixelsPerInchX = 0;
  int pixelsPerInchY = 0;

  bool operator==(const DeviceCaps&) const = default;
};

// What the layouts draw on and measure with: a window, the printer, an image, or a
// recording for tests. Coordinates are device pixels with (0, 0) at the top left; texts
// are Windows-1252. The drawing state (font, pen, brush, text colours, alignment, clip,
// current point) starts as the platform's defaults and stays until it is set again.
// A measuring surface (the printer's information context) measures and ignores drawing.
class Surface {
 public:
  virtual ~Surface() = default;

  virtual DeviceCaps deviceCaps() const = 0;

  // Fonts. A positive LogFont height is the cell height, a negative one the character
  // height, 0 a default size; escapement turns drawn text by tenths of a degree
  // counter-clockwise.
  void setFont(const LogFont& font) {
    font_ = font;
    fontChanged();
  }
  const LogFont& font() const { return font_; }
  virtual FontMetrics fontMetrics() const = 0;
  // Width of one line of text in the current font; its height is the font's height.
  virtual Size textExtent(std::string_view text) const = 0;
  int textWidth(std::string_view text) const { return textExtent(text).width; }

  void setPen(const Pen& pen) { pen_ = pen; }
  const Pen& pen() const { return pen_; }
  void setBrush(const Brush& brush) { brush_ = brush; }
  const Brush& brush() const { return brush_; }
  void setTextColour(Rgb colour) { textColour_ = colour; }
  Rgb textColour() const { return textColour_; }
  void setBackgroundColour(Rgb colour) { backgroundColour_ = colour; }
  Rgb backgroundColour() const { return backgroundColour_; }
  void setBackgroundMode(BackgroundMode mode) { backgroundMode_ = mode; }
  BackgroundMode backgroundMode() const { return backgroundMode_; }
  void setTextAlign(TextAlign align) { textAlign_ = align; }
  TextAlign textAlign() const { return textAlign_; }

  // Drawing outside the clip rectangle is dropped. clipBox is the clip, or the whole
  // drawing area when there is none.
  virtual void setClip(const Rect& clip) = 0;
  virtual void clearClip() = 0;
  virtual Rect clipBox() const = 0;

  // Lines from the current point; the end point itself is not drawn.
  void moveTo(Point to) { position_ = to; }
  void lineTo(Point to) {
    drawLine(position_, to);
    position_ = to;
  }
  void line(Point from, Point to) {
    moveTo(from);
    lineTo(to);
  }
  Point position() const { return position_; }

  // Shapes are outlined with the pen and filled with the brush.
  virtual void rectangle(const Rect& rect) = 0;
  virtual void roundRectangle(const Rect& rect, Size corner) = 0;
  virtual void ellipse(const Rect& bounds) = 0;
  virtual void polygon(std::span<const Point> points) = 0;
  // Fills without outline, right and bottom edges excluded.
  virtual void fillRect(const Rect& rect, const Brush& brush) = 0;
  // The platform's dotted focus rectangle.
  virtual void focusRect(const Rect& rect) = 0;

  // One line of text at `at`, placed by the text alignment, on the background colour
  // when the background mode is opaque.
  virtual void drawText(Point at, std::string_view text) = 0;
  // Text laid out in rect by format; gives the height of the drawn text.
  virtual int drawText(const Rect& rect, std::string_view text, TextFormat format) = 0;

  // Part `source` of the program's bitmap resource `name` ("custcbit1", "TOOL3", ...),
  // stretched over `target`.
  virtual void drawBitmap(std::string_view name, const Rect& source, const Rect& target) = 0;

  // A picture as its file holds it (PNG, JPEG, ...), stretched over target; a picture the
  // surface cannot read draws nothing.
  virtual void drawPicture(std::span<const std::uint8_t> picture, const Rect& target) = 0;
  // The desktop's icon for files of MIME type mimeType, stretched over target.
  virtual void drawFileIcon(std::string_view mimeType, const Rect& target) = 0;

 protected:
  virtual void drawLine(Point from, Point to) = 0;
  virtual void fontChanged() {}

 private:
  LogFont font_;
  Pen pen_;
  Brush brush_;
  Rgb textColour_ = kBlack;
  Rgb backgroundColour_ = kWhite;
  BackgroundMode backgroundMode_ = BackgroundMode::opaque;
  TextAlign textAlign_;
  Point position_;
};

}  // namespace kinvela
