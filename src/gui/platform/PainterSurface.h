#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <optional>

#include "core/draw/Surface.h"

class QPaintDevice;

namespace kinvela {

// The Surface on Qt: draws with a QPainter on a widget, the printer or an image, or only
// measures on a paint device (the printer's information context). Font heights are the
// device's pixels.
class PainterSurface : public Surface {
 public:
  // Draws with painter, on its device. exposed, when given, is the area being repainted:
  // clipBox never reaches beyond it.
  explicit PainterSurface(QPainter& painter, const QRect& exposed = {});
  // Measures on device (the screen when nullptr) and draws nothing.
  explicit PainterSurface(const QPaintDevice* device = nullptr);

  // Selects a Qt font as it stands (a dialog's font), without a logical font's rounding.
  void setQFont(const QFont& font);
  const QFont& qfont() const { return qfont_; }

  DeviceCaps deviceCaps() const override;
  FontMetrics fontMetrics() const override;
  Size textExtent(std::string_view text) const override;

  void setClip(const Rect& clip) override;
  void clearClip() override;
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
  void fontChanged() override;

 private:
  // The drawing state onto the painter, for a shape (outline and fill) or for text.
  void applyShapeState();
  void applyTextState();
  void applyBackground();

  QPainter* painter_ = nullptr;
  const QPaintDevice* device_ = nullptr;
  std::optional<QRect> exposed_;
  std::optional<Rect> clip_;
  QFont qfont_;
};

}  // namespace kinvela
