/*
 * Shows a ready-made picture and turns mouse and size events into signals. Inversions are drawn
 * into the stored picture itself, so they survive repaints until setPicture replaces it.
 */
#include "gui/trees/PrintCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace kinvela {

PrintCanvas::PrintCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background, so paintEvent must fill the exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrintCanvas::setPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void PrintCanvas::invert(const QRect& rect) {
  if (picture_.isNull()) return;
  QPainter painter(&picture_);
  // Difference with white turns each channel c into 255 - c: 192 becomes 63, and 63 becomes 192
  // again.
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.fillRect(rect, Qt::white);
  painter.end();
  update(rect);
}

void PrintCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().button());
  painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

void PrintCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit rightPressed();
  QWidget::mousePressEvent(event);
}

void PrintCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked(event->position().toPoint());
}

void PrintCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized();
}

}  // namespace kinvela
