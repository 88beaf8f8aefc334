#pragma once

#include "core/draw/Surface.h"

namespace kinvela {

// The surface a preview page is laid out on: the page routine works in printer pixels and
// measures on the printer's measuring surface, exactly as when it prints, so the preview
// breaks its pages where the printer does; only what is drawn is scaled onto the paint
// surface, the page's printer origin at `origin`.
class PreviewSurface : public Surface {
 public:
  PreviewSurface(Surface& paint, Surface& measuring, double scaleX, double scaleY);

  // Where printer pixel (0, 0) of the page being laid out lies on the paint surface.
  void setOrigin(Point origin) { origin_ = origin; }

  DeviceCaps deviceCaps() const override { return measuring_.deviceCaps(); }
  FontMetrics fontMetrics() const override { return measuring_.fontMetrics(); }
  Size textExtent(std::string_view text) const override { return measuring_.textExtent(text); }

  void setClip(const Rect& clip) override;
  void clearClip() override { paint_.clearClip(); }
  // The paint's clip in printer pixels, widened to whole pixels.
  Rect clipBox() const override;

  void rectangle(const Rect& rect) override;
  void roundRectangle(const Rect& rect, Size corner) override;
  void ellipse(const Rect& bounds) override;
  void polygon(std::span<const Point> points) override;
  void fillRect(const Rect& rect, const Brush& brush) override;
  void focusRect(const Rect& rect) override;
  void drawText(Point at, std::string_view text) override;
  // The height in printer pixels.
  int drawText(const Rect& rect, std::string_view text, TextFormat format) override;
  void drawBitmap(std::string_view name, const Rect& source, const Rect& target) override;
  void drawPicture(std::span<const std::uint8_t> picture, const Rect& target) override;
  void drawFileIcon(std::string_view mimeType, const Rect& target) override;

 protected:
  void drawLine(Point from, Point to) override;
  void fontChanged() override;

 private:
  Point onPaint(Point p) const;
  Rect onPaint(const Rect& r) const;
  // The pen, brush, colours and alignment of this surface onto the paint.
  void passState();

  Surface& paint_;
  Surface& measuring_;
  double scaleX_;
  double scaleY_;
  Point origin_;
};

// The printer font as the preview draws it: its height scaled and truncated, never 0 or
// positive.
LogFont previewFont(LogFont font, double scaleY);

}  // namespace kinvela
