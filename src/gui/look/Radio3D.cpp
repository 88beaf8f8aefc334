#include "gui/look/Radio3D.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "gui/look/CheckPainting.h"
#include "gui/look/ControlHost.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {
constexpr int kCellLefts[] = {47, 60, 73};
constexpr int kMaxText = 54;
}  // namespace

Radio3D::Radio3D(const QString& text, QWidget* parent) : QWidget(parent) { setText(text); }

void Radio3D::setText(const QString& text) {
  text_ = text;
  if (shortcut_ != 0) releaseShortcut(shortcut_);
  const QKeySequence mnemonic = mnemonicOf(text);
  shortcut_ = mnemonic.isEmpty() ? 0 : grabShortcut(mnemonic);
  update();
}

void Radio3D::setCheck(int state) {
  state_ = std::clamp(state, 0, 2);
  if (state_ == 1 && group_ != nullptr) {
    group_->select(controlId(*this));
  } else {
    repaint(boxRect_.isEmpty() ? rect() : boxRect_);
  }
}

void Radio3D::groupCheck(int state) {
  if (state_ != 2) state_ = std::clamp(state, 0, 2);
  repaint(boxRect_.isEmpty() ? rect() : boxRect_);
}

void Radio3D::transfer(std::int16_t& word, Transfer direction) {
  if (direction == Transfer::getData) {
    word = static_cast<std::int16_t>(state_);
  } else {
    setCheck(word);
  }
}

void Radio3D::click() {
  if (state_ != 2) setCheck(1);
}

bool Radio3D::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    click();
    return true;
  }
  return QWidget::event(event);
}

void Radio3D::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  PainterSurface surface(painter, area);
  surface.setQFont(font());
  const std::string text = toWindows1252(text_.left(kMaxText));
  const int box = surface.textExtent("ABC").height & ~1;
  paintCheckBox(surface, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}, height(),
                {kCellLefts[state_], text, box + 2 < area.right() + 1, false});
  boxRect_.setBottom(area.bottom());
}

void Radio3D::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click();
}

}  // namespace kinvela
