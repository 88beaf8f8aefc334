/*
 * Checks how a status bar places its cells, follows the bottom edge of its owner and draws itself.
 * The first three tests hand it a RecordingSurface to measure with, so positions are fixed numbers
 * that don't depend on the screen's font. Painting goes to a second recording surface, whose
 * operations are read back in drawing order. The last test passes no measuring surface and takes a
 * screenshot.
 */
#include "gui/shell/StatusBar.h"

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "core/draw/RecordingSurface.h"

namespace kinvela {
namespace {

TEST(StatusBarTest, CellsOfWidths40And60SitAt10To62And76To148) {
  QWidget owner;
  owner.resize(400, 200);
  RecordingSurface measuring;  // 10 units a character
  StatusBar bar(&owner, &measuring);
  bar.addCell("abcd");
  bar.addCell("abcdef");
  ASSERT_EQ(bar.cells().size(), 2u);
  // A cell is its text plus 12 units, and 14 units separate cells: 10 + 40 + 12 = 62, 62 + 14 =
  // 76, 76 + 60 + 12 = 148, and the next cell would start at 148 + 14 = 162.
  EXPECT_EQ(bar.cells()[0].left, 10);
  EXPECT_EQ(bar.cells()[0].right, 62);
  EXPECT_EQ(bar.cells()[1].left, 76);
  EXPECT_EQ(bar.cells()[1].right, 148);
  EXPECT_EQ(bar.nextX(), 162);
  bar.clear();
  EXPECT_EQ(bar.nextX(), 10);
  EXPECT_TRUE(bar.cells().empty());
}

TEST(StatusBarTest, KeepsToTheBottomOfItsOwner) {
  QWidget owner;
  owner.resize(400, 200);
  RecordingSurface measuring;
  StatusBar bar(&owner, &measuring);
  owner.show();
  EXPECT_EQ(bar.barHeight(), 12 + 8);  // "G" in the stock font, plus 8
  EXPECT_EQ(bar.geometry(), QRect(0, 180, 400, 20));
  // The bar must move at once, as no events are processed before the check: 150 - 20 = 130.
  owner.resize(300, 150);
  EXPECT_EQ(bar.geometry(), QRect(0, 130, 300, 20));
}

TEST(StatusBarTest, PaintsTheStripAndASunkenFramePerCell) {
  RecordingSurface measuring;
  StatusBar bar(nullptr, &measuring);
  bar.addCell("abcd");
  RecordingSurface surface;
  bar.paint(surface, 300);
  const auto lines = surface.opsOf(DrawOp::Kind::line);
  // One line along the top, four edges of the strip, four of the cell's frame; the cell's lines
  // therefore start at index 5.
  ASSERT_EQ(lines.size(), 1u + 4u + 4u);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, 0}, {300, 0}}));  // the line along the top
  EXPECT_EQ(lines[1].pen.colour, kWhite);                              // the raised strip below it
  EXPECT_EQ(lines[1].points, (std::vector<Point>{{0, 19}, {0, 1}}));
  EXPECT_EQ(lines[5].points,
            (std::vector<Point>{{10, 17}, {10, 3}}));  // the cell's sunken left edge
  EXPECT_EQ(lines[5].pen.colour, kBlack);
  const auto texts = surface.opsOf(DrawOp::Kind::textInRect);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rect, (Rect{10, 3, 62, 18}));
  EXPECT_EQ(texts[0].format & (kTextCentre | kTextTop), kTextCentre);
  EXPECT_EQ(texts[0].backgroundMode, BackgroundMode::transparent);
}

TEST(StatusBarTest, OnAWindow) {
  QWidget owner;
  owner.resize(420, 120);
  StatusBar bar(&owner);
  bar.addCell("Page 1 of 3");
  bar.addCell("Zoom 100 %");
  bar.addCell("Descendant tree of S\xF8ren Hansen");
  owner.show();
  EXPECT_GT(bar.barHeight(), 8);
  test::saveScreenshot(owner, QStringLiteral("StatusBar"));
}

}  // namespace
}  // namespace kinvela
