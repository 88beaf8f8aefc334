/*
 * Lays out and draws a bar chart of the twelve statistics classes. percentAxis picks a scale from
 * the largest class, fitBars turns that scale and an area into pixel geometry, and drawBars paints
 * from the geometry, bars first and the grid over them. The screen functions only supply the
 * margins and look for a window.
 */
#include "core/statistics/BarChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kPercentText = 103;
constexpr Size kBarCorner{4, 4};
constexpr int kShadowOffset = 5;

Rect between(Point a, Point b) {
  // Orders the corners, because the bars are given from their foot upwards, where y is larger.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The axis value right-aligned in 8 characters, as the old charts print it.
std::string axisValue(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%8d", value);
  return text;
}

void drawLabel(Surface& surface, const std::string& label, int x, int barWidth, int top) {
  surface.drawText({x + barWidth / 2 - surface.textWidth(label) / 2, top}, label);
}

void drawGrid(Surface& surface, const BarChartGeometry& chart, const BarChartLook& look) {
  surface.setPen({look.gridColour, 1, PenStyle::dot});
  surface.setTextColour(kBlack);
  int v = chart.axis.top;
  int y = chart.top;
  // Each pass labels v and draws its line at the y worked out by the pass before, so v must drop
  // before the new y is computed. An axis to 50 in steps of 10 gives six lines, 50 down to 0.
  while (v >= 0) {
    surface.drawText({look.valueX, y - 7}, axisValue(v));
    v -= chart.axis.gridStep;
    surface.line({chart.x0 + 1, y}, {chart.right, y});
    y = static_cast<int>(std::lround(chart.bottom - v * chart.pxPerPercent));
  }
}

}  // namespace

PercentAxis percentAxis(const StatResult& result) {
  // Starting at 1 keeps the axis top at 2 or more even when all classes are empty, so fitBars
  // never divides by zero.
  int m = 1;
  for (int i = 1; i <= kStatClasses; ++i) m = std::max<int>(m, result.classCount[static_cast<std::size_t>(i)]);
  int power = 1;
  // For 37 the integer division gives 7, then 1, with power 25, so top is (1 + 1) * 25 = 50. The
  // added 1 makes up for the dropped remainders and keeps top above the largest class.
  while (m > 5) {
    m /= 5;
    power *= 5;
  }
  const int top = (m + 1) * power;
  // Real charts never have a largest class under 8 %; a smaller one still ends its grid.
  return {top, std::max(top / 5, 1)};
}

int BarChartGeometry::barHeight(int percent) const {
  return static_cast<int>(std::lround(percent * pxPerPercent));
}

BarChartGeometry fitBars(const StatResult& result, int x0, int right, int top, int bottom,
                         int rightGap) {
  BarChartGeometry chart;
  chart.axis = percentAxis(result);
  chart.x0 = x0;
  chart.top = top;
  chart.bottom = bottom;
  chart.pxPerPercent = static_cast<double>(bottom - top) / chart.axis.top;
  chart.barWidth = static_cast<int>(std::lround((right - x0) / static_cast<double>(kStatClasses)));
  // The rounded bar width can miss the requested edge: 500 pixels give bars of 42 and a total of
  // 504, so the line follows the bars.
  chart.right = x0 + kStatClasses * chart.barWidth + rightGap;
  return chart;
}

void drawBars(Surface& surface, const StatResult& result, const BarChartGeometry& chart,
              const BarChartLook& look) {
  surface.setBackgroundMode(BackgroundMode::transparent);
  surface.setPen({});
  surface.line({chart.x0, chart.top}, {chart.x0, chart.bottom});
  surface.line({chart.right, chart.top}, {chart.right, chart.bottom});
  for (int i = 1; i <= kStatClasses; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const int x = chart.barLeft(i);
    const int h = chart.barHeight(result.classCount[index]);
    drawLabel(surface, result.classLabel[index], x, chart.barWidth, chart.bottom);
    if (look.shadows) {
      surface.setBrush(Brush::solid(kGrey));
      // Same size as the bar but 5 pixels right and 5 up; drawn first so that the bar covers all
      // but its edge.
      surface.roundRectangle(between({x + 6, chart.bottom - kShadowOffset},
                                     {x + chart.barWidth + 5, chart.bottom - h - kShadowOffset}),
                             kBarCorner);
      surface.setBrush(patternBrush(i));
    } else {
      // The remainder keeps the style within 0 to 5, so classes 1 and 7 share a hatch.
      surface.setBrush(Brush::hatched(static_cast<HatchStyle>(i % 6), kBlack));
    }
    surface.roundRectangle(between({x + 1, chart.bottom}, {x + chart.barWidth, chart.bottom - h}),
                           kBarCorner);
  }
  drawGrid(surface, chart, look);
}

BarChartGeometry screenBarChart(const Surface& surface, const StatResult& result, Size client) {
  // Leaves room for the 8-character axis values left of the first line.
  const int x0 = surface.textWidth("12345678") + 3;
  return fitBars(result, x0, client.width - 20, 30, client.height - 20, 5);
}

void drawScreenBarChart(Surface& surface, const StatResult& result, Size client) {
  const BarChartGeometry chart = screenBarChart(surface, result, client);
  drawBars(surface, result, chart, {true, kWhite, 1});
  surface.drawText({10, 5}, text(kPercentText));
}

}  // namespace kinvela
