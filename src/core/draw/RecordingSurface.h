#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw/Surface.h"

namespace kinvela {

// One drawing call as a RecordingSurface saw it, with the state it was drawn in.
struct DrawOp {
  enum class Kind : std::uint8_t {
    line,
    rectangle,
    roundRectangle,
    ellipse,
    polygon,
    fillRect,
    focusRect,
    text,        // drawText(point): points[0] is the point
    textInRect,  // drawText(rect, format)
    bitmap,      // text is the bitmap's name, source the part of it drawn over rect
    picture,     // text holds the picture's bytes
    fileIcon     // text is the MIME type
  };

  Kind kind = Kind::line;
  std::vector<Point> points;  // a line's two ends, a polygon's corners, a text's point
  Rect rect;
  Rect source;
  Size corner;
  std::string text;
  TextFormat format = 0;
  Pen pen;
  Brush brush;  // the surface's brush, or the one fillRect was given
  LogFont font;
  Rgb textColour;
  Rgb backgroundColour;
  BackgroundMode backgroundMode = BackgroundMode::opaque;
  TextAlign textAlign;
};

// A surface for tests: it records every drawing call and measures with fixed metrics.
// Every character is charWidth units wide; a line is as high as the font's height (its
// absolute value; 16 for height 0).
class RecordingSurface : public Surface {
 public:
  static constexpr DeviceCaps kA4At300Dpi{2480, 3508, 210, 297, 300, 300};

  explicit RecordingSurface(DeviceCaps caps = kA4At300Dpi, int charWidth = 10);

  const std::vector<DrawOp>& ops() const { return ops_; }
  void clearOps() { ops_.clear(); }
  // The recorded operations of one kind, in order.
  std::vector<DrawOp> opsOf(DrawOp::Kind kind) const;

  DeviceCaps deviceCaps() const override { return caps_; }
  FontMetrics fontMetrics() const override;
  Size textExtent(std::string_view text) const override;

  void setClip(const Rect& clip) override { clip_ = clip; }
  void clearClip() override { clip_.reset(); }
  Rect clipBox() const override;

  void rectangle(const Rect& rect) override;
  void roundRectangle(const Rect& rect, Size corner) override;
  void ellipse(const Rect& bounds) override;
  void polygon(std::span<const Point> points) override;
  void fillRect(const Rect& rect, const Brush& brush) override;
  void focusRect(const Rect& rect) override;
  void drawText(Point at, std::string_view text) override;
  int drawText(const Rect& rect, std::string_view text, TextFormat format) override;
  void drawBitmap(std::string_view name, const Rect& source, const Rect& target) override;
  void drawPicture(std::span<const std::uint8_t> picture, const Rect& target) override;
  void drawFileIcon(std::string_view mimeType, const Rect& target) override;

 protected:
  void drawLine(Point from, Point to) override;

 private:
  DrawOp& record(DrawOp::Kind kind);
  int lineHeight() const;

  DeviceCaps caps_;
  int charWidth_;
  std::optional<Rect> clip_;
  std::vector<DrawOp> ops_;
};

}  // namespace kinvela
