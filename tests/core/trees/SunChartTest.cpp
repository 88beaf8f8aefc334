// Sun charts on a page of 1000 x 1000 device units, 10 to the millimetre, measured with
// 10 units a character and lines as high as the font: the name "P1" is 20 wide, 21 with
// the room for bold, and rings are 2 mm (20 units) apart.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "core/trees/PrintDrawing.h"
#include "core/trees/PrintPages.h"
#include "core/trees/SunDrawing.h"
#include "core/trees/SunLayout.h"
#include "core/trees/TreeBuilder.h"

namespace kinvela::test {
namespace {

using Ints = std::vector<int>;

class SunCharts : public TreeFixture {
 protected:
  std::unique_ptr<TreeLayout> sun(TreeKind kind, std::int16_t start, int generations,
                                  int fontHeight = 12) {
    auto layout = std::make_unique<TreeLayout>(db, page);
    buildTree(TreeRequest{start, kind, static_cast<std::uint16_t>(generations), TreeOptions{}},
              generations, *layout);
    font = makeFont("Arial", -fontHeight, 400);
    layoutPages(*layout, font,
                kind == kAncestorSun ? PrintOutput::ascendantSun : PrintOutput::descendantSun);
    return layout;
  }

  // Page 1 printed on paper.
  std::vector<DrawOp> printed(TreeLayout& layout) {
    paper.clearOps();
    printTreePage(layout, paper, 1, font);
    return paper.ops();
  }

  // The persons named by the drawn texts, in drawing order.
  static Ints namesDrawn(const std::vector<DrawOp>& ops) {
    Ints numbers;
    for (const DrawOp& op : ops) {
      if (op.kind == DrawOp::Kind::text) numbers.push_back(std::stoi(op.text.substr(1)));
    }
    return numbers;
  }

  static int count(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
    return static_cast<int>(
        std::count_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.kind == kind; }));
  }

  // A line along a radius: both ends lie, to rounding, on one ray from the centre.
  static bool isRay(const TreeLayout& layout, const DrawOp& op) {
    const double ax = op.points[0].x - layout.centreX;
    const double ay = op.points[0].y - layout.centreY;
    const double bx = op.points[1].x - layout.centreX;
    const double by = op.points[1].y - layout.centreY;
    const double far = std::max(std::hypot(ax, ay), std::hypot(bx, by));
    return far > 0 && std::abs(ax * by - ay * bx) / far < 1.5 && ax * bx + ay * by > 0;
  }

  RecordingSurface page{DeviceCaps{1000, 1000, 100, 100, 254, 254}};
  RecordingSurface paper{DeviceCaps{1000, 1000, 100, 100, 254, 254}};
  LogFont font;
};

TEST_F(SunCharts, DescendantSunOfAChildlessPersonIsTheCentreBoxAlone) {
  person(1);
  const auto tree = sun(kDescendantSun, 1, 5);
  EXPECT_EQ(tree->generationCount, 1);
  EXPECT_EQ(pageCount(*tree), 1);
  EXPECT_EQ(tree->centreX, 500);
  EXPECT_EQ(tree->centreY, 500);

  const auto ops = printed(*tree);
  EXPECT_EQ(count(ops, DrawOp::Kind::ellipse), 0);
  EXPECT_EQ(count(ops, DrawOp::Kind::line), 0);
  ASSERT_EQ(count(ops, DrawOp::Kind::text), 1);
  const DrawOp name = paper.opsOf(DrawOp::Kind::text).front();
  EXPECT_EQ(name.font.escapement, 0);
  // 1 mm into the centre box of width 21 and height 12, centred on the centre.
  EXPECT_EQ(name.points[0], (Point{500 + 10 - 21 / 2, 500 - 12 / 2}));
}

