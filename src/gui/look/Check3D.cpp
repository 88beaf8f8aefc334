#include "gui/look/Check3D.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "gui/look/CheckPainting.h"
#include "gui/look/ControlHost.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {
constexpr int kCellLefts[] = {8, 21, 34};
constexpr int kMaxText = 44;
}  // namespace

Check3D::Check3D(const QString& text, QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setText(text);
}

void Check3D::setText(const QString& text) {
  text_ = text;
  if (shortcut_ != 0) releaseShortcut(shortcut_);
  const QKeySequence mnemonic = mnemonicOf(text);
  shortcut_ = mnemonic.isEmpty() ? 0 : grabShortcut(mnemonic);
  update();
}

void Check3D::setCheck(int state) {
  state_ = std::clamp(state, 0, 2);
  repaint();
}

void Check3D::toggle() {
  if (state_ == 2) return;
  setCheck(state_ == 1 ? 0 : 1);
}

void Check3D::transfer(std::int16_t& word, Transfer direction) {
  if (direction == Transfer::getData) {
    word = static_cast<std::int16_t>(state_);
  } else {
    setCheck(word);
  }
}

bool Check3D::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    // The accelerator works as a click does.
    setFocus(Qt::ShortcutFocusReason);
    toggle();
    return true;
  }
  return QWidget::event(event);
}

void Check3D::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  PainterSurface surface(painter, area);
  surface.setQFont(font());
  const std::string text = toWindows1252(text_.left(kMaxText));
  paintCheckBox(surface, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}, height(),
                {kCellLefts[state_], text, true, hasFocus()});
}

void Check3D::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) toggle();
}

void Check3D::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    toggle();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void Check3D::focusInEvent(QFocusEvent*) { repaint(); }

void Check3D::focusOutEvent(QFocusEvent*) { repaint(); }

}  // namespace kinvela
