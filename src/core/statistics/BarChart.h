#pragma once

#include "core/draw/Surface.h"
#include "core/statistics/StatResult.h"

namespace kinvela {

// The percent axis: from 0 to top, labelled every gridStep. A largest class of 37 %
// gives an axis to 50 with a line every 10, 23 % an axis to 25 with a line every 5.
struct PercentAxis {
  int top = 0;
  int gridStep = 0;
};

PercentAxis percentAxis(const StatResult& result);

// Where the twelve bars go: x0 and right are the vertical lines, the bars stand on bottom.
struct BarChartGeometry {
  int x0 = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int barWidth = 0;
  double pxPerPercent = 0;
  PercentAxis axis;

  int barLeft(int i) const { return x0 + (i - 1) * barWidth; }  // class i = 1..12
  int barHeight(int percent) const;
};

// The chart in the area x0..right, top..bottom; the right line moves to the last bar's
// edge plus rightGap.
BarChartGeometry fitBars(const StatResult& result, int x0, int right, int top, int bottom,
                         int rightGap);

// How the screen and the printed chart differ.
struct BarChartLook {
  bool shadows = false;  // grey shadows, pattern brushes; otherwise hatched in black
  Rgb gridColour = kWhite;
  int valueX = 1;  // where the 8-character axis values start
};

// Bars with their labels, the two vertical lines and the labelled dotted grid.
void drawBars(Surface& surface, const StatResult& result, const BarChartGeometry& chart,
              const BarChartLook& look);

// The bar-chart window's picture on a client area of that size.
BarChartGeometry screenBarChart(const Surface& surface, const StatResult& result, Size client);
void drawScreenBarChart(Surface& surface, const StatResult& result, Size client);

}  // namespace kinvela
