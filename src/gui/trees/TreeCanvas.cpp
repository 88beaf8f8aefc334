/*
 * Paints the tree in one of two ways and passes mouse and size events on as signals. The normal
 * view draws the exposed part directly; the overview is drawn once into a cached picture, with the
 * view rectangle inverted on top at each paint. Since the rectangle is never part of the cache,
 * moving it does not redraw the tree.
 */
#include "gui/trees/TreeCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/trees/ScreenTree.h"
#include "core/trees/TreeDrawing.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/WaitCursor.h"
#include "gui/trees/TreeWindowState.h"

namespace kinvela {

TreeCanvas::TreeCanvas(TreeLayout& layout, const TreeWindowState& state, QWidget* parent)
    : QWidget(parent), layout_(layout), state_(state) {
  setObjectName(QStringLiteral("TreeCanvas"));
  setFocusPolicy(Qt::NoFocus);
}

// The cache test sees only size, scale and current node, so any other change to the drawn tree
// must call this. An empty image no longer matches the canvas size, which forces a redraw.
void TreeCanvas::forgetOverview() {
  overview_ = QImage();
  update();
}

void TreeCanvas::paintTree(QPainter& painter, const QRect& exposed) {
  painter.fillRect(exposed, toQColor(kButtonFace));
  PainterSurface surface(painter, exposed);
  TreeDrawing drawing(layout_, surface, state_.viewport(), state_.boxFont(), screenNumberFont());
  drawing.drawTree();
}

const QImage& TreeCanvas::overviewPicture() {
  if (overview_.size() == size() && overviewScale_ == state_.scale() &&
      overviewFramed_ == state_.currentNode()) {
    return overview_;
  }
  const WaitCursor hourGlass;
  overview_ = QImage(size(), QImage::Format_RGB32);
  {
    // The painter must end before the image is returned for drawing.
    QPainter painter(&overview_);
    paintTree(painter, rect());
  }
  overviewScale_ = state_.scale();
  overviewFramed_ = state_.currentNode();
  return overview_;
}

void TreeCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!state_.overview()) {
    paintTree(painter, event->rect());
    return;
  }
  painter.drawImage(0, 0, overviewPicture());
  const ViewRect& r = state_.viewRect();
  // Inverting the area shows the rectangle on any colour.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  // The right and bottom of the view rectangle are exclusive, while a QRect made from two points
  // includes both: left 10 and right 20 cover pixels 10 to 19.
  painter.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)), Qt::white);
}

void TreeCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftPressed(event->position().toPoint());
  if (event->button() == Qt::RightButton) emit rightPressed();
}

void TreeCanvas::mouseMoveEvent(QMouseEvent* event) {
  // A move event has no button of its own, so the held buttons are tested.
  if (event->buttons() & Qt::LeftButton) emit moved(event->position().toPoint());
}

void TreeCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftReleased(event->position().toPoint());
}

void TreeCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit leftDoubleClicked();
}

void TreeCanvas::resizeEvent(QResizeEvent*) { emit resized(size()); }

}  // namespace kinvela
