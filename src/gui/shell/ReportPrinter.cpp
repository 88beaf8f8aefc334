/*
 * Runs a printout page by page on a QPrinter while a modeless dialog shows the page number. The
 * loop itself keeps the dialog alive by processing events, and looks at its cancelled flag before
 * and after each page. The printout is always asked for page 1 first and for a further page only
 * after printing the last one.
 */
#include "gui/shell/ReportPrinter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include "core/draw/Printout.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/shell/PrintAbortDialog.h"

namespace kinvela {

namespace {
constexpr int kMaxProgressFormat = 39;
}  // namespace

ReportPrinter::~ReportPrinter() = default;

ReportPrinter::Result ReportPrinter::print(QWidget* owner, Printout& printout,
                                           SystemDialogs& dialogs, bool askUser) {
  QPrinter& printer = qprinter();
  printer.setDocName(toQString(printout.title()));
  if (askUser) {
    const bool confirmed = dialogs.printDialog(owner, printer);
    refresh();
    // Leaves before the painter begins, so no print job has been started yet.
    if (!confirmed) return Result::cancelled;
  }
  QPainter painter;
  if (!painter.begin(&printer)) return Result::failed;

  PrintAbortDialog dialog(owner, toQString(printout.title()), printerName(), portName());
  dialog_ = &dialog;
  firstPage_ = true;
  dialog.show();

  PainterSurface surface(painter);
  Result result = Result::printed;
  printout.beginPrinting(surface);
  for (int page = 1;; ++page) {
    updatePrintProgress(page);
    QCoreApplication::processEvents();
    if (dialog.cancelled()) {
      result = Result::cancelled;
      break;
    }
    printout.printPage(page, surface);
    // A Cancel pressed while the page was being drawn is noticed here, before a new page is begun.
    QCoreApplication::processEvents();
    if (dialog.cancelled()) {
      result = Result::cancelled;
      break;
    }
    if (!printout.hasNextPage(page)) break;
    if (!printer.newPage()) {
      result = Result::failed;
      break;
    }
  }
  // Reached on every way out of the loop, so each beginPrinting has its endPrinting.
  printout.endPrinting(surface);
  if (result == Result::printed) {
    painter.end();
  } else {
    // Must come before end(), which would otherwise finish the job as a normal one.
    printer.abort();
    painter.end();
  }
  dialog_ = nullptr;
  return result;
}

void ReportPrinter::updatePrintProgress(int page) {
  if (!dialog_) return;
  // The pattern is read only once per job, since the first page overwrites the "%i": "Printing
  // page %i of" becomes "Printing page 3 of" for page 3.
  if (firstPage_) {
    progressFormat_ = dialog_->controlText(PrintAbortDialog::kPage).left(kMaxProgressFormat);
    firstPage_ = false;
  }
  QString text = progressFormat_;
  dialog_->setControlText(PrintAbortDialog::kPage,
                          text.replace(QStringLiteral("%i"), QString::number(page)));
  dialog_->repaint();
}

}  // namespace kinvela
