/*
 * Turns a print job into a PDF by running its printout on a painter that draws through the
 * printer. writeReportPdf first sees to a gui application, then lets writePaintedFile call
 * printInto with the name of a temporary file. printInto changes the job: measures and geometry
 * are set before the printout is made from it.
 */
#include "app/kinvtool/ReportPdf.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "app/kinvtool/OffscreenApplication.h"
#include "app/kinvtool/PaintedFile.h"
#include "core/printouts/ReportRun.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/Printer.h"

namespace kinvela::tool {

namespace {

std::string printInto(PrintJob& job, const ReportContext& context, const QString& file) {
  Printer printer(file, Printer::Destination::pdfFile);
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
  // Page 1 is printed unasked, and newPage is called between pages only: three pages make two
  // calls.
  for (int page = 1;; ++page) {
    printout->printPage(page, surface);
    if (!printout->hasNextPage(page)) break;
    if (!qprinter.newPage()) {
      painter.end();
      return "cannot write the PDF file";
    }
  }
  printout->endPrinting(surface);
  return painter.end() ? "" : "cannot write the PDF file";
}

}  // namespace

std::string writeReportPdf(PrintJob& job, const ReportContext& context, const std::string& file) {
  // Held until painting is over; null when an application already exists.
  const auto application = makeOffscreenApplication();
  return writePaintedFile(file,
                          [&](const QString& painted) { return printInto(job, context, painted); });
}

}  // namespace kinvela::tool
