#include "gui/look/ThreeStateButton.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "gui/look/CheckPainting.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"

namespace kinvela {

ThreeStateButton::ThreeStateButton(const QString& text, const Picture& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
  setFocusPolicy(Qt::StrongFocus);
  setCheckable(true);
  setText(text);
}

void ThreeStateButton::transfer(std::int16_t& word, Transfer direction) {
  if (direction == Transfer::getData) {
    word = static_cast<std::int16_t>(state_);
  } else {
    // Goes through the subclass, so its side effects happen too, such as a radio group telling its
    // dialog.
    setCheck(word);
  }
}

void ThreeStateButton::storeState(int state) {
  state_ = std::clamp(state, 0, 2);
  // Unchecked before it stops being checkable, so toggled(false) is not lost.
  if (state_ != 1) setChecked(false);
  setCheckable(state_ != 2);
  if (state_ == 1) setChecked(true);
  // A grey button does nothing, so Tab passes it by (a radio group then sets its own).
  setFocusPolicy(state_ == 2 ? Qt::NoFocus : Qt::StrongFocus);
  update();
}

bool ThreeStateButton::hitButton(const QPoint& pos) const {
  return state_ != 2 && QAbstractButton::hitButton(pos);
}

bool ThreeStateButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    // The accelerator works as a click does, at once (Qt would animate it first).
    if (state_ != 2) {
      setFocus(Qt::ShortcutFocusReason);
      click();
    }
    return true;
  }
  return QAbstractButton::event(event);
}

void ThreeStateButton::keyPressEvent(QKeyEvent* event) {
  const bool pushKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
  if (pushKey && state_ == 2) return;
  QAbstractButton::keyPressEvent(event);
}

void ThreeStateButton::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  PainterSurface surface(painter, area);
  surface.setQFont(font());
  const std::string shown = toWindows1252(text().left(picture_.maxText));
  const auto cellLeft = picture_.cellLefts[static_cast<std::size_t>(state_)];
  // QRect's right() and bottom() are the last pixels inside, so 1 is added for exclusive edges.
  paintCheckBox(surface, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}, height(),
                {cellLeft, shown, hasFocus()});
}

}  // namespace kinvela
