/*
 * Tests that choosing a font converts between the printer units in which the caller keeps its font
 * and the screen units the font dialog works in. Most cases pass a font through chooseFont with
 * scripted dialogs, then check the font that comes back and, where an answer is scripted, the font
 * the dialog started on. The last test calls the two conversions directly with fixed scales, so
 * its numbers do not depend on a printer.
 */
#include "gui/shell/FontChooser.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>

#include <cstdlib>
#include <string>

#include "GuiTestSupport.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/Printer.h"

namespace kinvela {
namespace {

class FontChooserTest : public testing::Test {
 protected:
  Printer printer{QDir::temp().filePath(QStringLiteral("kinvela-font-test.pdf")),
                  Printer::Destination::pdfFile};
  test::ScriptedDialogs dialogs;
};

class FontChooserCancelTest : public FontChooserTest, public testing::WithParamInterface<int> {};

// No answer is scripted, but the height may still come back rounded. At a scale of 3.2, -50
// becomes -16 and returns as -51.
TEST_P(FontChooserCancelTest, GivesBackTheFontWithinOneUnit) {
  const int height = GetParam();
  LogFont font = makeFont("Arial", height, 400);
  const LogFont before = font;
  chooseFont(nullptr, font, printer, dialogs);
  EXPECT_LE(std::abs(font.height - height), 1);
  // Puts the height back so that the comparison checks the remaining fields exactly.
  font.height = before.height;
  EXPECT_EQ(font, before);
}

INSTANTIATE_TEST_SUITE_P(Heights, FontChooserCancelTest,
                         testing::Values(-42, -41, -50, -33, -100, -13),
                         [](const auto& info) { return "Minus" + std::to_string(-info.param); });

TEST_F(FontChooserTest, TheChooserSeesScreenSizesAndItsChoiceComesBackInPrinterUnits) {
  LogFont font = makeFont("Arial", -42, 400);  // 10 points at 300 dpi
  QFont chosen(QStringLiteral("Liberation Serif"));
  chosen.setPointSizeF(12);
  chosen.setBold(true);
  dialogs.fontAnswer = chosen;
  chooseFont(nullptr, font, printer, dialogs);
  ASSERT_TRUE(dialogs.fontStart.has_value());
  EXPECT_NEAR(dialogs.fontStart->pointSizeF(), 10, 0.5);
  EXPECT_EQ(font.faceName, "Liberation Serif");
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.height,
            -std::lround(16 * printer.printerScale()));  // 12 points on a 96 dpi screen
}

// Arial is not installed; the chooser must still open on the font the printout shows, and
// confirming it unchanged must keep the profile's face name.
TEST_F(FontChooserTest, OpensOnTheInstalledFamilyOfTheFaceAndKeepsTheFaceWhenConfirmed) {
  LogFont font = makeFont("Arial", -42, 400);
  // QFontInfo names the family really used in Arial's place; answering with it counts as leaving
  // the face alone.
  QFont same(QFontInfo(toQFont(font)).family());
  same.setPointSizeF(12);
  dialogs.fontAnswer = same;
  chooseFont(nullptr, font, printer, dialogs);
  ASSERT_TRUE(dialogs.fontStart.has_value());
  EXPECT_TRUE(QFontDatabase::families().contains(dialogs.fontStart->family()))
      << dialogs.fontStart->family().toStdString();
  EXPECT_FALSE(dialogs.fontStart->italic());
  EXPECT_EQ(font.faceName, "Arial");
  EXPECT_EQ(font.height, -std::lround(16 * printer.printerScale()));
}

TEST(ChooserUnitsTest, ConvertToTheNearestWholeNumber) {
  LogFont font = makeFont("Arial", -42, 400);
  // -42 / 3.2 is -13.125, giving -13; -13 * 3.2 is -41.6, giving -42 again.
  EXPECT_EQ(toChooserUnits(font, 3.2).height, -13);
  EXPECT_EQ(fromChooserUnits(toChooserUnits(font, 3.2), 3.2).height, -42);
  font.height = -5;
  EXPECT_EQ(toChooserUnits(font, 2.0).height, -3);  // halves away from zero
}

}  // namespace
}  // namespace kinvela
