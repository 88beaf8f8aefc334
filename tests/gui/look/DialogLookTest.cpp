/*
 * Tests how the raised, sunken and etched dialog look is drawn and how its controls are placed.
 * Most tests draw on a RecordingSurface and compare the recorded operations, which strokes()
 * reduces to kind, place and colour in drawing order. One test draws through PainterSurface into a
 * QImage instead, because only real pixels show which edge owns a corner. The last one builds a
 * Dialog3D and looks its controls up by id, place and order.
 */
#include "gui/look/DialogLook.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <vector>

#include "core/draw/RecordingSurface.h"
#include "gui/look/Check3D.h"
#include "gui/look/ControlHost.h"
#include "gui/look/Dialog3D.h"
#include "gui/look/Static3D.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela {
namespace {

using Kind = DrawOp::Kind;

// A line, a filled rectangle or an outline, in its colour.
struct Stroke {
  Kind kind;
  Rect where;  // a line's ends as (x1, y1, x2, y2)
  Rgb colour;

  // All three members take part, so a line drawn from its other end counts as a different stroke,
  // although it joins the same two points.
  bool operator==(const Stroke&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and calls it when a comparison fails. The int
// casts make the colour channels print as numbers even if their type is a character type.
void PrintTo(const Stroke& s, std::ostream* os) {
  *os << "{" << static_cast<int>(s.kind) << " " << s.where.left << "," << s.where.top << ","
      << s.where.right << "," << s.where.bottom << " rgb " << int(s.colour.red) << ","
      << int(s.colour.green) << "," << int(s.colour.blue) << "}";
}

// Keeps the drawing order, since a later stroke covers an earlier one where they meet. Lines and
// outlines report the pen's colour and fills the brush's, so an outline's brush is not compared.
std::vector<Stroke> strokes(const RecordingSurface& surface) {
  std::vector<Stroke> result;
  for (const DrawOp& op : surface.ops()) {
    switch (op.kind) {
      case Kind::line:
        result.push_back({op.kind,
                          {op.points[0].x, op.points[0].y, op.points[1].x, op.points[1].y},
                          op.pen.colour});
        break;
      case Kind::fillRect:
        result.push_back({op.kind, op.rect, op.brush.colour});
        break;
      case Kind::rectangle:
        result.push_back({op.kind, op.rect, op.pen.colour});
        break;
      // Text and other operations are dropped, so the expected lists hold edges and fills alone;
      // tests that care about text ask the surface itself.
      default:
        break;
    }
  }
  return result;
}

struct FrameCase {
  // Ends the generated test's name, so it must be unique among the cases and hold only letters,
  // digits or underscores.
  const char* name;
  // Handed to drawFrame unchanged: one of the kFrame values or, in one case, an ordinary positive
  // control id.
  int kind;
  std::vector<Stroke> expected;  // inside the client rectangle (0, 0, 40, 20)
};

// Shows a failing case by its name rather than as a dump of its bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameKindTest : public testing::TestWithParam<FrameCase> {};

// The strokes must match in number, order, place and colour, so an extra or reordered edge fails
// as well as a missing one.
TEST_P(FrameKindTest, DrawsItsEdges) {
  RecordingSurface surface;  // "ABC" is 16 high in its default font
  drawFrame(surface, {0, 0, 40, 20}, GetParam().kind);
  EXPECT_EQ(strokes(surface), GetParam().expected);
}

constexpr Rgb kWhiteRgb = kWhite;
// The four lines form one path from the bottom left: up, right, down and back. In a 40 by 20
// client the last column is 39 and the last row 19. As a line leaves out its end point, each
// corner takes the colour of the line that starts there, so (39, 0) is white although the black
// top line runs towards it.
const std::vector<Stroke> kSunken = {{Kind::line, {0, 19, 0, 0}, kBlack},
                                     {Kind::line, {0, 0, 39, 0}, kBlack},
                                     {Kind::line, {39, 0, 39, 19}, kWhiteRgb},
                                     {Kind::line, {39, 19, 0, 19}, kWhiteRgb}};

// The places follow from the 40 by 20 client. Etched is a white outline moved in by one, with grey
// lines in columns 0 and 38 and rows 0 and 18. A group box lowers the top by half the 16 high
// font, so grey runs in row 8 and white starts in row 9. The red and black boxes are fills two
// units thick, such as rows 18 and 19 at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameKindTest,
    testing::Values(FrameCase{"Sunken", kFrameSunken, kSunken},
                    FrameCase{"PositiveIdIsSunken", 101, kSunken},
                    FrameCase{"Raised",
                              kFrameRaised,
                              {{Kind::line, {0, 19, 0, 0}, kWhiteRgb},
                               {Kind::line, {0, 0, 39, 0}, kWhiteRgb},
                               {Kind::line, {39, 0, 39, 19}, kBlack},
                               {Kind::line, {39, 19, 0, 19}, kBlack}}},
                    FrameCase{"Etched",
                              kFrameEtched,
                              {{Kind::rectangle, {1, 1, 40, 20}, kWhiteRgb},
                               {Kind::line, {38, 2, 38, 18}, kGrey},
                               {Kind::line, {38, 18, 0, 18}, kGrey},
                               {Kind::line, {0, 18, 0, 0}, kGrey},
                               {Kind::line, {0, 0, 39, 0}, kGrey}}},
                    FrameCase{"GroupBoxTopSinksToTheTextsMiddle",
                              kFrameGroup,
                              {{Kind::rectangle, {1, 9, 40, 20}, kWhiteRgb},
                               {Kind::line, {38, 10, 38, 18}, kGrey},
                               {Kind::line, {38, 18, 0, 18}, kGrey},
                               {Kind::line, {0, 18, 0, 8}, kGrey},
                               {Kind::line, {0, 8, 39, 8}, kGrey}}},
                    FrameCase{"RedBox",
                              kFrameRedBox,
                              {{Kind::fillRect, {0, 0, 40, 2}, kRed},
                               {Kind::fillRect, {0, 18, 40, 20}, kRed},
                               {Kind::fillRect, {0, 0, 2, 20}, kRed},
                               {Kind::fillRect, {38, 0, 40, 20}, kRed}}},
                    FrameCase{
                        "RedLeftLine", kFrameRedLeft, {{Kind::fillRect, {0, 0, 2, 20}, kRed}}},
                    FrameCase{"RedTopLine", kFrameRedTop, {{Kind::fillRect, {0, 0, 40, 2}, kRed}}},
                    FrameCase{"BlackBox",
                              kFrameBlackBox,
                              {{Kind::fillRect, {0, 0, 40, 2}, kBlack},
                               {Kind::fillRect, {0, 18, 40, 20}, kBlack},
                               {Kind::fillRect, {0, 0, 2, 20}, kBlack},
                               {Kind::fillRect, {38, 0, 40, 20}, kBlack}}},
                    FrameCase{"Nothing", kFrameNone, {}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(DrawFrameTest, SunkenCornersOnScreenBelongToTheEdgeDrawnLast) {
  QImage image(20, 10, QImage::Format_RGB32);
  // The grey differs from both edge colours, so an untouched pixel can be told from a painted one.
  image.fill(QColor(192, 192, 192));
  {
    // The painter lives in a block of its own so that it has finished with the image before the
    // pixels are read.
    QPainter painter(&image);
    PainterSurface surface(painter);
    drawFrame(surface, {0, 0, 20, 10}, kFrameSunken);
  }
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(19, 0), QColor(Qt::white));  // the top edge stops short of it
  EXPECT_EQ(image.pixelColor(0, 9), QColor(Qt::black));   // the bottom edge stops short of it
  EXPECT_EQ(image.pixelColor(19, 9), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(192, 192, 192));
}

TEST(PaintControl3DTest, AStaticWithIdMinusOneAndStyle0IsAGreyLabel) {
  RecordingSurface surface;
  // As a signed 16-bit number 65535 is -1, which the subtraction spells out: 65535 - 65536 = -1.
  paintControl3D(surface, {0, 0, 100, 20},
                 {ControlClass::staticText, 65535 - 65536, kStaticLeft, "&Name :"});
  const auto& ops = surface.ops();
  // The background fill must come first, or it would cover the label.
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, Kind::fillRect);
  EXPECT_EQ(ops[0].brush.colour, kLightGrey);
  EXPECT_EQ(ops[1].kind, Kind::textInRect);
  EXPECT_EQ(ops[1].text, "&Name :");
  EXPECT_EQ(ops[1].format, kTextLeft | kTextVerticalCentre | kTextSingleLine | kTextShowMnemonic);
  EXPECT_EQ(ops[1].backgroundMode, BackgroundMode::transparent);
}

TEST(PaintControl3DTest, AStaticWithStyle8AndId65527IsAnEtchedFrame) {
  RecordingSurface surface;
  // The id works out as 65527 - 65536 = -9, and with this style the control's text must not be
  // drawn.
  paintControl3D(surface, {0, 0, 40, 20},
                 {ControlClass::staticText, 65527 - 65536, kStaticFilledFrame, "ignored"});
  auto drawn = strokes(surface);
  // One background fill plus the etched frame's outline and four lines make six strokes.
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[0], (Stroke{Kind::fillRect, {0, 0, 40, 20}, kLightGrey}));
  EXPECT_EQ(drawn[1], (Stroke{Kind::rectangle, {1, 1, 40, 20}, kWhite}));
  EXPECT_TRUE(surface.opsOf(Kind::textInRect).empty());
}

TEST(PaintControl3DTest, AStaticWiderThanItsControlWraps) {
  RecordingSurface surface;
  paintControl3D(surface, {0, 0, 50, 40},
                 {ControlClass::staticText, -1, kStaticCentre, "a long label"});
  const auto texts = surface.opsOf(Kind::textInRect);
  ASSERT_EQ(texts.size(), 1u);
  // The flags are tested one by one here, so other format flags may be set without failing the
  // test.
  EXPECT_TRUE(texts[0].format & kTextWordBreak);
  EXPECT_TRUE(texts[0].format & kTextCentre);
}

TEST(PaintControl3DTest, EditsAndGroupBoxes) {
  RecordingSurface edit;
  paintControl3D(edit, {0, 0, 80, 20}, {ControlClass::edit, 100, kStaticRight, "1955"});
  auto drawn = strokes(edit);
  // One stroke comes before the sunken frame's four lines, so the line up the left side is
  // drawn[1].
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[1], (Stroke{Kind::line, {0, 19, 0, 0}, kBlack}));
  const auto editText = edit.opsOf(Kind::textInRect);
  ASSERT_EQ(editText.size(), 1u);
  // The text keeps 3 units clear of the frame on both sides: 0 + 3 = 3 and 80 - 3 = 77. It keeps
  // the full height, within which it is centred.
  EXPECT_EQ(editText[0].rect, (Rect{3, 0, 77, 20}));
  // The whole format is compared, so the mnemonic flag a static has must be absent: an ampersand
  // in an edit is part of its contents.
  EXPECT_EQ(editText[0].format, kTextRight | kTextVerticalCentre | kTextSingleLine);