// 1 has children 2 and 3, 2 has 4 and 5: every box is one line of 12 units.
TEST_F(SunCharts, DescendantSectorsFollowTheirParentsAndTheDescendantsBeforeThem) {
  couple(1, 0, {2, 3});
  couple(2, 0, {4, 5});
  const auto tree = sun(kDescendantSun, 1, 5);
  const auto yOf = [&](int n) { return nodesOf(*tree, n).front()->y; };
  EXPECT_EQ((Ints{yOf(1), yOf(2), yOf(4), yOf(5), yOf(3)}), (Ints{0, 0, 0, 12, 24}));

  // The fullest ring, 36 units, is the whole circle; the first ring starts at half the
  // centre box (11) because that is more than 36 / 2 pi.
  EXPECT_DOUBLE_EQ(tree->unitsPerTenth, 36 / 3600.0);
  EXPECT_EQ((Ints{tree->row(2).x, tree->row(3).x}), (Ints{11, 11 + 21 + 20}));
  EXPECT_EQ(tree->totalWidth, 52 + 21 + 20);
  EXPECT_DOUBLE_EQ(tree->row(3).sunScale, 11.0 / 52.0);

  // Person 3 at 24 of 36: two thirds of the way round, clockwise, written turned by
  // 240 degrees clockwise (120 counter-clockwise).
  const auto ops = printed(*tree);
  for (const DrawOp& op : paper.opsOf(DrawOp::Kind::text)) {
    if (op.text != "P3") continue;
    EXPECT_EQ(op.font.escapement, 1200);
    const double angle = 2 * std::numbers::pi * 24 / 36;
    EXPECT_EQ(op.points[0], (Point{500 + static_cast<int>(std::lround(21 * std::cos(angle))),
                                   500 + static_cast<int>(std::lround(21 * std::sin(angle)))}));
  }
  // Rings 2 and 3 and the outer one; one sector border per person off the centre.
  EXPECT_EQ(count(ops, DrawOp::Kind::ellipse), 3);
  const auto lines = paper.opsOf(DrawOp::Kind::line);
  EXPECT_EQ(lines.size(), 4U);
  for (const DrawOp& line : lines) EXPECT_TRUE(isRay(*tree, line));
}

// A name wider than the first ring would be: the descendant sun starts its first ring at
// half the centre column, the ascendant sun at the whole of it.
TEST_F(SunCharts, AWideCentreNamePushesTheFirstRingOut) {
  person(1, std::string(40, 'W'));
  couple(1, 0, {2});
  couple(3, 4, {1});
  const auto descendants = sun(kDescendantSun, 1, 2);
  const auto ancestors = sun(kAncestorSun, 1, 2);
  const int centreColumn = 420;  // 400 x 1.05
  EXPECT_EQ(descendants->row(2).x, centreColumn / 2);
  EXPECT_EQ(ancestors->row(2).x, centreColumn);
}

struct RingCase {
  int lineHeight;
  int lastRing;
};

void PrintTo(const RingCase& c, std::ostream* os) {
  *os << "boxes " << c.lineHeight << " high, last ring " << c.lastRing;
}

class AscendantRings : public SunCharts, public ::testing::WithParamInterface<RingCase> {};

