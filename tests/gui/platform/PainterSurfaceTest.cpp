/*
 * Tests how drawing calls and logical fonts, brushes and bitmaps come out in Qt. The drawing tests
 * paint into a small white image through a PainterSurface and then read single pixels. A surface
 * made from the image alone, without a painter, is used for measuring. The remaining tests convert
 * fonts and brushes directly and check that the program's bitmaps load at their sizes.
 */
#include "gui/platform/PainterSurface.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "gui/platform/Drawing.h"
#include "gui/platform/Resources.h"

namespace kinvela {
namespace {

// A white 300 dpi image to draw on, so that pixel sizes behave as on a printer page.
QImage whitePage(int width = 40, int height = 20) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Qt counts dots per metre: 300 / 0.0254 is about 11811.
  image.setDotsPerMeterX(11811);
  image.setDotsPerMeterY(11811);
  return image;
}

bool isBlack(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == QColor(Qt::black);
}
bool isWhite(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == QColor(Qt::white);
}

TEST(PainterSurfaceTest, LinesLeaveOutTheirEndPoint) {
  QImage image = whitePage();
  {
    // The painter ends with this block, before the pixels are read; the later tests do the same.
    QPainter painter(&image);
    PainterSurface surface(painter);
    surface.line({2, 3}, {10, 3});
    surface.line({20, 2}, {20, 12});
  }
  EXPECT_TRUE(isBlack(image, 2, 3));
  // The line from 2 to 10 covers columns 2 to 9.
  EXPECT_TRUE(isBlack(image, 9, 3));
  EXPECT_TRUE(isWhite(image, 10, 3));
  EXPECT_TRUE(isBlack(image, 20, 11));
  EXPECT_TRUE(isWhite(image, 20, 12));
}

TEST(PainterSurfaceTest, FillLeavesOutTheRightAndBottomEdges) {
  QImage image = whitePage();
  {
    QPainter painter(&image);
    PainterSurface surface(painter);
    surface.fillRect({5, 5, 10, 8}, paletteBrush(0));
  }
  // The rectangle from (5, 5) to (10, 8) covers columns 5 to 9 and rows 5 to 7, so neighbouring
  // rectangles can share an edge without overlapping.
  EXPECT_TRUE(isBlack(image, 5, 5));
  EXPECT_TRUE(isBlack(image, 9, 7));
  EXPECT_TRUE(isWhite(image, 10, 7));
  EXPECT_TRUE(isWhite(image, 9, 8));
}

TEST(PainterSurfaceTest, FontHeightsArePixelsOfTheDevice) {
  const QImage page = whitePage();
  PainterSurface surface(&page);
  surface.setFont(makeFont("Arial", -42, 400));
  const Size big = surface.textExtent("Smith");
  surface.setFont(makeFont("Arial", -14, 400));
  const Size small = surface.textExtent("Smith");
  // A negative height is that of the characters without the space above them, so the whole line is
  // at least 42 high and a little more.
  EXPECT_GE(big.height, 42);
  EXPECT_LE(big.height, 52);
  // 42 is three times 14, so the widths should be in the same ratio; the 4 pixels allow for
  // rounding.
  EXPECT_NEAR(big.width, 3 * small.width, 4);
  EXPECT_EQ(surface.deviceCaps().pixelsPerInchY, 300);

  // A positive height is the whole cell.
  surface.setFont(makeFont("Arial", 40, 400));
  EXPECT_NEAR(surface.fontMetrics().height, 40, 1);
}

TEST(PainterSurfaceTest, MeasuringSurfaceDrawsNothingAndStillMeasures) {
  const QImage page = whitePage();
  PainterSurface surface(&page);
  // Drawing calls are accepted without a painter and have no effect; the page is const as well.
  surface.rectangle({0, 0, 10, 10});
  surface.drawText(Point{1, 1}, "x");
  EXPECT_GT(surface.textWidth("Smith"), 0);
  EXPECT_EQ(surface.clipBox(), (Rect{0, 0, 40, 20}));
}

TEST(PainterSurfaceTest, OpaqueTextFillsItsBackground) {
  QImage image = whitePage(60, 30);
  {
    QPainter painter(&image);
    PainterSurface surface(painter);
    surface.setFont(makeFont("Arial", -12, 400));
    surface.setBackgroundColour(kRed);
    // Spaces have no ink, so a red pixel can only come from the background. The background mode is
    // not set, so this also checks that it starts out opaque.
    surface.drawText(Point{2, 2}, "  ");
  }
  EXPECT_EQ(image.pixelColor(3, 4), QColor(Qt::red));
}

struct TurnCase {
  int escapement;  // tenths of a degree counter-clockwise
  // One step along the writing direction in image coordinates, where y grows downwards; text
  // running up therefore has dy -1.
  int dx;          // the direction the text runs in
  int dy;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << "escapement " << c.escapement; }

class TurnedText : public ::testing::TestWithParam<TurnCase> {};

// The ink of a line of text written at the centre lies along the direction its
// escapement turns it to, starting at the point.
TEST_P(TurnedText, RunsInTheDirectionOfItsEscapement) {
  QImage image = whitePage(200, 200);
  {
    QPainter painter(&image);
    PainterSurface surface(painter);
    LogFont font = makeFont("Arial", -20, 400);
    font.escapement = static_cast<std::int16_t>(GetParam().escapement);
    surface.setFont(font);
    // Otherwise the text's background could count as ink, and only the letters should.
    surface.setBackgroundMode(BackgroundMode::transparent);
    surface.drawText(Point{100, 100}, "MMMMMM");
  }
  long along = 0;
  long inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (isWhite(image, x, y)) continue;
      ++inked;
      // The dot product is positive for a pixel ahead of the start point. With escapement 900 the
      // direction is (0, -1), so a pixel at (100, 60) gives (60 - 100) * -1 = 40.
      const int projection = (x - 100) * GetParam().dx + (y - 100) * GetParam().dy;
      if (projection > 0) ++along;
    }
  }
  ASSERT_GT(inked, 100);
  // The tenth left over allows for ink level with the start point or just behind it.
  EXPECT_GT(along, inked * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Escapements, TurnedText,
                         ::testing::Values(TurnCase{0, 1, 0}, TurnCase{900, 0, -1},
                                           TurnCase{1800, -1, 0}, TurnCase{2700, 0, 1}));

