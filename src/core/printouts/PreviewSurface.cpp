/*
 * Forwards drawing from printer pixels to a scaled paint surface, while font metrics come from the
 * measuring surface. Coordinates go through onPaint, which scales them and adds the origin. Pen,
 * brush, colours and alignment are kept on this surface and passed on just before a drawing call
 * that uses them; a font change goes to both surfaces, at full size for measuring and scaled for
 * painting.
 */
#include "core/printouts/PreviewSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kinvela {

namespace {

int rounded(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

LogFont previewFont(LogFont font, double scaleY) {
  // Truncation goes towards zero: -100 at a scale of 0.126 gives -12, and -5 at 0.1 gives 0, which
  // becomes -1. A height of 0 would ask for a default size instead of a tiny one.
  const int height = static_cast<int>(std::trunc(font.height * scaleY));
  font.height = static_cast<std::int16_t>(height >= 0 ? -1 : height);
  font.width = static_cast<std::int16_t>(std::trunc(font.width * scaleY));
  return font;
}

PreviewSurface::PreviewSurface(Surface& paint, Surface& measuring, double scaleX, double scaleY)
    : paint_(paint), measuring_(measuring), scaleX_(scaleX), scaleY_(scaleY) {
  setFont(measuring.font());
}

Point PreviewSurface::onPaint(Point p) const {
  return {origin_.x + rounded(p.x * scaleX_), origin_.y + rounded(p.y * scaleY_)};
}

Rect PreviewSurface::onPaint(const Rect& r) const {
  // The corners are scaled, not the width and height, so rectangles that share an edge still share
  // it on the paint. At a scale of 0.25 an edge at 10 becomes 3 for both neighbours.
  const Point topLeft = onPaint(Point{r.left, r.top});
  const Point bottomRight = onPaint(Point{r.right, r.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void PreviewSurface::passState() {
  Pen pen = this->pen();
  // A thick pen thins with the page but never below one pixel; widths of 0 and 1 pass unchanged.
  if (pen.width > 1) pen.width = std::max(1, rounded(pen.width * scaleX_));
  paint_.setPen(pen);
  paint_.setBrush(brush());
  paint_.setTextColour(textColour());
  paint_.setBackgroundColour(backgroundColour());
  paint_.setBackgroundMode(backgroundMode());
  paint_.setTextAlign(textAlign());
}

void PreviewSurface::fontChanged() {
  measuring_.setFont(font());
  paint_.setFont(previewFont(font(), scaleY_));
}

void PreviewSurface::setClip(const Rect& clip) { paint_.setClip(onPaint(clip)); }

Rect PreviewSurface::clipBox() const {
  if (scaleX_ <= 0 || scaleY_ <= 0) return {};  // a window with no room for a page shows none
  const Rect clip = paint_.clipBox();
  // This reverses onPaint, rounding outwards so that nothing partly inside the clip is missed.
  // With origin 10 and scale 0.4, a clip from 11 to 15 becomes 2 to 13.
  return {static_cast<int>(std::floor((clip.left - origin_.x) / scaleX_)),
          static_cast<int>(std::floor((clip.top - origin_.y) / scaleY_)),
          static_cast<int>(std::ceil((clip.right - origin_.x) / scaleX_)),
          static_cast<int>(std::ceil((clip.bottom - origin_.y) / scaleY_))};
}

void PreviewSurface::rectangle(const Rect& rect) {
  passState();
  paint_.rectangle(onPaint(rect));
}

void PreviewSurface::roundRectangle(const Rect& rect, Size corner) {
  passState();
  paint_.roundRectangle(onPaint(rect),
                        {rounded(corner.width * scaleX_), rounded(corner.height * scaleY_)});
}

void PreviewSurface::ellipse(const Rect& bounds) {
  passState();
  paint_.ellipse(onPaint(bounds));
}

void PreviewSurface::polygon(std::span<const Point> points) {
  std::vector<Point> scaled;
  scaled.reserve(points.size());
  for (const Point& p : points) scaled.push_back(onPaint(p));
  passState();
  paint_.polygon(scaled);
}

void PreviewSurface::fillRect(const Rect& rect, const Brush& brush) {
  // The brush comes with the call, so the state of this surface is not needed.
  paint_.fillRect(onPaint(rect), brush);
}

void PreviewSurface::focusRect(const Rect& rect) { paint_.focusRect(onPaint(rect)); }

void PreviewSurface::drawText(Point at, std::string_view text) {
  passState();
  paint_.drawText(onPaint(at), text);
}

int PreviewSurface::drawText(const Rect& rect, std::string_view text, TextFormat format) {
  passState();
  // The paint returns its own pixels, so the height is scaled back for the layout: 12 at a scale
  // of 0.125 is 96.
  return rounded(paint_.drawText(onPaint(rect), text, format) / scaleY_);
}

void PreviewSurface::drawBitmap(std::string_view name, const Rect& source, const Rect& target) {
  paint_.drawBitmap(name, source, onPaint(target));
}

void PreviewSurface::drawPicture(std::span<const std::uint8_t> picture, const Rect& target) {
  paint_.drawPicture(picture, onPaint(target));
}

void PreviewSurface::drawFileIcon(std::string_view mimeType, const Rect& target) {
  paint_.drawFileIcon(mimeType, onPaint(target));
}

void PreviewSurface::drawLine(Point from, Point to) {
  passState();
  paint_.line(onPaint(from), onPaint(to));
}

}  // namespace kinvela
