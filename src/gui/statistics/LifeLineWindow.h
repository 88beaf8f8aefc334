#pragma once

#include "core/statistics/LifeLineScreen.h"
#include "gui/statistics/StatisticsWindow.h"

class QScrollBar;

namespace kinvela {

// The life lines of the statistic's persons on a common time axis, a row each, with a
// vertical scroll bar of 0..10000 (and the arrow, page, Home and End keys). Closing it
// releases the list of persons it shows.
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

 private:
  void scrollAction(int action);
  void showScrolled();

  StatResult& result_;
  LifeLineScroll scroll_;
  QScrollBar* scrollBar_;
};

}  // namespace kinvela
