/*
 * Lets the control host paint the page and moves the keyboard focus into the page on each show
 * event.
 */
#include "gui/shell/GreyDialog.h"

#include <QPaintEvent>

namespace kinvela {

GreyDialog::GreyDialog(QWidget* parent, const QString& resourceName)
    : QWidget(parent), ControlHost(static_cast<QWidget&>(*this)), resourceName_(resourceName) {
  setObjectName(resourceName);
}

void GreyDialog::paintEvent(QPaintEvent* event) { paintBackground(event->rect()); }

void GreyDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  const auto controls = controlsInOrder();
  // Index 1 needs two controls; with fewer the focus stays put.
  if (controls.size() >= 2) controls[1]->setFocus(Qt::OtherFocusReason);
}

}  // namespace kinvela
