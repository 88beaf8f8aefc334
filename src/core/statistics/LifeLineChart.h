#pragma once

#include <array>
#include <optional>

#include "core/draw/Surface.h"
#include "core/statistics/StatResult.h"

namespace kinvela {

// Where the parts of a life-line row go, measured once for a whole chart.
struct LifeLineGeometry {
  int textHeight = 0;  // of "M"
  int barHeight = 0;   // a third of it
  int origin = 0;      // left edge of the output
  int nameX = 0;
  int spanX = 0;  // birth year
  int dashX = 0;
  int deathX = 0;
  int axisStart = 0;
  int axisEnd = 0;
  double pxPerYear = 0;
  std::array<int, 11> ticks{};

  int yearX(const StatResult& result, int year) const;
};

// origin is the left edge (0 on the screen), nameX where the names start and rightEnd the
// right edge; measured in the surface's current font.
LifeLineGeometry lifeLineGeometry(const Surface& surface, const StatResult& result, int origin,
                                  int nameX, int rightEnd);

// The bar of one person from its years, with the marks at the known ends.
struct LifeLineBar {
  int left = 0;
  int right = 0;
  bool markLeft = false;
  bool markRight = false;

  bool operator==(const LifeLineBar&) const = default;
};

// None when neither year is known. Without a death year the bar runs to the axis end,
// or twenty years when that lies more than a hundred years after the birth; without a
// birth year it covers the twenty years before the death.
std::optional<LifeLineBar> lifeLineBar(const LifeLineGeometry& geometry, const StatResult& result,
                                       int birth, int death);

// The colours of a row: the screen greys the row line and the ticks, print is all black.
struct LifeLineInk {
  Rgb rowColour = kBlack;
  Brush bar = Brush::solid(kBlack);
};

// The years minYear, minYear + 2 steps, ... centred on their ticks, at the top y.
void drawYearHeader(Surface& surface, const LifeLineGeometry& geometry, const StatResult& result,
                    int y);
// The person's name, dotted row line, ticks, years and bar, at the top y.
void drawLifeLineRow(Surface& surface, const LifeLineGeometry& geometry, const StatResult& result,
                     const Person& person, int y, const LifeLineInk& ink);

}  // namespace kinvela
