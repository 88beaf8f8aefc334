#pragma once

#include <QMainWindow>

#include "core/draw/Surface.h"

namespace kinvela {

struct Profile;
struct StatResult;

// What the bar-chart and the life-line window share: a pop-up window of class
// "kinvstatwindow" owned by the statistics setup, with the menu item "&Exit" (100, and
// Escape), placed where the last statistics window was and captioned with the
// statistic's title. It keeps no copy of the result: each paint draws what it holds now.
class StatisticsWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kExit = 100;

  void exit();
  // The client area the chart is drawn on.
  QWidget* chartArea() const { return chartArea_; }

 protected:
  StatisticsWindow(QWidget* owner, const StatResult& result, Profile& profile);

  // Draws the chart on the client area of that size (the area left of any scroll bar).
  virtual void paintChart(Surface& surface, Size client) = 0;
  // Whether "&Exit" keeps the window's place: the bar chart not when it is maximized or
  // minimized, the life lines only not when it is maximized.
  virtual bool keepsPlacement() const;

  const StatResult& result() const { return result_; }

 private:
  class ChartArea;

  const StatResult& result_;
  Profile& profile_;
  QWidget* chartArea_;
};

}  // namespace kinvela
