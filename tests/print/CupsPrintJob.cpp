// Prints a person list of a generated database through the printout window's Print, on
// the system's default printer, and writes how many pages the print sent
// ("printed-pages N") and how many its preview shows ("preview-pages N"). Run by
// cups-print-test.sh against a private CUPS server.

#include <QApplication>
#include <QPrinter>
#include <cstdio>

#include "core/database/SampleDatabase.h"
#include "core/printouts/PrintSetup.h"
#include "core/printouts/ReportRun.h"
#include "core/shell/Profile.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/Help.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/printouts/ListWindow.h"
#include "gui/printouts/Printouts.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"

namespace {

// The user confirms the print dialog; nothing is shown.
class ConfirmingDialogs : public kinvela::SystemDialogs {
 public:
  bool printDialog(QWidget*, QPrinter&) override { return true; }
  void messageBox(QWidget*, const QString& text, const QString&) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  kinvela::initDialogLook();
  using namespace kinvela;

  ReportPrinter printer;
  if (printer.printsToPdf()) {
    std::fprintf(stderr, "no system printer\n");
    return 2;
  }
  Database database = makeSampleDatabase({.personCount = 40});
  // Installed on this printer: the printout font is 10 point at its resolution.
  InstallationContext machine;
  machine.logPixelsY = printer.printerSurface().deviceCaps().pixelsPerInchY;
  Profile profile(machine);
  const Today today{2024, 5, 17};
  ConfirmingDialogs dialogs;
  Help help(dialogs);
  Printouts printouts(database, profile, today, printer, dialogs, help);
  PrintJob& job = printouts.job;
  job.kind = ReportKind::personList;
  job.include = Include::allPersons;
  job.dataFlags.fill(true);
  job.setChoice(DataChoice::picture, false);
  job.setChoice(DataChoice::ancestorNumber, false);
  job.setHeadline(true);
  if (!collectPrintSet(job, database, profile, today)) return 3;
  ListWindow* window = printouts.openWindow(nullptr);
  QApplication::processEvents();
  const int pages = window->preview().pagesDrawn;
  if (pages >= 15) {
    std::fprintf(stderr, "the preview does not show every page\n");
    return 4;
  }
  window->runCommand(ListWindow::kPrint);
  // The same run again, counted on the printer's measuring surface.
  const ReportContext context{database, profile, today, {}};
  PainterSurface measuring(&printer.qprinter());
  setPrinterMeasures(job, measuring.deviceCaps());
  job.printoutFont = profile.printoutFont;
  setPrintGeometry(job);
  const int printed = printReport(job, context, measuring);
  std::printf("printer %s\nprinted-pages %d\npreview-pages %d\n", qPrintable(printer.printerName()),
              printed, pages);
  window->close();
  return 0;
}
