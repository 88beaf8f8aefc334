/*
 * Holds what the printouts share and allows one printout window at a time. The guarded pointer
 * turns null when the window is destroyed, so the next can open.
 */
#include "gui/printouts/Printouts.h"

#include "core/shell/Profile.h"
#include "gui/printouts/ListWindow.h"

namespace kinvela {

Printouts::Printouts(Database& database, Profile& profile, const Today& today,
                     ReportPrinter& printer, SystemDialogs& dialogs, Help& help)
    : database(database), profile(profile), today(today), printer(printer), dialogs(dialogs), help(help) {}

Printouts::~Printouts() = default;

bool Printouts::windowOpen() const { return !window_.isNull(); }
ListWindow* Printouts::window() const { return window_.data(); }

ListWindow* Printouts::openWindow(QWidget* owner) {
  if (windowOpen()) return nullptr;
  auto* window = new ListWindow(owner, *this);
  // Set before showing, so windowOpen() is already true for events during the show.
  window_ = window;
  if (profile.maximizePrintouts) {
    window->showMaximized();
  } else {
    window->show();
  }
  return window;
}

}  // namespace kinvela
