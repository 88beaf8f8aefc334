/*
 * Checks how scroll requests become a position, pixel offsets and scroll bar values. The fixture
 * builds a scroller on a 300 by 200 window, and a subclass records each scroll instead of
 * performing it. Tests send requests directly or through the vertical bar, then compare the
 * position with the recorded scrolls.
 */
#include "gui/shell/MarginScroller.h"

#include <gtest/gtest.h>
#include <QScrollBar>
#include <QWidget>

#include <vector>

namespace kinvela {
namespace {

// Remembers each scroll instead of moving pixels.
class RecordingScroller : public MarginScroller {
 public:
  using MarginScroller::MarginScroller;
  struct Scroll {
    int dx, dy;
    QRect area;
  };
  std::vector<Scroll> scrolls;

 protected:
  void scrollArea(int dx, int dy, const QRect& area) override { scrolls.push_back({dx, dy, area}); }
};

class MarginScrollerTest : public testing::Test {
 protected:
  MarginScrollerTest() : scroller(window, 20) {
    window.resize(300, 200);
    window.show();
    scroller.setUnits(1, 10);
    scroller.setRange(0, 12);
    scroller.setSteps(1, 1, 1, 5);
  }
  // Declared before scroller because members are built in this order and the scroller's
  // constructor takes the window.
  QWidget window;
  RecordingScroller scroller;
};

TEST_F(MarginScrollerTest, LineAndPageStepsScrollAllButTheBottomStrip) {
  scroller.verticalScroll(MarginScroller::Request::lineDown);
  EXPECT_EQ(scroller.yPos(), 1);
  ASSERT_EQ(scroller.scrolls.size(), 1u);
  // One line is one unit of 10 pixels, and moving down shifts the content up, hence -10. The page
  // step of 5 below gives -50, and position 6 puts the origin at 60.
  EXPECT_EQ(scroller.scrolls[0].dy, -10);
  const QRect area = scroller.scrolls[0].area;
  EXPECT_EQ(area.top(), 0);
  EXPECT_LE(area.bottom(), 200 - 20 - 1);  // the status bar's 20 pixels stay
  scroller.verticalScroll(MarginScroller::Request::pageDown);
  EXPECT_EQ(scroller.yPos(), 6);
  EXPECT_EQ(scroller.scrolls[1].dy, -50);
  EXPECT_EQ(scroller.origin(), QPoint(0, 60));
  EXPECT_EQ(scroller.verticalBar().value(), 6);
}

TEST_F(MarginScrollerTest, ThePositionStaysInItsRange) {
  scroller.verticalScroll(MarginScroller::Request::lineUp);
  EXPECT_EQ(scroller.yPos(), 0);
  EXPECT_TRUE(scroller.scrolls.empty());
  // 40 is cut to the range's end, 12, and recorded as one scroll. The page step after it changes
  // nothing, so the count stays 1.
  scroller.verticalScroll(MarginScroller::Request::thumbTrack, 40);
  EXPECT_EQ(scroller.yPos(), 12);
  scroller.verticalScroll(MarginScroller::Request::pageDown);
  EXPECT_EQ(scroller.yPos(), 12);
  EXPECT_EQ(scroller.scrolls.size(), 1u);
}

TEST_F(MarginScrollerTest, ThumbPositionAndEndOfScrollOnlyBringTheBarsUpToDate) {
  scroller.verticalScroll(MarginScroller::Request::thumbTrack, 4);
  // Moves the bar alone, so that the next two requests have a difference to undo: the position
  // stays 4 and the bar returns from 9 to 4.
  scroller.verticalBar().setValue(9);
  scroller.verticalScroll(MarginScroller::Request::thumbPosition, 9);
  scroller.verticalScroll(MarginScroller::Request::endScroll);
  EXPECT_EQ(scroller.yPos(), 4);
  EXPECT_EQ(scroller.verticalBar().value(), 4);
  EXPECT_EQ(scroller.scrolls.size(), 1u);
}

TEST_F(MarginScrollerTest, TheScrollBarDrivesTheScroller) {
  scroller.verticalBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(scroller.yPos(), 1);
  scroller.verticalBar().triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(scroller.yPos(), 12);
  EXPECT_LE(scroller.verticalBar().geometry().bottom(), 200 - 20 - 1);
}

}  // namespace
}  // namespace kinvela
