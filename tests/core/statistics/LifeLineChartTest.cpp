// Life-line rows, bars and the life-line window's rows and scrolling, drawn on a
// recording surface (10 units a character, rows 16 high).

#include "core/statistics/LifeLineChart.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "StatFixture.h"
#include "core/draw/RecordingSurface.h"
#include "core/statistics/LifeLineScreen.h"

namespace kinvela {
namespace {

constexpr Rgb kScreenBlue{0, 0, 255};
constexpr Rgb kScreenRed{255, 0, 0};

// Fills only the axis fields and leaves the life-line list empty. The step is a tenth of the span
// in whole years, so use spans divisible by ten, such as 150 with step 15, if the last tick is to
// fall on maxYear.
StatResult axis(int minYear, int maxYear) {
  StatResult result;
  result.minYear = static_cast<std::int16_t>(minYear);
  result.maxYear = static_cast<std::int16_t>(maxYear);
  result.yearSpan = static_cast<std::int16_t>(maxYear - minYear);
  result.yearStep = static_cast<std::int16_t>(result.yearSpan / 10);
  return result;
}

struct BarCase {
  const char* what;
  int minYear, maxYear;
  int birth, death;
  // An empty fromYear alone decides that no bar is expected; toYear is then not read.
  std::optional<int> fromYear, toYear;  // none: no bar
  bool markLeft, markRight;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.what; }

class LifeLineBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(LifeLineBarTest, RunsBetweenTheKnownYears) {
  const BarCase& c = GetParam();
  const RecordingSurface surface;
  const StatResult result = axis(c.minYear, c.maxYear);
  const LifeLineGeometry g = lifeLineGeometry(surface, result, 0, 5, 600);
  const auto bar = lifeLineBar(g, result, c.birth, c.death);
  if (!c.fromYear) {
    EXPECT_FALSE(bar.has_value());
    return;
  }
  ASSERT_TRUE(bar.has_value());
  // The expected ends go through the same yearX as the bar, so the cases pin which years are
  // chosen and leave pixel positions to the geometry tests.
  EXPECT_EQ(*bar, (LifeLineBar{g.yearX(result, *c.fromYear), g.yearX(result, *c.toYear),
                               c.markLeft, c.markRight}));
}

// A missing year is filled in, and only known years get a mark. Born 1890 without a death runs to
// 1950 when the axis ends there, but only 20 years, to 1910, on an axis to 2000. Died 1860 without
// a birth starts 20 years earlier, in 1840.
INSTANTIATE_TEST_SUITE_P(
    Years, LifeLineBarTest,
    ::testing::Values(
        BarCase{"both years", 1800, 1950, 1812, 1907, 1812, 1907, true, true},
        BarCase{"born 1890, axis to 1950", 1850, 1950, 1890, 0, 1890, 1950, true, false},
        BarCase{"born 1890, axis to 2000", 1850, 2000, 1890, 0, 1890, 1910, true, false},
        BarCase{"died 1860", 1800, 1950, 0, 1860, 1840, 1860, false, true},
        BarCase{"neither year", 1800, 1950, 0, 0, std::nullopt, std::nullopt, false, false}));

TEST(LifeLineGeometryTest, PlacesTheAxisBetweenTheNamesAndTheYears) {
  const RecordingSurface surface;
  StatResult result = axis(1800, 1950);
  const LifeLineGeometry g = lifeLineGeometry(surface, result, 0, 5, 600);
  EXPECT_EQ(g.spanX, 600 - 100);  // "1299-2010 "
  // The dash stands four characters of 10 after spanX and the death year five, matching a
  // four-digit birth year in front.
  EXPECT_EQ(g.dashX, 540);
  EXPECT_EQ(g.deathX, 550);
  EXPECT_EQ(g.axisStart, 5);  // no names listed
  EXPECT_EQ(g.axisEnd, 490);
  EXPECT_EQ(g.ticks.front(), g.axisStart);
  EXPECT_EQ(g.ticks.back(), g.axisEnd);
  // Tick 5 of 0 to 10 is the middle of the axis: 75 * 485 / 150 = 242.5, rounded up to 243.
  EXPECT_EQ(g.ticks[5], 5 + 243);  // 485 / 150 per year, 75 years
}

TEST(LifeLineGeometryTest, ADeathBeforeTheAxisBeginsLeftOfIt) {
  const RecordingSurface surface;
  const StatResult result = axis(1850, 2000);
  const LifeLineGeometry g = lifeLineGeometry(surface, result, 0, 5, 600);
  // The assumed start is 1860 - 20 = 1840, ten years before the axis begins in 1850, and the bar
  // is not cut off at the axis start.
  const auto bar = lifeLineBar(g, result, 0, 1860);
  ASSERT_TRUE(bar.has_value());
  EXPECT_LT(bar->left, g.axisStart);
}

class LifeLineRows : public test::StatFixture {
 protected:
  // n persons born 1900 + n, named "P<n>".
  void persons(int n) {
    for (std::int16_t i = 1; i <= n; ++i) born(i, "1 Jan " + std::to_string(1900 + i));
  }
  // Picks out the person rows by the "P" of the fixture's names; the year headers and tick marks
  // do not start with it. The order is that of drawing, so front and back are the top and bottom
  // rows.
  std::vector<std::string> names() const {
    std::vector<std::string> shown;
    for (const DrawOp& op : surface.opsOf(DrawOp::Kind::text)) {
      if (op.text.rfind("P", 0) == 0) shown.push_back(op.text);
    }
    return shown;
  }
  // Drawing also updates scroll: it sets the visible row count and last row from the height and
  // list, and pulls firstRow back when it lies too far down. Paint once before using the scroll
  // methods.
  void paint(int height) {
    surface.clearOps();
    drawLifeLineScreen(surface, result, {600, height}, scroll);
  }

