#pragma once

#include "core/draw/LogFont.h"

class QWidget;

namespace kinvela {

class Printer;
class SystemDialogs;

// Edits a logical font kept in printer-scaled units (the profile's tree and printout
// fonts) with the platform's font chooser: the height is divided by printerScale for the
// chooser and multiplied back afterwards, whether the user confirmed or not.
void chooseFont(QWidget* owner, LogFont& font, const Printer& printer, SystemDialogs& dialogs);

// The two conversions, each to the whole number nearest.
LogFont toChooserUnits(LogFont font, double printerScale);
LogFont fromChooserUnits(LogFont font, double printerScale);

}  // namespace kinvela
