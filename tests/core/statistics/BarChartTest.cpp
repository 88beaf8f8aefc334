// The bar chart's percent axis and what the screen chart draws on a recording surface
// (10 units a character, lines 16 high).

#include "core/statistics/BarChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/draw/RecordingSurface.h"

namespace kinvela {
namespace {

// Entry 0 of the list goes to class 1, since classes count from 1 and index 0 stays untouched.
// Classes past the list keep their defaults, and the loop has no bounds check, so pass at most
// twelve values.
StatResult withPercentages(std::vector<int> percentages) {
  StatResult result;
  for (std::size_t i = 0; i < percentages.size(); ++i) {
    result.classCount[i + 1] = percentages[i];
    result.classLabel[i + 1] = "L" + std::to_string(i + 1);
  }
  return result;
}

struct AxisCase {
  int largest;
  int top;
  int gridStep;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AxisCase; without it a failing case would be shown as raw bytes.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << "largest class " << c.largest << " %"; }

class PercentAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(PercentAxisTest, EndsAboveTheLargestClass) {
  const AxisCase& c = GetParam();
  // The largest value stands second, after a 3, so an axis taken from the first class alone would
  // fail.
  const PercentAxis axis = percentAxis(withPercentages({3, c.largest, 0, 1}));
  EXPECT_EQ(axis.top, c.top);
  EXPECT_EQ(axis.gridStep, c.gridStep);
}

// Each top is a whole number of grid steps and lies strictly above the largest class: 5 gives 6,
// not 5, and 100 gives 125 in steps of 25. Neighbours such as 5 and 6 pin where the step changes
// from 1 to 2.
INSTANTIATE_TEST_SUITE_P(Largest, PercentAxisTest,
                         ::testing::Values(AxisCase{9, 10, 2}, AxisCase{37, 50, 10},
                                           AxisCase{23, 25, 5}, AxisCase{5, 6, 1},
                                           AxisCase{6, 10, 2}, AxisCase{100, 125, 25},
                                           AxisCase{4, 5, 1}));

class ScreenBarChart : public ::testing::Test {
 protected:
  // Earlier operations are dropped first, so texts() and the shape counts see one drawing even
  // when a test draws twice.
  void draw(const StatResult& result) {
    surface.clearOps();
    drawScreenBarChart(surface, result, kClient);
  }
  std::vector<DrawOp> texts() const { return surface.opsOf(DrawOp::Kind::text); }

  static constexpr Size kClient{550, 380};
  RecordingSurface surface;
};

TEST_F(ScreenBarChart, LabelsTheAxisToTenEveryTwoWithADottedLineEach) {
  const StatResult result = withPercentages({9, 8, 8, 8, 8, 8, 8, 8, 8, 9, 9, 9});
  draw(result);
  // The geometry is computed again from the same surface, result and size as the drawing, so its
  // numbers can be held against the recorded operations.
  const BarChartGeometry chart = screenBarChart(surface, result, kClient);
  // x0 = 8 characters + 3; right and bottom 20 from the edges, then fitted to the bars.
  EXPECT_EQ(chart.x0, 83);
  // From 83 to 530 there are 447 units, which gives twelve bars 37 each; the right edge then moves
  // to 83 + 444 + 5 = 532.
  EXPECT_EQ(chart.barWidth, 37);
  EXPECT_EQ(chart.right, 83 + 12 * 37 + 5);
  EXPECT_EQ(chart.top, 30);
  EXPECT_EQ(chart.bottom, 360);

  std::vector<std::string> values;
  std::vector<int> gridYs;
  for (const DrawOp& op : texts()) {
    // Axis values are the texts starting at x = 1. Each begins 7 units above its grid line, so
    // adding 7 gives the line's y; the comma keeps both pushes under the one condition.
    if (op.points[0].x == 1) values.push_back(op.text), gridYs.push_back(op.points[0].y + 7);
  }
  EXPECT_EQ(values, (std::vector<std::string>{"      10", "       8", "       6", "       4",
                                              "       2", "       0"}));
  std::vector<int> dottedYs;
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::line)) {
    if (op.pen.style == PenStyle::dot) {
      EXPECT_EQ(op.pen.colour, kWhite);
      EXPECT_EQ(op.points[0].x, chart.x0 + 1);
      EXPECT_EQ(op.points[1].x, chart.right);
      dottedYs.push_back(op.points[0].y);
    }
  }
  // Equal vectors mean one dotted line for each value, in the same order from the top down.
  EXPECT_EQ(dottedYs, gridYs);
  EXPECT_EQ(dottedYs.front(), 30);
  EXPECT_EQ(dottedYs.back(), 360);
  EXPECT_EQ(dottedYs[1], 96);  // 360 - 8 * 33
}

