/*
 * Keeps a list of drawing calls instead of painting. Each drawing method has record append an
 * entry holding the current drawing state, then adds its own geometry or text. Measuring depends
 * only on the font height and the fixed character width, so results don't vary with installed
 * fonts. The clip is only reported by clipBox: calls outside it are still recorded.
 */
#include "core/draw/RecordingSurface.h"

#include <cstdlib>

#include "core/draw/TextLines.h"

namespace kinvela {

RecordingSurface::RecordingSurface(DeviceCaps caps, int charWidth)
    : caps_(caps), charWidth_(charWidth) {}

std::vector<DrawOp> RecordingSurface::opsOf(DrawOp::Kind kind) const {
  std::vector<DrawOp> found;
  for (const DrawOp& op : ops_) {
    if (op.kind == kind) found.push_back(op);
  }
  return found;
}

int RecordingSurface::lineHeight() const {
  return font().height == 0 ? 16 : std::abs(font().height);
}

FontMetrics RecordingSurface::fontMetrics() const {
  const int height = lineHeight();
  // Descent is the remainder, so rounding never breaks ascent + descent = height: 12 gives 9 and
  // 3.
  const int ascent = height * 4 / 5;
  return {height, ascent, height - ascent, 0, 0, charWidth_};
}

Size RecordingSurface::textExtent(std::string_view text) const {
  return {static_cast<int>(text.size()) * charWidth_, lineHeight()};
}

Rect RecordingSurface::clipBox() const {
  // A clip is returned as it was set, not cut to the drawing area.
  return clip_ ? *clip_ : Rect{0, 0, caps_.widthPixels, caps_.heightPixels};
}

// The returned reference lasts only until the next entry is added, since the vector may move its
// contents; callers fill it in at once.
DrawOp& RecordingSurface::record(DrawOp::Kind kind) {
  DrawOp& op = ops_.emplace_back();
  op.kind = kind;
  op.pen = pen();
  op.brush = brush();
  op.font = font();
  op.textColour = textColour();
  op.backgroundColour = backgroundColour();
  op.backgroundMode = backgroundMode();
  op.textAlign = textAlign();
  return op;
}

void RecordingSurface::drawLine(Point from, Point to) {
  record(DrawOp::Kind::line).points = {from, to};
}

void RecordingSurface::rectangle(const Rect& rect) { record(DrawOp::Kind::rectangle).rect = rect; }

void RecordingSurface::roundRectangle(const Rect& rect, Size corner) {
  DrawOp& op = record(DrawOp::Kind::roundRectangle);
  op.rect = rect;
  op.corner = corner;
}

void RecordingSurface::ellipse(const Rect& bounds) { record(DrawOp::Kind::ellipse).rect = bounds; }

void RecordingSurface::polygon(std::span<const Point> points) {
  record(DrawOp::Kind::polygon).points.assign(points.begin(), points.end());
}

void RecordingSurface::fillRect(const Rect& rect, const Brush& brush) {
  DrawOp& op = record(DrawOp::Kind::fillRect);
  op.rect = rect;
  // Replaces the surface's brush that record copied; the surface keeps its own.
  op.brush = brush;
}

void RecordingSurface::focusRect(const Rect& rect) { record(DrawOp::Kind::focusRect).rect = rect; }

void RecordingSurface::drawText(Point at, std::string_view text) {
  DrawOp& op = record(DrawOp::Kind::text);
  op.points = {at};
  op.text = std::string(text);
}

int RecordingSurface::drawText(const Rect& rect, std::string_view text, TextFormat format) {
  DrawOp& op = record(DrawOp::Kind::textInRect);
  op.rect = rect;
  op.text = std::string(text);
  op.format = format;
  // Line breaks in the text are not looked at here, and even an empty text counts as one line
  // high.
  if (format & kTextSingleLine) return lineHeight();
  int lines = 0;
  std::string_view rest = text;
  // Counts lines until the splitter gives no more; the rectangle's height does not limit them.
  // Three lines at font height -12 return 36.
  while (auto split = (format & kTextWordBreak) ? nextLineFitting(rest, *this, rect.width() + 1)
                                                : nextLine(rest)) {
    ++lines;
    rest = split->rest;
  }
  return lines * lineHeight();
}

void RecordingSurface::drawBitmap(std::string_view name, const Rect& source, const Rect& target) {
  DrawOp& op = record(DrawOp::Kind::bitmap);
  op.text = std::string(name);
  op.source = source;
  op.rect = target;
}

void RecordingSurface::drawPicture(std::span<const std::uint8_t> picture, const Rect& target) {
  DrawOp& op = record(DrawOp::Kind::picture);
  // The string serves as a byte container and may hold zeros, so its size gives the picture's
  // length.
  op.text.assign(picture.begin(), picture.end());
  op.rect = target;
}

void RecordingSurface::drawFileIcon(std::string_view mimeType, const Rect& target) {
  DrawOp& op = record(DrawOp::Kind::fileIcon);
  op.text = std::string(mimeType);
  op.rect = target;
}

}  // namespace kinvela
