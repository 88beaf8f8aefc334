#pragma once

#include "core/statistics/LifeLineScreen.h"
#include "gui/platform/WheelNotches.h"
#include "gui/statistics/StatisticsWindow.h"

class QScrollBar;
class QWheelEvent;

namespace kinvela {

// The life lines of the statistic's persons on a common time axis, a row each, with a
// vertical scroll bar of 0..10000 (and the arrow, page, Home and End keys, and the mouse
// wheel, a row a notch). Closing it releases the list of persons it shows.
class LifeLineWindow : public StatisticsWindow {
  Q_OBJECT

 public:
  LifeLineWindow(QWidget* owner, StatResult& result, Profile& profile);
  ~LifeLineWindow() override;

  QScrollBar* scrollBar() const { return scrollBar_; }
  const LifeLineScroll& scroll() const { return scroll_; }

 protected:
  void paintChart(Surface& surface, Size client) override;
  bool keepsPlacement() const override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scrollAction(int action);
  void showScrolled();
  void turnWheel(const QWheelEvent& event);

  StatResult& result_;
  LifeLineScroll scroll_;
  QScrollBar* scrollBar_;
  WheelNotches wheel_;
};

}  // namespace kinvela
