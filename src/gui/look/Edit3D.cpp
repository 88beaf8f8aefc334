#include "gui/look/Edit3D.h"

#include <QPaintEvent>
#include <QPainter>

#include "gui/look/AcceleratorKey.h"
#include "gui/look/ControlHost.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela {

Edit3D::Edit3D(int maxLength, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(maxLength);
  setFrame(false);
  // The frame's pixel, and the text 3 pixels in from the sides as the look places it
  // (Qt keeps 2 of them itself).
  setTextMargins(1, 1, 1, 1);
  QPalette grey = palette();
  grey.setColor(QPalette::Base, toQColor(kLightGrey));
  grey.setColor(QPalette::Text, toQColor(kBlack));
  setPalette(grey);
}

void Edit3D::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  PainterSurface surface(painter, event->rect());
  const int id = controlId(*this);
  drawFrame(surface, {0, 0, width(), height()}, id == 0 ? kFrameSunken : id);
}

void Edit3D::keyPressEvent(QKeyEvent* event) {
  if (isAcceleratorKey(*event)) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace kinvela
