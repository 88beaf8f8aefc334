#pragma once

#include <QImage>
#include <QWidget>

namespace kinvela {

class TreeLayout;
struct TreeNode;
class TreeWindowState;

// The tree window's client area: draws the tree as the state says (at full size from the
// scroll origin, or the whole tree shrunk with the inverted rectangle over it) and
// reports the mouse in client coordinates.
class TreeCanvas : public QWidget {
  Q_OBJECT

 public:
  TreeCanvas(TreeLayout& layout, const TreeWindowState& state, QWidget* parent);

  // The persons' texts may have changed: the overview is drawn anew at its next paint.
  void forgetOverview();

 signals:
  void leftPressed(QPoint at);
  void moved(QPoint at);
  void leftReleased(QPoint at);
  void leftDoubleClicked();
  void rightPressed();
  void resized(QSize size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void paintTree(QPainter& painter, const QRect& exposed);
  // The shrunk tree changes only with its scale and its framed box: drawn once for both,
  // it follows a dragged rectangle without drawing every box again.
  const QImage& overviewPicture();

  TreeLayout& layout_;
  const TreeWindowState& state_;
  QImage overview_;
  double overviewScale_ = 0.0;
  const TreeNode* overviewFramed_ = nullptr;
};

}  // namespace kinvela
