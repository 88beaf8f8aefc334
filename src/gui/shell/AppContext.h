#pragma once

#include <cstdint>
#include <filesystem>

#include "core/dates/Today.h"
#include "core/shell/Profile.h"
#include "gui/shell/FieldContext.h"

namespace kinvela {

class Help;
class Prompts;
class ReportPrinter;
class SystemDialogs;

// What one run of the program shares beside the database and the profile (which the
// main window owns): made once at start-up and handed to the main window by reference.
struct AppContext {
  Today today;                        // read from the clock once, at start-up
  std::filesystem::path profileFile;  // the start folder's knv2prof.dat, fixed at start-up
  InstallationContext machine;        // screen and printer, for the installation values
  ReportPrinter& printer;
  SystemDialogs& dialogs;
  Help& help;
  Prompts& prompts;
  FieldMacros fieldMacros{};  // empty at start-up, never saved
  // The row last chosen in a person pick list, preselected by the next list; 0 at
  // start-up, kept when another database is opened.
  std::int16_t lastPickedRow = 0;
};

}  // namespace kinvela
