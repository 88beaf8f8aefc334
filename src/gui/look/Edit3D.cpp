#include "gui/look/Edit3D.h"

#include <QPaintEvent>
#include <QPainter>

#include "gui/look/ControlHost.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"

namespace kinvela {

Edit3D::Edit3D(int maxLength, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(maxLength);
  setFrame(false);
}

void Edit3D::setStyleBits(std::uint32_t style) {
  style_ = style;
  update();
}

void Edit3D::paintEvent(QPaintEvent* event) {
  if (hasFocus() && !isReadOnly()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  PainterSurface surface(painter, event->rect());
  surface.setQFont(font());
  const int id = controlId(*this);
  paintControl3D(surface, {0, 0, width(), height()},
                 {ControlClass::edit, id == 0 ? kFrameSunken : id, style_, toWindows1252(text())});
}

}  // namespace kinvela
