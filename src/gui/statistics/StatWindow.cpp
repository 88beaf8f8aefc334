/*
 * Fills the statistics window's client area with a bar chart, drawn anew from the current result
 * at each paint.
 */
#include "gui/statistics/StatWindow.h"

#include "core/statistics/BarChart.h"

namespace kinvela {

StatWindow::StatWindow(QWidget* owner, const StatResult& result, Profile& profile)
    : StatisticsWindow(owner, result, profile) {}

void StatWindow::paintChart(Surface& surface, Size client) {
  drawScreenBarChart(surface, result(), client);
}

}  // namespace kinvela
