/*
 * Drives a surface that keeps its drawing calls in a list, and checks its text measuring, its clip
 * box and the brushes and fonts used with it. Setters change a current state, and a drawing call
 * stores that state with its entry, so the order of setters and drawing calls decides what the
 * list holds. Text sizes come from fixed metrics, so the expected numbers depend on no installed
 * font.
 */
#include "core/draw/RecordingSurface.h"

#include <gtest/gtest.h>

namespace kinvela {
namespace {

TEST(RecordingSurfaceTest, MeasuresWithFixedMetrics) {
  RecordingSurface surface;
  EXPECT_EQ(surface.textExtent("Smith"), (Size{50, 16}));
  surface.setFont(makeFont("Arial", -42, 400));
  // The width stays 5 x 10 whatever the font. Only the height follows it, and its sign is dropped,
  // so -42 gives 42.
  EXPECT_EQ(surface.textExtent("Smith"), (Size{50, 42}));
  EXPECT_EQ(surface.fontMetrics().height, 42);
  surface.setFont(makeFont("Arial", 30, 700));
  EXPECT_EQ(surface.textExtent("").height, 30);
}

TEST(RecordingSurfaceTest, RecordsEachCallWithTheStateItWasDrawnIn) {
  RecordingSurface surface;
  surface.setPen({kNavy, 2, PenStyle::dot});
  surface.line({1, 2}, {30, 2});
  surface.setBrush(patternBrush(3));
  surface.rectangle({0, 0, 10, 10});
  surface.setTextColour(kRed);
  surface.setBackgroundMode(BackgroundMode::transparent);
  surface.drawText(Point{5, 6}, "Ann");

  const auto& ops = surface.ops();
  // The setters add no entry, so seven calls leave three.
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::line);
  EXPECT_EQ(ops[0].points, (std::vector<Point>{{1, 2}, {30, 2}}));
  EXPECT_EQ(ops[0].pen, (Pen{kNavy, 2, PenStyle::dot}));
  EXPECT_EQ(ops[1].brush.pattern, 3);
  EXPECT_EQ(ops[2].text, "Ann");
  EXPECT_EQ(ops[2].textColour, kRed);
  EXPECT_EQ(ops[2].backgroundMode, BackgroundMode::transparent);
  EXPECT_EQ(surface.position(), (Point{30, 2}));
}

TEST(RecordingSurfaceTest, WrappedTextReportsTheHeightOfItsLines) {
  RecordingSurface surface;
  // "one two" is 7 x 10 = 70 wide and may fill the rectangle exactly, which leaves "three" for a
  // second line: 2 x 16 = 32.
  EXPECT_EQ(surface.drawText(Rect{0, 0, 70, 100}, "one two three", kTextWordBreak), 32);
  EXPECT_EQ(surface.drawText(Rect{0, 0, 70, 100}, "one two three", kTextSingleLine), 16);
}

TEST(RecordingSurfaceTest, ClipBoxIsTheWholeAreaUntilAClipIsSet) {
  RecordingSurface surface({800, 600, 200, 150, 96, 96});
  EXPECT_EQ(surface.clipBox(), (Rect{0, 0, 800, 600}));
  surface.setClip({10, 20, 30, 40});
  EXPECT_EQ(surface.clipBox(), (Rect{10, 20, 30, 40}));
  surface.clearClip();
  EXPECT_EQ(surface.clipBox(), (Rect{0, 0, 800, 600}));
}

TEST(BrushTest, PatternBrushTakesTheLowByteAndOnlyIndexes1To24) {
  EXPECT_EQ(patternBrush(1).pattern, 1);
  EXPECT_EQ(patternBrush(24).kind, BrushKind::pattern);
  // The high byte goes before the range check: 0x0105 becomes 5, where 261 would have been hollow.
  EXPECT_EQ(patternBrush(0x0105).pattern, 5);
  EXPECT_EQ(patternBrush(0).kind, BrushKind::hollow);
  EXPECT_EQ(patternBrush(25).kind, BrushKind::hollow);
  EXPECT_EQ(paletteBrush(13), Brush::solid(kRed));
  EXPECT_EQ(paletteBrush(7).colour, kLightGrey);
  EXPECT_EQ(paletteBrush(12).colour, kGrey);
}

TEST(MakeFontTest, KeepsTheTemplatesOtherFields) {
  const LogFont font = makeFont("Arial", -10, 700);
  EXPECT_EQ(font.faceName, "Arial");
  EXPECT_EQ(font.height, -10);
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.width, 0);
  EXPECT_EQ(font.italic, 0);
  EXPECT_EQ(font.pitchAndFamily, 0);
}

}  // namespace
}  // namespace kinvela
