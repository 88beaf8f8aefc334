#include "gui/look/Radio3D.h"

#include <QKeyEvent>

#include "gui/look/ControlHost.h"
#include "gui/look/RadioGroup3D.h"

namespace kinvela {

// Cells of the box by state, and the 54 characters of text drawn.
Radio3D::Radio3D(const QString& text, QWidget* parent)
    : ThreeStateButton(text, {{47, 60, 73}, 54}, parent) {}

void Radio3D::setCheck(int state) {
  storeState(state);
  if (group_ == nullptr) return;
  if (getCheck() == 1) {
    group_->select(controlId(*this));
  } else {
    group_->updateTabStops();
  }
}

void Radio3D::groupCheck(int state) {
  if (getCheck() != 2) storeState(state);
}

void Radio3D::nextCheckState() {
  // Choosing a button checks it, even when it is checked already: the group tells the
  // dialog again.
  if (getCheck() != 2) setCheck(1);
}

void Radio3D::keyPressEvent(QKeyEvent* event) {
  if (group_ != nullptr && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left:
        group_->choose(*this, -1);
        return;
      case Qt::Key_Down:
      case Qt::Key_Right:
        group_->choose(*this, 1);
        return;
      default:
        break;
    }
  }
  ThreeStateButton::keyPressEvent(event);
}

}  // namespace kinvela
