#include "gui/shell/FontChooser.h"

#include <QFont>
#include <QFontInfo>
#include <cmath>
#include <cstdlib>
#include <string>

#include "gui/platform/Drawing.h"
#include "gui/platform/Printer.h"
#include "gui/platform/SystemDialogs.h"

namespace kinvela {

namespace {

// The chooser shows sizes in points of a screen of this resolution.
constexpr double kChooserDpi = 96.0;

std::int16_t scaled(std::int16_t height, double factor) {
  return static_cast<std::int16_t>(std::lround(height * factor));
}

}  // namespace

LogFont toChooserUnits(LogFont font, double printerScale) {
  font.height = scaled(font.height, 1.0 / printerScale);
  return font;
}

LogFont fromChooserUnits(LogFont font, double printerScale) {
  font.height = scaled(font.height, printerScale);
  return font;
}

void chooseFont(QWidget* owner, LogFont& font, const Printer& printer, SystemDialogs& dialogs) {
  font = toChooserUnits(font, printer.printerScale());
  QFont start = toQFont(font);
  start.setPointSizeF(std::max(1, std::abs(font.height)) * 72.0 / kChooserDpi);
  // The chooser lists installed families only; a face such as Arial that resolves to
  // another family would otherwise open on the list's first font.
  const QString shownFamily = QFontInfo(start).family();
  start.setFamily(shownFamily);
  if (const auto chosen = dialogs.chooseFont(owner, start)) {
    const int pixels = static_cast<int>(std::lround(chosen->pointSizeF() * kChooserDpi / 72.0));
    const std::string keptFace = font.faceName;
    font = toLogFont(*chosen, pixels, font);
    if (chosen->family() == shownFamily) font.faceName = keptFace;
  }
  font = fromChooserUnits(font, printer.printerScale());
}

}  // namespace kinvela