// Five full generations of ancestors, rings at inner radius 21, 62, 103 and 155: ring g
// needs 2 pi x radius >= 2^(g-1) x the tallest box. Boxes of 64 fit 8 on ring 4 (647)
// but not 16 on ring 5 (974), boxes of 66 not even 2 on ring 2 (132).
TEST_P(AscendantRings, TheRingsStopBeforeTheFirstThatCannotHoldItsSectors) {
  for (std::int16_t n = 1; n <= 15; ++n) {
    couple(static_cast<std::int16_t>(2 * n), static_cast<std::int16_t>(2 * n + 1), {n});
  }
  const auto tree = sun(kAncestorSun, 1, 5, GetParam().lineHeight);
  ASSERT_EQ(tree->generationCount, 5);
  EXPECT_EQ(tree->lastRing, GetParam().lastRing);

  const auto ops = printed(*tree);
  Ints expected;
  for (const TreeNode* node : allNodes(*tree)) {
    if (node->generation <= GetParam().lastRing) expected.push_back(node->person->number());
  }
  EXPECT_EQ(namesDrawn(ops), expected);
  // The rings up to the last one and the outer circle.
  EXPECT_EQ(count(ops, DrawOp::Kind::ellipse), GetParam().lastRing == 1 ? 0 : GetParam().lastRing);
  for (const TreeNode* node : allNodes(*tree)) {
    EXPECT_EQ(node->pageNumber != 0, node->generation <= GetParam().lastRing) << node->generation;
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, AscendantRings,
                         ::testing::Values(RingCase{60, 5}, RingCase{64, 4}, RingCase{66, 1}));

// Only a mother, 2, with her parents 3 and 4: the father's half of ring 2 stays empty,
// the borders of all its sectors are drawn.
TEST_F(SunCharts, AMotherOnlyAscendantSunKeepsTheFathersHalfEmptyWithItsBorders) {
  couple(0, 2, {1});
  couple(3, 4, {2});
  const auto tree = sun(kAncestorSun, 1, 3);
  ASSERT_EQ(tree->lastRing, 3);
  const int c = tree->circumference;
  EXPECT_EQ(c, static_cast<int>(std::lround(2 * std::numbers::pi * tree->row(3).x)));
  const auto yOf = [&](int n) { return nodesOf(*tree, n).front()->y; };
  EXPECT_EQ((Ints{yOf(2), yOf(3), yOf(4)}),
            (Ints{static_cast<int>(std::lround(c / 2.0)), static_cast<int>(std::lround(c / 2.0)),
                  static_cast<int>(std::lround(c * 3 / 4.0))}));

  const auto ops = printed(*tree);
  for (const DrawOp& op : paper.opsOf(DrawOp::Kind::text)) {
    if (op.text == "P1") continue;
    // Turned clockwise by 180 degrees or more: in the lower, mother's half.
    EXPECT_GE(op.font.escapement, 0) << op.text;
    EXPECT_LE(op.font.escapement, 1800) << op.text;
  }
  // 2 borders on ring 2 and 4 on ring 3, each from its ring out to the outer circle.
  const auto lines = paper.opsOf(DrawOp::Kind::line);
  ASSERT_EQ(lines.size(), 6U);
  for (const DrawOp& line : lines) EXPECT_TRUE(isRay(*tree, line));
  const int outer = tree->row(3).x + tree->row(3).step;
  const Point fathersStart = lines[0].points[0];
  EXPECT_NEAR(std::hypot(fathersStart.x - 500, fathersStart.y - 500), tree->row(2).x, 1.0);
  EXPECT_NEAR(std::hypot(lines[0].points[1].x - 500, lines[0].points[1].y - 500), outer, 1.0);
  EXPECT_EQ(count(ops, DrawOp::Kind::ellipse), 3);
}

// The one-page preview writes the text but no rings or borders of the ascendant sun;
// the all-pages preview draws both; a preview too small for a font of one unit writes no
// text at all.
TEST_F(SunCharts, PreviewsDrawRingsOnlyOnAllPagesAndTextOnlyWhenTheFontIsLegible) {
  couple(2, 3, {1});
  const auto tree = sun(kAncestorSun, 1, 2);
  const auto paint = [&](PrintView view, int width) {
    RecordingSurface window;
    paintPreview(*tree, window, fitPreview(pageGridOf(*tree), width, width), view, 1, font);
    return std::pair{
        count(window.ops(), DrawOp::Kind::ellipse) + count(window.ops(), DrawOp::Kind::line),
        count(window.ops(), DrawOp::Kind::text)};
  };
  const auto onePage = paint(PrintView::onePage, 600);
  EXPECT_EQ(onePage.first, 0);
  EXPECT_EQ(onePage.second, 3);
  const auto allPages = paint(PrintView::allPages, 600);
  EXPECT_EQ(allPages.first, 2 + 2);                  // ring 2, the outer ring, 2 borders
  EXPECT_EQ(allPages.second, pageCount(*tree) + 3);  // page numbers and the names
  const auto tiny = paint(PrintView::allPages, 45);
  EXPECT_EQ(tiny.second, pageCount(*tree));
}

}  // namespace
}  // namespace kinvela::test