  RecordingSurface surface;
  LifeLineScroll scroll;
};

TEST_F(LifeLineRows, APersonWithNeitherYearHasItsRowButNoBar) {
  // Person 1 is there to give the axis its years; with person 2 alone the computation would end in
  // noDates.
  born(1, "1 Jan 1900");
  born(2, "");
  ASSERT_EQ(compute(kLifeLines), StatOutcome::computed);
  const Person& p2 = *db.persons.personByNumber(2);
  const LifeLineGeometry g = lifeLineGeometry(surface, result, 0, 5, 600);
  drawLifeLineRow(surface, g, result, p2, 100, LifeLineInk{kGrey, Brush::solid(kScreenBlue)});
  EXPECT_TRUE(surface.opsOf(DrawOp::Kind::fillRect).empty());
  int ticks = 0;
  // The comparison counts as 0 or 1, so this adds up the tick marks, one at each of the eleven
  // axis positions.
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::text)) ticks += op.text == "|";
  EXPECT_EQ(ticks, 11);
  const auto lines = surface.opsOf(DrawOp::Kind::line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen.style, PenStyle::dot);
  // The dotted line starts 20 after the name, which is two characters or 20 wide, but no later
  // than the axis start. Its y is the middle of the row: 100 + 16 / 2.
  EXPECT_EQ(lines[0].points[0], (Point{std::min(20 + 20, g.axisStart), 108}));
  EXPECT_EQ(lines[0].points[1], (Point{g.axisEnd, 108}));
}

TEST_F(LifeLineRows, AncestorsAlternateBlueAndRedByGeneration) {
  born(1, "1 Jan 1950");
  born(2, "1 Jan 1920");
  born(3, "1 Jan 1922").setMale(false);
  born(4, "1 Jan 1890");
  couple(2, 3, {1});
  couple(4, 0, {2});
  ASSERT_EQ(compute(kLifeLines, kAncestorsOf, 1), StatOutcome::computed);
  paint(400);
  // Per row a bar and the mark at its birth; rows 4 (997), 3 and 2 (998), 1 (999).
  const auto fills = surface.opsOf(DrawOp::Kind::fillRect);
  // Nobody here has a death date, so each of the four rows has a bar and a single mark: 4 * 2 = 8
  // fills, the row's bar at an even index and its mark right after it.
  ASSERT_EQ(fills.size(), 8u);
  const std::vector<Rgb> expected = {kScreenBlue, kScreenRed, kScreenRed, kScreenBlue};
  for (std::size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(fills[2 * row].brush.colour, expected[row]);
    EXPECT_EQ(fills[2 * row + 1].brush.colour, expected[row]) << "row " << row;
  }
  // Ties the red expected above to the palette entry, so a changed palette shows up here.
  EXPECT_EQ(paletteColour(13), kScreenRed);
}

