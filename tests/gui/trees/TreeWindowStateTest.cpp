/*
 * Checks the scrolling, scaling and dragging arithmetic of a tree window without opening one. Each
 * test builds a layout on a recording surface, makes a TreeWindowState for it, gives that a client
 * size with resize and then sends it scroll or pointer actions. Tests that need a certain tree
 * size overwrite the layout's totals and make the state afterwards, so that it starts from the
 * changed size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "core/draw/RecordingSurface.h"
#include "core/trees/ScreenTree.h"
#include "core/trees/TreeLayout.h"
#include "gui/trees/TreeWindowState.h"
#include "trees/TreeTestSupport.h"

namespace kinvela {
namespace {

// The window's arithmetic on a tree measured with fixed metrics.
class TreeWindowStateTest : public test::TreeWindowFixture {
 protected:
  std::unique_ptr<TreeLayout> tree(TreeKind kind, std::int16_t start) {
    auto layout = std::make_unique<TreeLayout>(world.database, surface);
    TreeRequest request;
    request.person = start;
    request.kind = kind;
    request.options.setFlag(TreeOptions::kIdNumber, true);
    buildScreenTree(request, *layout);
    return layout;
  }

  RecordingSurface surface;
};

// The horizontal bar runs in per cent of the tree's width, however wide the tree.
struct WidthCase {
  const char* name;
  std::int32_t totalWidth;
  int clientWidth;
  int step;  // what a page click moves
};
void PrintTo(const WidthCase& c, std::ostream* out) { *out << c.name; }

class HorizontalScrollTest : public TreeWindowStateTest,
                             public testing::WithParamInterface<WidthCase> {};

TEST_P(HorizontalScrollTest, PositionsAreSharesOfTheTreesWidth) {
  const WidthCase& c = GetParam();
  auto layout = tree(kDescendantTree, kHans);
  layout->totalWidth = c.totalWidth;
  TreeWindowState state(*layout, kHans);
  state.resize(c.clientWidth, 400);
  // The expected steps follow the share of the tree that the window shows: 640 of 6400 pixels is
  // 10 per cent, and the step is half of that, 5. The narrow tree stops at 50 and the very wide
  // ones at 4.
  EXPECT_EQ(state.horizontalStep(), c.step);

  state.scrollHorizontally(ScrollAction::thumbTrack, 50);
  EXPECT_EQ(state.originX(), c.totalWidth / 2);
  state.scrollHorizontally(ScrollAction::pageOn);
  EXPECT_EQ(state.horizontalPosition(), std::min(50 + c.step, 100));
  EXPECT_EQ(state.originX(), c.totalWidth / 2) << "a page click moves only the thumb";
  state.scrollHorizontally(ScrollAction::endScroll);
  // With a width of 6400 and a step of 5 the thumb stands at 55, so the origin becomes 3520.
  EXPECT_EQ(
      state.originX(),
      static_cast<std::int32_t>(std::llround(c.totalWidth * (std::min(50 + c.step, 100) / 100.0))));
  state.scrollHorizontally(ScrollAction::lineBack);
  // A line is a quarter of a page step in whole numbers: 50 gives 12, while 5 and 4 both give 1,
  // so the thumb still moves in the rows with small steps.
  EXPECT_EQ(state.horizontalPosition(), std::min(50 + c.step, 100) - c.step / 4);
  state.scrollHorizontally(ScrollAction::thumbTrack, 400);
  EXPECT_EQ(state.horizontalPosition(), 100);
  EXPECT_EQ(state.originX(), c.totalWidth);
}

INSTANTIATE_TEST_SUITE_P(Widths, HorizontalScrollTest,
                         testing::Values(WidthCase{"NarrowerThanTheWindow", 300, 640, 50},
                                         WidthCase{"TenWindowsWide", 6400, 640, 5},
                                         WidthCase{"PastSixteenBits", 100000, 640, 4},
                                         WidthCase{"PastSixteenBitsAndSmallSteps", 40000, 100, 4}),
                         [](const testing::TestParamInfo<WidthCase>& info) {
                           return std::string(info.param.name);
                         });

// A window shrunk to a sliver keeps whole scroll units: nothing divides by zero.
TEST_F(TreeWindowStateTest, AWindowWithoutHeightStillScrolls) {
  auto layout = tree(kDescendantTree, kHans);
  TreeWindowState state(*layout, kHans);
  // One state takes all three heights in turn. With a unit of 1 the range equals the tree's height
  // in pixels, and the origin equals the thumb position.
  for (int height : {0, 2, 3}) {
    state.resize(40, height);
    EXPECT_EQ(state.verticalUnit(), 1);
    EXPECT_EQ(state.verticalRange(), layout->totalHeight);
    state.scrollVertically(ScrollAction::pageOn);
    state.scrollVertically(ScrollAction::endScroll);
    EXPECT_EQ(state.originY(), state.verticalPosition());
    EXPECT_GT(state.scale(), 0.0);
  }
}

TEST_F(TreeWindowStateTest, TheViewRectangleStaysInsideTheOverview) {
  auto layout = tree(kDescendantTree, kHans);
  layout->totalHeight = 4000;  // much taller than the window
  TreeWindowState state(*layout, kHans);
  state.resize(600, 400);
  const double s = state.scale();
  state.scrollVertically(ScrollAction::thumbTrack, state.verticalRange());
  EXPECT_EQ(state.viewRect().bottom, 400) << "moved up by what it would stick out";
  // The rectangle is as high as the window's 400 pixels drawn at the overview's scale, so its top
  // lies that far above the bottom edge.
  EXPECT_EQ(state.viewRect().top, 400 - static_cast<int>(std::lround(400 * s)));

  // Back to the top first, so that the drag starts from a rectangle that no edge has pushed up.
  state.scrollVertically(ScrollAction::thumbTrack, 0);
  state.toggleMode();
  const ViewRect shown = state.viewRect();
  const int width = shown.right - shown.left;
  const int height = shown.bottom - shown.top;
  // Grabs the rectangle one pixel inside its corner. That offset is kept, so the pointer at (11,
  // 15) puts the corner at (10, 14), and far outside the window the rectangle stops at the edges.
  state.press(shown.left + 1, shown.top + 1);
  ASSERT_TRUE(state.dragging());
  // The pointer keeps its place in the rectangle until an edge stops the rectangle.
  const struct {
    int x, y;
    int left, top;
  } moves[] = {{11, 15, 10, 14}, {-500, -500, 0, 0}, {5000, 5000, 600 - width, 400 - height}};
  for (const auto& m : moves) {
    state.move(m.x, m.y);
    EXPECT_EQ(state.viewRect().left, m.left) << m.x;
    EXPECT_EQ(state.viewRect().top, m.top) << m.y;
    EXPECT_EQ(state.viewRect().right - state.viewRect().left, width);
    EXPECT_EQ(state.viewRect().bottom - state.viewRect().top, height);
  }
  const ViewRect dropped = state.viewRect();
  state.release(-1, -1);  // outside the tree: no box, the rectangle stays
  EXPECT_EQ(state.viewRect(), dropped);
  state.toggleMode();
  // Back in detail mode the dropped corner is divided by the scale to give the origin: at a scale
  // of 0.1, a left edge at 30 would become 300.
  EXPECT_EQ(state.originX(), static_cast<int>(std::lround(dropped.left / s)));
  EXPECT_EQ(state.originY(), static_cast<int>(std::lround(dropped.top / s)));
}

// Points stop 2000 pixels from the origin, unless the window is larger than that.
TEST_F(TreeWindowStateTest, ALargeWindowWidensTheDetailReach) {
  auto layout = tree(kDescendantTree, kHans);
  TreeWindowState state(*layout, kHans);
  state.resize(640, 400);
  EXPECT_EQ(state.viewport().detailLimit, 2000);
  state.resize(2560, 1300);
  EXPECT_GT(state.viewport().detailLimit, 2560);
  EXPECT_EQ(state.viewport().x(2500 + state.originX()), 2500);
  // The height alone can widen the reach too: the width of 1000 is below the usual 2000.
  state.resize(1000, 2100);
  EXPECT_GT(state.viewport().detailLimit, 2100);
}

TEST_F(TreeWindowStateTest, OverviewFontsShrinkWithTheScaleButNotToNothing) {
  auto layout = tree(kDescendantTree, kHans);
  TreeWindowState state(*layout, kHans);
  state.resize(640, 400);
  EXPECT_EQ(state.boxFont().height, -12);
  state.toggleMode();
  // The cast cuts towards zero: a scale of 0.5 gives -6, but 0.05 gives -0.6 and so 0, which the
  // minimum turns into -1.
  const int expected = std::min(static_cast<int>(-12 * state.scale()), -1);
  EXPECT_EQ(state.boxFont().height, expected);
  // Fitting this height into 400 pixels takes a scale of 0.0004 or less, where the font height
  // would be cut to 0 without the limit.
  layout->totalHeight = 1000000;
  TreeWindowState tiny(*layout, kHans);
  tiny.resize(640, 400);
  tiny.toggleMode();
  EXPECT_EQ(tiny.boxFont().height, -1);
}

}  // namespace
}  // namespace kinvela
