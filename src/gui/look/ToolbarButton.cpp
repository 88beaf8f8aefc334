/*
 * Paints a toolbar button by stretching one half of a two-face bitmap over it. The widget's paint
 * handler only wraps its painter in a Surface; drawToolbarButton does the work and needs no
 * widget.
 */
#include "gui/look/ToolbarButton.h"

#include <QPainter>

#include "gui/platform/PainterSurface.h"
#include "gui/platform/Resources.h"

namespace kinvela {

ToolbarButton::ToolbarButton(std::string bitmapName, QWidget* parent)
    : QAbstractButton(parent), bitmapName_(std::move(bitmapName)) {
  setFocusPolicy(Qt::NoFocus);
  resize(kWidth, kHeight);
}

void ToolbarButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PainterSurface surface(painter);
  drawToolbarButton(surface, bitmapName_, isDown(), {0, 0, width(), height()});
}

void drawToolbarButton(Surface& surface, std::string_view bitmapName, bool pushed,
                       const Rect& item) {
  const QImage& image = resourceImage(bitmapName);
  // A 56-pixel-high bitmap gives half = 28: rows 0 to 27 are released, 28 to 55 pushed. An odd
  // last row belongs to neither face.
  const int half = image.height() / 2;
  const Rect face =
      pushed ? Rect{0, half, image.width(), 2 * half} : Rect{0, 0, image.width(), half};
  surface.drawBitmap(bitmapName, face, {0, 0, item.right, item.bottom});
}

}  // namespace kinvela