TEST_F(ScreenBarChart, BarsStandOnTheBaseWithGreyShadowsAndTheirPatterns) {
  const StatResult result = withPercentages({50, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 25});
  draw(result);
  const BarChartGeometry chart = screenBarChart(surface, result, kClient);
  const auto shapes = surface.opsOf(DrawOp::Kind::roundRectangle);
  // This must be an ASSERT, because the loop below indexes up to shapes[23].
  ASSERT_EQ(shapes.size(), 24u);  // a shadow and a bar for each class
  for (int i = 1; i <= kStatClasses; ++i) {
    // Shadow and bar alternate, the shadow first so that the bar covers it: class 1 has shapes 0
    // and 1, class 2 has shapes 2 and 3.
    const DrawOp& shadow = shapes[static_cast<std::size_t>(2 * (i - 1))];
    const DrawOp& bar = shapes[static_cast<std::size_t>(2 * (i - 1) + 1)];
    const int x = chart.barLeft(i);
    const int h = chart.barHeight(result.classCount[static_cast<std::size_t>(i)]);
    SCOPED_TRACE("class " + std::to_string(i));
    EXPECT_EQ(shadow.brush, Brush::solid(kGrey));
    // The shadow is the bar's rectangle moved 5 right and 5 up.
    EXPECT_EQ(shadow.rect, (Rect{x + 6, chart.bottom - h - 5, x + chart.barWidth + 5, chart.bottom - 5}));
    EXPECT_EQ(bar.brush, patternBrush(i));
    EXPECT_EQ(bar.rect, (Rect{x + 1, chart.bottom - h, x + chart.barWidth, chart.bottom}));
    EXPECT_EQ(bar.corner, (Size{4, 4}));
  }
  // A class of 0 % leaves only the outlines at the base line.
  EXPECT_EQ(shapes[3].rect.height(), 0);
  EXPECT_EQ(shapes[2].rect.height(), 0);
  EXPECT_EQ(shapes[3].rect.bottom, chart.bottom);
  // 50 % on an axis to 75 is two thirds of the height.
  EXPECT_EQ(chart.axis.top, 75);
  // The chart is 360 - 30 = 330 high, and 330 * 50 / 75 = 220.
  EXPECT_EQ(shapes[1].rect.height(), 220);
}

TEST_F(ScreenBarChart, LabelsAreCentredUnderTheirBars) {
  StatResult result = withPercentages({10, 90});
  result.classLabel[1] = "Jan";
  result.classLabel[12] = "11>";
  draw(result);
  const BarChartGeometry chart = screenBarChart(surface, result, kClient);
  // Kept in one vector because texts() returns a new one at each call, and the search below needs
  // begin and end of the same container.
  const auto all = texts();
  const auto label = [&](const std::string& text) {
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const DrawOp& op) { return op.text == text; });
    // A missing label becomes (-1, -1), so the comparison fails with readable values instead of
    // dereferencing end().
    return found == all.end() ? Point{-1, -1} : found->points[0];
  };
  // Three characters are 30 wide, half of that is 15, and half the bar is 18, so the text starts 3
  // right of the bar's left edge.
  EXPECT_EQ(label("Jan"), (Point{chart.barLeft(1) + 37 / 2 - 15, chart.bottom}));
  EXPECT_EQ(label("11>"), (Point{chart.barLeft(12) + 37 / 2 - 15, chart.bottom}));
  EXPECT_EQ(label("Percent"), (Point{10, 5}));
}

}  // namespace
}  // namespace kinvela
