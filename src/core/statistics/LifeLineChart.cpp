/*
 * Draws a chart with one row per person: name, dotted guide line, year ticks, a bar from birth to
 * death, and the years as text. lifeLineGeometry measures the text and fixes the columns once; the
 * header and the rows then place everything through that geometry, so ticks and bars line up. A
 * year of 0 stands for unknown throughout.
 */
#include "core/statistics/LifeLineChart.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kinvela {

namespace {

constexpr int kMarkWidth = 2;
constexpr int kOpenLifeYears = 20;  // drawn for a person with only one year
constexpr int kLongestOpenLife = 100;

int rounded(double v) { return static_cast<int>(std::lround(v)); }

void drawYearText(Surface& surface, int x, int y, int year) {
  if (year != 0) surface.drawText({x, y}, std::to_string(year));
}

void drawBar(Surface& surface, const LifeLineBar& bar, int y, const LifeLineGeometry& geometry,
             const Brush& brush) {
  // The bar fills the middle third of the text height, and the marks for known years span all of
  // it. With a height of 15 the bar covers y + 5 to y + 10.
  const int b = geometry.barHeight;
  surface.fillRect({bar.left, y + b, bar.right, y + 2 * b}, brush);
  if (bar.markLeft) {
    surface.fillRect({bar.left, y, bar.left + kMarkWidth, y + geometry.textHeight}, brush);
  }
  if (bar.markRight) {
    surface.fillRect({bar.right - kMarkWidth, y, bar.right, y + geometry.textHeight}, brush);
  }
}

}  // namespace

int LifeLineGeometry::yearX(const StatResult& result, int year) const {
  return axisStart + rounded((year - result.minYear) * pxPerYear);
}

LifeLineGeometry lifeLineGeometry(const Surface& surface, const StatResult& result, int origin,
                                  int nameX, int rightEnd) {
  LifeLineGeometry g;
  g.textHeight = surface.textExtent("M").height;
  g.barHeight = g.textHeight / 3;
  g.origin = origin;
  g.nameX = nameX;
  // The columns are laid out from the right: the sample text reserves room for both years, and the
  // axis ends 10 pixels before them.
  g.spanX = rightEnd - surface.textWidth("1299-2010 ");
  g.dashX = g.spanX + surface.textWidth("1994");
  g.deathX = g.dashX + surface.textWidth("-");
  int widest = 0;
  for (const PersonListItem& item : result.lifeLineList) {
    widest = std::max(widest, surface.textWidth(item.person->name()));
  }
  g.axisStart = origin + widest + 5;
  g.axisEnd = g.spanX - 10;
  // A span of 0 years would divide by zero; the scale of 0 puts each year at axisStart instead.
  g.pxPerYear = result.yearSpan > 0
                    ? static_cast<double>(g.axisEnd - g.axisStart) / result.yearSpan
                    : 0.0;
  for (std::size_t k = 0; k < g.ticks.size(); ++k) {
    // Each tick is rounded from its own exact position, so rounding errors do not add up along the
    // axis.
    g.ticks[k] = g.axisStart + rounded(static_cast<double>(k) * result.yearStep * g.pxPerYear);
  }
  return g;
}

std::optional<LifeLineBar> lifeLineBar(const LifeLineGeometry& geometry, const StatResult& result,
                                       int birth, int death) {
  if (birth == 0 && death == 0) return std::nullopt;
  int from = birth;
  int to = death;
  if (birth == 0) {
    from = death - kOpenLifeYears;
  } else if (death == 0) {
    // Without a death year the bar runs to the chart's last year unless that makes a life of over
    // 100 years. With maxYear 1990, a birth in 1950 ends at 1990, but one in 1880 ends at 1900.
    to = result.maxYear - birth > kLongestOpenLife ? birth + kOpenLifeYears : result.maxYear;
  }
  LifeLineBar bar{geometry.yearX(result, from), geometry.yearX(result, to), birth != 0, death != 0};
  // A death recorded before the birth would give a reversed bar.
  if (bar.right < bar.left) std::swap(bar.left, bar.right);
  return bar;
}

void drawYearHeader(Surface& surface, const LifeLineGeometry& geometry, const StatResult& result,
                    int y) {
  const TextAlign previous = surface.textAlign();
  surface.setTextAlign({HorizontalAlign::centre, VerticalAlign::top});
  // Only every second tick gets a year, while k still counts all ticks so that the year matches
  // its position.
  for (std::size_t k = 0; k < geometry.ticks.size(); k += 2) {
    const int year = result.minYear + static_cast<int>(k) * result.yearStep;
    surface.drawText({geometry.ticks[k], y}, std::to_string(year));
  }
  surface.setTextAlign(previous);
}

void drawLifeLineRow(Surface& surface, const LifeLineGeometry& geometry, const StatResult& result,
                     const Person& person, int y, const LifeLineInk& ink) {
  const Rgb textColour = surface.textColour();
  surface.drawText({geometry.nameX, y}, person.name());
  const int lineY = y + geometry.textHeight / 2;
  // The guide line starts 20 pixels after the name, but no later than the axis; for the widest
  // name axisStart is the smaller value.
  const int lineStart =
      std::min(geometry.origin + surface.textWidth(person.name()) + 20, geometry.axisStart);
  surface.setPen({ink.rowColour, 1, PenStyle::dot});
  surface.line({lineStart, lineY}, {geometry.axisEnd, lineY});

  surface.setTextColour(ink.rowColour);
  surface.setTextAlign({HorizontalAlign::centre, VerticalAlign::top});
  for (const int tick : geometry.ticks) surface.drawText({tick, y}, "|");
  surface.setTextAlign({});
  // The ticks borrow the row colour; the years below appear in the caller's text colour again.
  surface.setTextColour(textColour);

  const int birth = birthYear(person);
  const int death = deathYear(person);
  drawYearText(surface, geometry.spanX, y, birth);
  surface.drawText({geometry.dashX, y}, "-");
  drawYearText(surface, geometry.deathX, y, death);
  // Drawn last, so the bar lies over the guide line and ticks. A person with neither year gets no
  // bar.
  if (const auto bar = lifeLineBar(geometry, result, birth, death)) {
    drawBar(surface, *bar, y, geometry, ink.bar);
  }
}

}  // namespace kinvela