TEST_F(LifeLineRows, AllPersonsAreBlue) {
  persons(3);
  ASSERT_EQ(compute(kLifeLines), StatOutcome::computed);
  paint(400);
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::fillRect)) EXPECT_EQ(op.brush.colour, kScreenBlue);
}

TEST_F(LifeLineRows, ScrolledToTheEndTheLastPersonIsInTheLastRow) {
  persons(20);
  ASSERT_EQ(compute(kLifeLines), StatOutcome::computed);
  paint(160);  // 10 rows of 16: 8 persons and the two headers
  EXPECT_EQ(scroll.rowsVisible, 10);
  EXPECT_EQ(scroll.lastRow, 19);
  scroll.thumbAt(LifeLineScroll::kRange);
  // The thumb may move firstRow to the last index, 19, although a full page cannot start there;
  // the next paint corrects it to 20 - 8 = 12.
  EXPECT_EQ(scroll.firstRow, 19);
  paint(160);
  EXPECT_EQ(scroll.firstRow, 12);
  const auto shown = names();
  ASSERT_EQ(shown.size(), 8u);
  // The names are read from the list instead of being written out, because name order is not
  // number order: "P10" can come before "P2".
  EXPECT_EQ(shown.front(), result.lifeLineList.at(12)->person->name());
  EXPECT_EQ(shown.back(), result.lifeLineList.at(19)->person->name());
  // The year header again under the last row.
  const auto texts = surface.opsOf(DrawOp::Kind::text);
  EXPECT_EQ(texts.back().text, std::to_string(result.maxYear));
  EXPECT_EQ(texts.back().points[0].y, 9 * 16);
}

TEST_F(LifeLineRows, LinesAndPagesMoveWithinTheList) {
  persons(20);
  ASSERT_EQ(compute(kLifeLines), StatOutcome::computed);
  paint(160);
  scroll.lineUp();
  EXPECT_EQ(scroll.firstRow, 0);
  scroll.pageDown();
  // A page is the ten visible rows less the two headers, so it moves by 8.
  EXPECT_EQ(scroll.firstRow, 8);
  scroll.lineDown();
  EXPECT_EQ(scroll.firstRow, 9);
  EXPECT_EQ(scroll.position(), 10000 * 9 / 19);
  scroll.pageDown();
  scroll.pageDown();
  // From 9 the first page goes to 17 and the second would reach 25, so it stops at 19. No paint
  // comes between, so firstRow is not pulled back to 12.
  EXPECT_EQ(scroll.firstRow, 19);
  scroll.thumbAt(5000);
  // 19 * 5000 / 10000 is 9.5, cut to 9.
  EXPECT_EQ(scroll.firstRow, 9);
}

TEST_F(LifeLineRows, OnePersonKeepsTheScrollPositionAtZero) {
  persons(1);
  ASSERT_EQ(compute(kLifeLines), StatOutcome::computed);
  paint(160);
  EXPECT_EQ(scroll.lastRow, 0);
  scroll.lineDown();
  scroll.thumbAt(7000);
  EXPECT_EQ(scroll.firstRow, 0);
  // The position is otherwise 10000 * firstRow / lastRow, so a lastRow of 0 needs its own answer
  // to avoid a division by zero.
  EXPECT_EQ(scroll.position(), 0);
  EXPECT_EQ(names().size(), 1u);
}

}  // namespace
}  // namespace kinvela
