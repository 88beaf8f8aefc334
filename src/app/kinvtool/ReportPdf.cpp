/*
 * Prints a report into a PDF by running the printout's page routines on a Qt painter. The
 * printer's measures and then the page geometry are put into the job before the printout is made
 * from it.
 */
#include "app/kinvtool/ReportPdf.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "app/kinvtool/OffscreenApplication.h"
#include "core/printouts/ReportRun.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/Printer.h"

namespace kinvela::tool {

std::string writeReportPdf(PrintJob& job, const ReportContext& context, const std::string& file) {
  // Declared first so that it is destroyed last, after the printer and the painter that need it.
  // It is null when an application already exists.
  const auto application = makeOffscreenApplication();
  Printer printer(QString::fromLocal8Bit(file.c_str()), Printer::Destination::pdfFile);
  setPrinterMeasures(job, printer.printerSurface().deviceCaps());
  setPrintGeometry(job);
  auto printout = makeReportPrintout(job, context);
  if (!printout) return "this printout has no page routine";
  QPrinter& qprinter = printer.qprinter();
  qprinter.setDocName(QString::fromLatin1(printout->title().c_str()));
  QPainter painter;
  if (!painter.begin(&qprinter)) return "cannot write the PDF file";
  PainterSurface surface(painter);
  printout->beginPrinting(surface);
  // Pages count from 1, and the first is printed before hasNextPage is asked. A new page is begun
  // only when another follows, so no blank page ends the file.
  for (int page = 1;; ++page) {
    printout->printPage(page, surface);
    if (!printout->hasNextPage(page)) break;
    if (!qprinter.newPage()) {
      painter.end();
      return "cannot write the PDF file";
    }
  }
  printout->endPrinting(surface);
  // Ending the painter completes the output, so its failure is reported too.
  return painter.end() ? "" : "cannot write the PDF file";
}

}  // namespace kinvela::tool
