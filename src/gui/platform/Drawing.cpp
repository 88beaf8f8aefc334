/*
 * Translates the core's drawing descriptions (colours, pens, brushes and logical fonts) into their
 * Qt counterparts, and a Qt font back into a logical one. The functions keep no state between
 * calls. Both font directions work in pixels, and the sign of a logical height decides what it
 * measures.
 */
#include "gui/platform/Drawing.h"

#include <QFontMetricsF>
#include <QString>
#include <cmath>
#include <cstdlib>

#include "gui/platform/QtText.h"
#include "gui/platform/Resources.h"

namespace kinvela {

namespace {

constexpr int kDefaultPixelHeight = 12;  // what a height of 0 asks for
constexpr std::uint8_t kFamilyMask = 0xF0;
constexpr std::uint8_t kFamilyRoman = 0x10;
constexpr std::uint8_t kFamilyModern = 0x30;

// A face name wins over the family bits. Without one, the high four bits pick the font: 0x12 &
// 0xF0 is 0x10, which gives Times New Roman.
QString familyFor(const LogFont& font) {
  if (!font.faceName.empty()) return toQString(font.faceName);
  switch (font.pitchAndFamily & kFamilyMask) {
    case kFamilyRoman:
      return QStringLiteral("Times New Roman");
    case kFamilyModern:
      return QStringLiteral("Courier New");
    default:
      return QStringLiteral("Arial");
  }
}

Qt::BrushStyle hatchStyle(HatchStyle hatch) {
  switch (hatch) {
    case HatchStyle::horizontal:
      return Qt::HorPattern;
    case HatchStyle::vertical:
      return Qt::VerPattern;
    case HatchStyle::forwardDiagonal:
      return Qt::FDiagPattern;
    case HatchStyle::backwardDiagonal:
      return Qt::BDiagPattern;
    case HatchStyle::cross:
      return Qt::CrossPattern;
    case HatchStyle::diagonalCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::HorPattern;
}

}  // namespace

QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

QPen toQPen(const Pen& pen) {
  if (pen.style == PenStyle::none) return QPen(Qt::NoPen);
  QPen result(toQColor(pen.colour));
  // Qt takes width 0 as a cosmetic pen that ignores the painter's scale; at least 1 keeps the
  // width in the painter's own units.
  result.setWidth(std::max(pen.width, 1));
  result.setCapStyle(Qt::FlatCap);
  result.setJoinStyle(Qt::MiterJoin);
  if (pen.style == PenStyle::dash) result.setStyle(Qt::DashLine);
  if (pen.style == PenStyle::dot) result.setStyle(Qt::DotLine);
  return result;
}

QBrush toQBrush(const Brush& brush) {
  switch (brush.kind) {
    case BrushKind::hollow:
      return QBrush(Qt::NoBrush);
    case BrushKind::solid:
      return QBrush(toQColor(brush.colour));
    case BrushKind::hatched:
      return QBrush(toQColor(brush.colour), hatchStyle(brush.hatch));
    case BrushKind::pattern: {
      const QImage& image = resourceImage("PAT" + std::to_string(brush.pattern));
      // Without its bitmap a pattern brush fills nothing instead of falling back to a solid
      // colour.
      return image.isNull() ? QBrush(Qt::NoBrush) : QBrush(image);
    }
  }
  return QBrush(Qt::NoBrush);
}

QFont toQFont(const LogFont& font) {
  QFont result(familyFor(font));
  result.setKerning(false);  // widths add up character by character, as the layouts expect
  // Weight 0 means no preference and becomes 400, the normal weight. The clamp keeps the value
  // within the 1 to 1000 that QFont accepts.
  result.setWeight(
      static_cast<QFont::Weight>(std::clamp<int>(font.weight ? font.weight : 400, 1, 1000)));
  result.setItalic(font.italic != 0);
  result.setUnderline(font.underline != 0);
  result.setStrikeOut(font.strikeOut != 0);
  if (font.height == 0) {
    result.setPixelSize(kDefaultPixelHeight);
  } else if (font.height < 0) {
    // A negative height is the character height without the cell's extra space, which is what Qt's
    // pixel size means: -12 gives 12 pixels.
    result.setPixelSize(-font.height);
  } else {
    // A positive height is the whole cell: ascent and descent together.
    QFont probe = result;
    // Measuring at 1000 pixels gives the font's ratio of cell to character height with little
    // rounding. If ascent and descent come to 1117 there, a height of 16 gives 16000 / 1117 =
    // 14.3, so 14 pixels.
    probe.setPixelSize(1000);
    const QFontMetricsF metrics(probe);
    const double cell = metrics.ascent() + metrics.descent();
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.height * 1000.0 / cell))));
  }
  // The width asks for an average character width, which Qt expresses as a stretch in percent: 9
  // wanted against 6 natural gives 150. The pixel size must be set before this, because the
  // natural width depends on it. Width 0 keeps the font's own proportions.
  if (font.width > 0) {
    const double natural = QFontMetricsF(result).averageCharWidth();
    if (natural > 0)
      result.setStretch(
          std::clamp(static_cast<int>(std::lround(font.width * 100.0 / natural)), 1, 4000));
  }
  return result;
}

LogFont toLogFont(const QFont& font, int pixelHeight, const LogFont& base) {
  LogFont result = base;
  // Stored negative whatever the sign passed in, so that toQFont reads it back as a character
  // height and not as a cell height.
  result.height = static_cast<std::int16_t>(-std::abs(pixelHeight));
  result.width = 0;
  result.weight = static_cast<std::int16_t>(font.weight());
  result.italic = font.italic() ? 1 : 0;
  result.underline = font.underline() ? 1 : 0;
  result.strikeOut = font.strikeOut() ? 1 : 0;
  result.faceName = toWindows1252(font.family()).substr(0, LogFont::kFaceNameCapacity);
  return result;
}

LogFont stockVariableFont() { return makeFont("Arial", -12, 400); }

}  // namespace kinvela
