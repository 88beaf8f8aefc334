#pragma once

#include <QImage>
#include <QWidget>

namespace kinvela {

// The print window's client area: shows the picture of the last paint, on which page
// rectangles can be inverted, and reports the mouse.
class PrintCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PrintCanvas(QWidget* parent);

  // A new picture; every inversion is gone with the old one.
  void setPicture(QImage picture);
  // What the window shows.
  const QImage& picture() const { return picture_; }
  // Inverts the pixels of rect: a second inversion takes the first away.
  void invert(const QRect& rect);

 signals:
  void doubleClicked(QPoint at);
  void rightPressed();
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace kinvela
