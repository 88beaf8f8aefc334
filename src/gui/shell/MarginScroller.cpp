/*
 * Puts scroll bars along the right and bottom edges of a window and shifts its contents when they
 * are used. A bar action becomes a Request, target turns it into a position within the range, and
 * moveTo stores that, refreshes the bars and scrolls the pixels. x_ and y_, counted in scroll
 * units, hold the true position; the bars only mirror it.
 */
#include "gui/shell/MarginScroller.h"

#include <QEvent>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace kinvela {

MarginScroller::MarginScroller(QWidget& window, int bottomMargin)
    : QObject(&window),
      window_(window),
      vertical_(new QScrollBar(Qt::Vertical, &window)),
      horizontal_(new QScrollBar(Qt::Horizontal, &window)),
      bottomMargin_(bottomMargin) {
  vertical_->setObjectName(QStringLiteral("verticalScrollBar"));
  horizontal_->setObjectName(QStringLiteral("horizontalScrollBar"));
  connect(vertical_, &QScrollBar::actionTriggered, this,
          [this](int action) { barAction(true, action); });
  connect(horizontal_, &QScrollBar::actionTriggered, this,
          [this](int action) { barAction(false, action); });
  window_.installEventFilter(this);
  layoutBars();
  updateBars();
}

MarginScroller::~MarginScroller() = default;

void MarginScroller::setBottomMargin(int pixels) {
  bottomMargin_ = pixels;
  layoutBars();
}

void MarginScroller::setUnits(int x, int y) {
  // A unit of 0 would make every distance in moveTo 0, so the position would change without any
  // scrolling.
  xUnit_ = std::max(x, 1);
  yUnit_ = std::max(y, 1);
}

void MarginScroller::setRange(int x, int y) {
  xRange_ = std::max(x, 0);
  yRange_ = std::max(y, 0);
  // A shrinking range pulls the position in: 30 becomes 20 when the range drops to 20. No pixels
  // move and scrolled is not emitted.
  x_ = std::min(x_, xRange_);
  y_ = std::min(y_, yRange_);
  updateBars();
}

void MarginScroller::setSteps(int lineX, int lineY, int pageX, int pageY) {
  xLine_ = lineX;
  yLine_ = lineY;
  xPage_ = pageX;
  yPage_ = pageY;
  updateBars();
}

QRect MarginScroller::viewArea() const {
  // With bars 16 thick and a bottom margin of 20, a 400 x 300 window leaves a view of 384 x 264.
  return QRect(0, 0, window_.width() - vertical_->sizeHint().width(),
               window_.height() - bottomMargin_ - horizontal_->sizeHint().height());
}

int MarginScroller::target(Request request, int position, int line, int page, int range,
                           int thumb) {
  int moved = position;
  switch (request) {
    case Request::lineUp:
      moved = position - line;
      break;
    case Request::lineDown:
      moved = position + line;
      break;
    case Request::pageUp:
      moved = position - page;
      break;
    case Request::pageDown:
      moved = position + page;
      break;
    case Request::thumbTrack:
      moved = thumb;
      break;
    case Request::top:
      moved = 0;
      break;
    case Request::bottom:
      moved = range;
      break;
    case Request::thumbPosition:
    case Request::endScroll:
      // Means "do not move"; it cannot be mistaken for a position, as the clamp below gives none
      // under 0.
      return -1;
  }
  // Position 95 with a page of 10 and a range of 100 stops at 100.
  return std::clamp(moved, 0, range);
}

void MarginScroller::verticalScroll(Request request, int thumbPosition) {
  const int y = target(request, y_, yLine_, yPage_, yRange_, thumbPosition);
  if (y < 0) {
    updateBars();
    return;
  }
  moveTo(x_, y);
}

void MarginScroller::horizontalScroll(Request request, int thumbPosition) {
  const int x = target(request, x_, xLine_, xPage_, xRange_, thumbPosition);
  if (x < 0) {
    updateBars();
    return;
  }
  moveTo(x, y_);
}

void MarginScroller::scrollTo(int x, int y) {
  moveTo(std::clamp(x, 0, xRange_), std::clamp(y, 0, yRange_));
}

void MarginScroller::moveTo(int x, int y) {
  // Contents move against the position: from 5 to 8 with a unit of 10 gives -30, to the left.
  const int dx = (x_ - x) * xUnit_;
  const int dy = (y_ - y) * yUnit_;
  x_ = x;
  y_ = y;
  // Before the early return, so a bar is put right even when the position stays.
  updateBars();
  if (dx == 0 && dy == 0) return;
  scrollArea(dx, dy, viewArea());
  emit scrolled();
}

// Given a rectangle, QWidget::scroll does not move child widgets, so the bars stay in place.
void MarginScroller::scrollArea(int dx, int dy, const QRect& area) { window_.scroll(dx, dy, area); }

bool MarginScroller::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) layoutBars();
  return QObject::eventFilter(watched, event);
}

void MarginScroller::layoutBars() {
  const QRect view = viewArea();
  // QRect::right() is the last column inside, hence the + 1.
  vertical_->setGeometry(view.right() + 1, 0, vertical_->sizeHint().width(), view.height());
  horizontal_->setGeometry(0, view.bottom() + 1, view.width(), horizontal_->sizeHint().height());
}

void MarginScroller::updateBars() {
  const QSignalBlocker blockVertical(vertical_);
  const QSignalBlocker blockHorizontal(horizontal_);
  // The range precedes the value, which Qt would otherwise cut to the old range.
  vertical_->setRange(0, yRange_);
  vertical_->setSingleStep(yLine_);
  vertical_->setPageStep(yPage_);
  vertical_->setValue(y_);
  horizontal_->setRange(0, xRange_);
  horizontal_->setSingleStep(xLine_);
  horizontal_->setPageStep(xPage_);
  horizontal_->setValue(x_);
}

void MarginScroller::barAction(bool vertical, int action) {
  // Stays for unlisted actions, which then only refresh the bars.
  Request request = Request::endScroll;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      request = Request::lineUp;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      request = Request::lineDown;
      break;
    case QAbstractSlider::SliderPageStepSub:
      request = Request::pageUp;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      request = Request::pageDown;
      break;
    case QAbstractSlider::SliderMove:
      request = Request::thumbTrack;
      break;
    case QAbstractSlider::SliderToMinimum:
      request = Request::top;
      break;
    case QAbstractSlider::SliderToMaximum:
      request = Request::bottom;
      break;
    default:
      break;
  }
  QScrollBar& bar = vertical ? *vertical_ : *horizontal_;
  if (vertical) {
    // Qt emits actionTriggered after moving the slider position but before changing the value, so
    // this is where the thumb was dragged to.
    verticalScroll(request, bar.sliderPosition());
  } else {
    horizontalScroll(request, bar.sliderPosition());
  }
  // The slider follows the scroller, not its own idea of the step.
  bar.setSliderPosition(vertical ? y_ : x_);
}

}  // namespace kinvela
