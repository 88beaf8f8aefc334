#include "gui/statistics/LifeLineWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace kinvela {

LifeLineWindow::LifeLineWindow(QWidget* owner, StatResult& result, Profile& profile)
    : StatisticsWindow(owner, result, profile), result_(result) {
  // The scroll bar sits beside the chart, inside the client area.
  auto* client = new QWidget(this);
  auto* layout = new QHBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QWidget* chart = takeCentralWidget();
  layout->addWidget(chart, 1);
  scrollBar_ = new QScrollBar(Qt::Vertical, client);
  scrollBar_->setRange(0, LifeLineScroll::kRange);
  scrollBar_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(scrollBar_);
  setCentralWidget(client);
  scroll_.lastRow = result.lifeLineList.count() - 1;
  connect(scrollBar_, &QScrollBar::actionTriggered, this, &LifeLineWindow::scrollAction);
  // The bar's own wheel steps are a tiny part of its range, too small to move a row.
  scrollBar_->installEventFilter(this);
  chart->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
}

LifeLineWindow::~LifeLineWindow() { result_.lifeLineList = PersonItemList(); }

void LifeLineWindow::paintChart(Surface& surface, Size client) {
  drawLifeLineScreen(surface, result_, client, scroll_);
  // Drawing may alter scroll_, so the bar is matched to it afterwards, without sending signals
  // from inside a paint.
  const QSignalBlocker quiet(scrollBar_);
  scrollBar_->setValue(scroll_.position());
}

bool LifeLineWindow::keepsPlacement() const { return !isMaximized(); }

// The bar moves the rows; the rows then place the bar, so every row of the list can be
// reached whatever the list's length.
void LifeLineWindow::scrollAction(int action) {
  // Taken anew each time, as the list belongs to the shared result and may have changed since the
  // window opened.
  scroll_.lastRow = result_.lifeLineList.count() - 1;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: scroll_.lineUp(); break;
    case QAbstractSlider::SliderSingleStepAdd: scroll_.lineDown(); break;
    case QAbstractSlider::SliderPageStepSub: scroll_.pageUp(); break;
    case QAbstractSlider::SliderPageStepAdd: scroll_.pageDown(); break;
    case QAbstractSlider::SliderToMinimum: scroll_.thumbAt(0); break;
    case QAbstractSlider::SliderToMaximum: scroll_.thumbAt(LifeLineScroll::kRange); break;
    // While the action is being reported, sliderPosition() already holds the dragged place, but
    // value() may still be the old one.
    case QAbstractSlider::SliderMove: scroll_.thumbAt(scrollBar_->sliderPosition()); break;
    default: return;
  }
  showScrolled();
}

void LifeLineWindow::showScrolled() {
  // Qt applies the action's own step after this; the position is ours. Moving the thumb
  // must not come back as a drag: the row read back from a position that is not whole
  // is the row before, and would undo a step from the keys or the wheel.
  const QSignalBlocker quiet(scrollBar_);
  scrollBar_->setSliderPosition(scroll_.position());
  chartArea()->update();
}

bool LifeLineWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && (watched == scrollBar_ || watched == chartArea())) {
    turnWheel(*static_cast<QWheelEvent*>(event));
    return true;
  }
  return StatisticsWindow::eventFilter(watched, event);
}

// A notch moves the rows by one, as the arrow keys do.
void LifeLineWindow::turnWheel(const QWheelEvent& event) {
  for (int n = wheel_.turn(event.angleDelta()).y(); n != 0; n += n > 0 ? -1 : 1) {
    scrollAction(n > 0 ? QAbstractSlider::SliderSingleStepSub
                       : QAbstractSlider::SliderSingleStepAdd);
  }
}

// Keys are turned into the bar's own actions, so they follow the same path as the mouse; all
// others go on to the base class.
void LifeLineWindow::keyPressEvent(QKeyEvent* event) {
  static constexpr struct {
    int key;
    QAbstractSlider::SliderAction action;
  } kKeys[] = {
      {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
      {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
      {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
      {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
      {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
      {Qt::Key_End, QAbstractSlider::SliderToMaximum},
  };
  for (const auto& k : kKeys) {
    if (event->key() == k.key) {
      scrollAction(k.action);
      return;
    }
  }
  StatisticsWindow::keyPressEvent(event);
}

}  // namespace kinvela
