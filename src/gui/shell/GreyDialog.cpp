#include "gui/shell/GreyDialog.h"

#include <QPaintEvent>
#include <algorithm>

namespace kinvela {

GreyDialog::GreyDialog(QWidget* parent, const QString& resourceName)
    : QWidget(parent), ControlHost(static_cast<QWidget&>(*this)), resourceName_(resourceName) {
  setObjectName(resourceName);
}

void GreyDialog::paintEvent(QPaintEvent* event) { paintBackground(event->rect()); }

void GreyDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The first control is mostly the page's label or group; a page of one control
  // gives that one the focus.
  const auto controls = controlsInOrder();
  if (controls.empty()) return;
  controls[std::min<std::size_t>(1, controls.size() - 1)]->setFocus(Qt::OtherFocusReason);
}

}  // namespace kinvela
