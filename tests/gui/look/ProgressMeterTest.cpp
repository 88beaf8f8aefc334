/*
 * Tests the progress meter by painting it on a RecordingSurface and reading back the bar, the
 * percentage and the outline. A value given to show() is kept by the meter, so a later paint draws
 * the same state again.
 */
#include "gui/look/ProgressMeter.h"

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "core/draw/RecordingSurface.h"

namespace kinvela {
namespace {

// The bar's right edge and the text the meter shows after show(value).
struct Shown {
  int barRight;
  std::string text;
};

// Paints on a new surface each time, so nothing from an earlier value is found. The last fill is
// taken as the bar and the last text as the percentage; without a fill the edge is reported as 0.
Shown paintAfter(ProgressMeter& meter, std::int32_t value) {
  meter.show(value);
  RecordingSurface surface;
  meter.paint(surface);
  const auto fills = surface.opsOf(DrawOp::Kind::fillRect);
  const auto texts = surface.opsOf(DrawOp::Kind::text);
  return {fills.empty() ? 0 : fills.back().rect.right, texts.empty() ? "" : texts.back().text};
}

TEST(ProgressMeterTest, TheTotalFillsTheBarTo371AndShows100Percent) {
  ProgressMeter meter(nullptr, QStringLiteral("Importing..."));
  meter.setTotal(1234);
  const Shown done = paintAfter(meter, 1234);
  // The full bar runs from 31 to 371, which is 340 units.
  EXPECT_EQ(done.barRight, 371);
  EXPECT_EQ(done.text, "  100 %");

  RecordingSurface surface;
  meter.paint(surface);
  const auto outline = surface.opsOf(DrawOp::Kind::rectangle);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].rect, (Rect{30, 25, 370, 45}));
  const auto bar = surface.opsOf(DrawOp::Kind::fillRect);
  EXPECT_EQ(bar[0].rect, (Rect{31, 26, 371, 44}));
  EXPECT_EQ(bar[0].brush, paletteBrush(13));
  const auto text = surface.opsOf(DrawOp::Kind::text);
  EXPECT_EQ(text[0].points[0], (Point{180, 5}));
  EXPECT_EQ(text[0].backgroundColour, paletteColour(7));
  EXPECT_EQ(text[0].backgroundMode, BackgroundMode::opaque);
  test::saveScreenshot(meter, QStringLiteral("ProgressMeter-done"));
}

TEST(ProgressMeterTest, PartsOfTheTotalAndValuesOutsideIt) {
  ProgressMeter meter(nullptr, QStringLiteral("Importing..."));
  meter.setTotal(200);
  const Shown half = paintAfter(meter, 100);
  // Half of 340 is 170, and 31 + 170 = 201.
  EXPECT_EQ(half.barRight, 201);
  EXPECT_EQ(half.text, "   50 %");
  test::saveScreenshot(meter, QStringLiteral("ProgressMeter-half"));
  // The number is padded to five places, so the text keeps its length from 0 to 100 %.
  EXPECT_EQ(paintAfter(meter, 0).text, "    0 %");
  // Values past the total stop at the full bar, and negative ones at its left edge, 31.
  EXPECT_EQ(paintAfter(meter, 500).barRight, 371);
  EXPECT_EQ(paintAfter(meter, -5).barRight, 31);

  // With a total of 0 there is nothing left to do, so the meter counts as finished.
  meter.setTotal(0);
  EXPECT_EQ(paintAfter(meter, 0).text, "  100 %");
}

TEST(ProgressMeterTest, TheWindowSitsWhereItShould) {
  ProgressMeter meter(nullptr, QStringLiteral("Importing..."));
  // The constructor has already shown the window; no call to show() is needed.
  EXPECT_TRUE(meter.isVisible());
  EXPECT_EQ(meter.size(), QSize(405, 90));
  EXPECT_EQ(meter.windowTitle(), QStringLiteral("Importing..."));
}

}  // namespace
}  // namespace kinvela
