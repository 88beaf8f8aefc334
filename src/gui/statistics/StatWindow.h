#pragma once

#include "gui/statistics/StatisticsWindow.h"

namespace kinvela {

// The bar chart of the twelve percentages on the screen; no scroll bars.
class StatWindow : public StatisticsWindow {
  Q_OBJECT

 public:
  StatWindow(QWidget* owner, const StatResult& result, Profile& profile);

 protected:
  void paintChart(Surface& surface, Size client) override;
};

}  // namespace kinvela
