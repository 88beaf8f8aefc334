#pragma once

#include <QPointer>
#include <QString>

#include "core/printouts/PrintJob.h"

class QWidget;

namespace kinvela {

struct Database;
class Help;
class ListWindow;
struct Profile;
class ReportPrinter;
class SystemDialogs;
struct Today;

// What the printouts of one run share: the description of the printout being shown, the
// one printout window that may be open at a time, the name "Write to file" chose last,
// and the program state the windows read. The main window owns it.
class Printouts {
 public:
  Printouts(Database& database, Profile& profile, const Today& today, ReportPrinter& printer,
            SystemDialogs& dialogs, Help& help);
  ~Printouts();
  Printouts(const Printouts&) = delete;
  Printouts& operator=(const Printouts&) = delete;

  Database& database;
  Profile& profile;
  const Today& today;
  ReportPrinter& printer;
  SystemDialogs& dialogs;
  Help& help;
  PrintJob job;
  QString outputFileName = QStringLiteral("*.txt");

  // True from the printout window's set-up until it is destroyed.
  bool windowOpen() const;
  ListWindow* window() const;

  // Opens the printout window of job as a pop-up owned by owner; nullptr (and nothing
  // opened) while one is open already.
  ListWindow* openWindow(QWidget* owner);

 private:
  QPointer<ListWindow> window_;
};

}  // namespace kinvela