TEST(DrawingTest, LogicalFontsBecomeQtFonts) {
  LogFont bold = makeFont("Times New Roman", -20, 700);
  bold.italic = 1;
  bold.underline = 1;
  const QFont font = toQFont(bold);
  EXPECT_EQ(font.pixelSize(), 20);
  EXPECT_EQ(font.weight(), QFont::Bold);
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_FALSE(font.strikeOut());

  // The font goes back with the height of 20 pixels given beside it, and returns as -20, the sign
  // that means character height.
  const LogFont back = toLogFont(font, 20);
  EXPECT_EQ(back.height, -20);
  EXPECT_EQ(back.weight, 700);
  EXPECT_EQ(back.italic, 1);
  EXPECT_EQ(back.faceName, "Times New Roman");
}

TEST(DrawingTest, BrushesOfEveryKind) {
  EXPECT_EQ(toQBrush(paletteBrush(13)).color(), QColor(255, 0, 0));
  EXPECT_EQ(toQBrush(Brush::hatched(HatchStyle::cross, kBlack)).style(), Qt::CrossPattern);
  EXPECT_EQ(toQBrush(Brush::hatched(HatchStyle::forwardDiagonal, kBlack)).style(),
            Qt::FDiagPattern);
  // Pattern 0 means no filling at all, while a numbered pattern becomes a texture from an 8 by 8
  // bitmap.
  EXPECT_EQ(toQBrush(patternBrush(0)).style(), Qt::NoBrush);
  const QBrush pattern = toQBrush(patternBrush(24));
  EXPECT_EQ(pattern.style(), Qt::TexturePattern);
  EXPECT_EQ(pattern.textureImage().size(), QSize(8, 8));
}

TEST(ResourcesTest, EveryBitmapOfTheProgramIsThere) {
  EXPECT_EQ(resourceImage("custcbit1").size(), QSize(86, 13));
  EXPECT_EQ(resourceImage("LOGOBIT1").size(), QSize(405, 185));
  EXPECT_EQ(resourceImage("aakinvela").size(), QSize(32, 32));
  for (int i = 1; i <= 8; ++i) {
    // 56 rows are the two 28 row pictures of a toolbar button, released above pushed.
    EXPECT_EQ(resourceImage("TOOL" + std::to_string(i)).size(), QSize(60, 56)) << "TOOL" << i;
  }
  for (int i = 1; i <= 24; ++i) {
    EXPECT_EQ(resourceImage("PAT" + std::to_string(i)).size(), QSize(8, 8)) << "PAT" << i;
  }
  // An unknown name gives a null image, which callers can test for.
  EXPECT_TRUE(resourceImage("NOSUCHBITMAP").isNull());
}

}  // namespace
}  // namespace kinvela