  RecordingSurface group;
  paintControl3D(group, {0, 0, 80, 40}, {ControlClass::button, kFrameGroup, 0, " Destination "});
  const auto groupText = group.opsOf(Kind::textInRect);
  ASSERT_EQ(groupText.size(), 1u);
  EXPECT_EQ(groupText[0].rect.left, 5);
  EXPECT_EQ(groupText[0].rect.top, 0);
  // The caption starts in row 0 while the frame's top edge runs at half the font's height, so it
  // needs an opaque background to keep that line out of its letters.
  EXPECT_EQ(groupText[0].backgroundMode, BackgroundMode::opaque);
  EXPECT_EQ(groupText[0].backgroundColour, kButtonFace);

  RecordingSurface button;
  paintControl3D(button, {0, 0, 80, 40}, {ControlClass::button, 1, 0, "OK"});
  EXPECT_TRUE(button.ops().empty());  // buttons with other ids paint themselves
}

TEST(ControlHostTest, ControlsAreFoundByIdAndPlacedInDialogUnits) {
  Dialog3D dialog(nullptr, QStringLiteral("TEST"), QStringLiteral("Test"), QSize(100, 50));
  // By the Windows rule, 4 horizontal units are an average character's width and 8 vertical units
  // are the font's height, so this rectangle measures the dialog's own font.
  const QRect unit = dialog.fromDialogUnits(QRect(0, 0, 4, 8));
  EXPECT_GT(unit.width(), 3);
  EXPECT_EQ(unit.height(), QFontMetrics(dialog.font()).height());
  auto* label = dialog.addStatic(-1, QStringLiteral("&Name"), QRect(4, 8, 40, 8));
  auto* check = dialog.addCheck(150, QStringLiteral("&Male"), QRect(4, 20, 40, 10));
  EXPECT_EQ(dialog.control(150), check);
  EXPECT_EQ(dialog.control<Check3D>(150), check);
  EXPECT_EQ(check->objectName(), QStringLiteral("id150"));
  EXPECT_EQ(controlId(*label), -1);
  EXPECT_EQ(label->geometry(), dialog.fromDialogUnits(QRect(4, 8, 40, 8)));
  // An id that no control has gives null rather than some other control.
  EXPECT_EQ(dialog.control(151), nullptr);
  // The order is that in which the controls were added, and the label with id -1 is listed too.
  EXPECT_EQ(dialog.controlsInOrder(), (std::vector<QWidget*>{label, check}));
}

}  // namespace
}  // namespace kinvela
