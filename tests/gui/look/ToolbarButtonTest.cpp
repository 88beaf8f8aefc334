/*
 * Checks which part of its bitmap a toolbar button draws in each state, then clicks a real button
 * in a row of eight.
 */
#include "gui/look/ToolbarButton.h"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QTest>

#include "GuiTestSupport.h"
#include "core/draw/RecordingSurface.h"

namespace kinvela {
namespace {

TEST(ToolbarButtonTest, ReleasedShowsTheUpperHalfAndPushedTheLowerHalf) {
  RecordingSurface released;
  drawToolbarButton(released, "TOOL3", false, {0, 0, 60, 28});
  RecordingSurface pushed;
  drawToolbarButton(pushed, "TOOL3", true, {0, 0, 60, 28});
  ASSERT_EQ(released.ops().size(), 1u);
  EXPECT_EQ(released.ops()[0].text, "TOOL3");
  // The bitmap holds two pictures of 28 rows, one above the other: rows 0 to 27 for released and
  // 28 to 55 for pushed. Only the source moves; the target stays the same.
  EXPECT_EQ(released.ops()[0].source, (Rect{0, 0, 60, 28}));
  EXPECT_EQ(released.ops()[0].rect, (Rect{0, 0, 60, 28}));
  ASSERT_EQ(pushed.ops().size(), 1u);
  EXPECT_EQ(pushed.ops()[0].source, (Rect{0, 28, 60, 56}));
}

TEST(ToolbarButtonTest, TheRowOfEightButtons) {
  QWidget row;
  row.resize(8 * ToolbarButton::kWidth, ToolbarButton::kHeight);
  std::vector<ToolbarButton*> buttons;
  for (int i = 1; i <= 8; ++i) {
    auto* button = new ToolbarButton("TOOL" + std::to_string(i), &row);
    button->move((i - 1) * ToolbarButton::kWidth, 0);
    buttons.push_back(button);
  }
  row.show();
  int clicks = 0;
  QObject::connect(buttons[2], &QAbstractButton::clicked, [&] { ++clicks; });
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // Holds the fifth button down without a click, so that the picture shows both states side by
  // side.
  buttons[4]->setDown(true);
  test::saveScreenshot(row, QStringLiteral("Toolbar-fifthPushed"));
}

}  // namespace
}  // namespace kinvela
