#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QScrollBar;
class QWidget;

namespace kinvela {

// The scroller of a window whose client area ends in a strip (the status bar) that
// scrolling leaves in place. Positions are in units; the window draws its content moved
// by origin(). The scroll bars are the window's children, along its right edge and just
// above the strip.
class MarginScroller : public QObject {
  Q_OBJECT

 public:
  enum class Request {
    lineUp,
    lineDown,
    pageUp,
    pageDown,
    thumbTrack,
    thumbPosition,
    endScroll,
    top,
    bottom
  };

  MarginScroller(QWidget& window, int bottomMargin);
  ~MarginScroller() override;

  void setBottomMargin(int pixels);
  int bottomMargin() const { return bottomMargin_; }
  void setUnits(int x, int y);
  void setRange(int x, int y);
  void setSteps(int lineX, int lineY, int pageX, int pageY);

  int xPos() const { return x_; }
  int yPos() const { return y_; }
  int xRange() const { return xRange_; }
  int yRange() const { return yRange_; }
  // The content's offset in pixels: position x unit.
  QPoint origin() const { return {x_ * xUnit_, y_ * yUnit_}; }
  // Where the content shows: the client area without the bars and the strip.
  QRect viewArea() const;

  void verticalScroll(Request request, int thumbPosition = 0);
  void horizontalScroll(Request request, int thumbPosition = 0);
  void scrollTo(int x, int y);

  QScrollBar& verticalBar() const { return *vertical_; }
  QScrollBar& horizontalBar() const { return *horizontal_; }

 signals:
  void scrolled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Moves the pixels of area by (dx, dy); the window repaints what comes into view.
  virtual void scrollArea(int dx, int dy, const QRect& area);

 private:
  // The new position of one axis for request, or -1 when it does not move.
  static int target(Request request, int position, int line, int page, int range, int thumb);
  void moveTo(int x, int y);
  void layoutBars();
  void updateBars();
  void barAction(bool vertical, int action);

  QWidget& window_;
  QScrollBar* vertical_;
  QScrollBar* horizontal_;
  int bottomMargin_;
  int x_ = 0, y_ = 0;
  int xUnit_ = 1, yUnit_ = 1;
  int xRange_ = 0, yRange_ = 0;
  int xLine_ = 1, yLine_ = 1;
  int xPage_ = 1, yPage_ = 1;
};

}  // namespace kinvela
