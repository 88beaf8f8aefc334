/*
 * Paints the life-line window as a year header, a run of person rows and a second year header,
 * each one text height below the last. Painting also refreshes the scroll state from the list and
 * the client height, so paging and thumb moves work with the numbers of the latest paint.
 */
#include "core/statistics/LifeLineScreen.h"

#include <algorithm>
#include <cmath>

#include "core/statistics/LifeLineChart.h"

namespace kinvela {

namespace {

constexpr int kAncestorColour = 16;  // blue: all persons, and odd generations
constexpr int kOtherColour = 13;     // red: the generations between

LifeLineInk screenInk(const StatResult& result, const Person& person) {
  const bool first = result.lifeLineInclude == kAllPersons || person.generation() % 2 != 0;
  return {kGrey, paletteBrush(first ? kAncestorColour : kOtherColour)};
}

}  // namespace

void LifeLineScroll::thumbAt(int position) {
  // The product is taken in 64 bits because a long list times 10000 can pass 32. With lastRow 200,
  // position 5000 gives row 100.
  moveTo(static_cast<int>(static_cast<long long>(position) * lastRow / kRange));
}

int LifeLineScroll::position() const {
  if (lastRow <= 0) return 0;
  return static_cast<int>(static_cast<long long>(kRange) * firstRow / lastRow);
}

void LifeLineScroll::moveTo(int row) { firstRow = std::clamp(row, 0, std::max(lastRow, 0)); }

void drawLifeLineScreen(Surface& surface, const StatResult& result, Size client,
                        LifeLineScroll& scroll) {
  const LifeLineGeometry geometry = lifeLineGeometry(surface, result, 0, 5, client.width);
  const int h = std::max(geometry.textHeight, 1);
  scroll.lastRow = result.lifeLineList.count() - 1;
  scroll.rowsVisible = static_cast<int>(std::lround(static_cast<double>(client.height) / h));
  const int shown = scroll.rowsVisible - 2;
  // With 50 persons and 10 rows shown, firstRow 45 would end at 54, past lastRow 49, so it drops
  // to 40. A list shorter than the window gives a negative row here, which the next line lifts to
  // 0.
  if (scroll.firstRow + shown - 1 > scroll.lastRow) scroll.firstRow = scroll.lastRow - shown + 1;
  scroll.firstRow = std::max(scroll.firstRow, 0);

  surface.setBackgroundMode(BackgroundMode::transparent);
  surface.setTextColour(kBlack);
  int y = 0;
  drawYearHeader(surface, geometry, result, y);
  y += h;
  for (int i = scroll.firstRow; i < scroll.firstRow + shown; ++i) {
    const PersonListItem* item = result.lifeLineList.at(i);
    if (!item) break;
    drawLifeLineRow(surface, geometry, result, *item->person, y, screenInk(result, *item->person));
    y += h;
  }
  drawYearHeader(surface, geometry, result, y);
}

}  // namespace kinvela
