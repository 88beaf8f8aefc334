/*
 * Prints a tree into an A4 PDF, followed by a book's index when asked for. writeTreePages provides
 * the Qt application and the path to paint to, printPagesInto lays out and paints the tree, and
 * printIndex carries on with the same printer and painter, so both parts end up in one document.
 * The outcome travels up as a text, empty for success.
 */
#include "app/kinvtool/TreePages.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "app/kinvtool/OffscreenApplication.h"
#include "app/kinvtool/PaintedFile.h"
#include "app/kinvtool/ToolSupport.h"
#include "core/printouts/PrintJob.h"
#include "core/printouts/ReportRun.h"
#include "core/shell/Profile.h"
#include "core/trees/PrintDrawing.h"
#include "core/trees/TreeBuilder.h"
#include "core/trees/TreeIndex.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela::tool {

namespace {

constexpr int kResolution = 300;

// The index printout after the tree's pages, on the same printer.
bool printIndex(const TreeLayout& layout, const Profile& profile, const Today& today,
                QPrinter& printer, QPainter& painter) {
  PrintJob job;
  setTreeIndexPrintout(job, layout, profile, today);
  job.printoutFont = profile.printoutFont;
  setPrinterMeasures(job, PainterSurface(&printer).deviceCaps());
  setPrintGeometry(job);
  const ReportContext context{layout.database(), profile, today, currentFolder()};
  const auto printout = makeReportPrintout(job, context);
  // The painter still stands on the tree's last page, so the index needs a new one before anything
  // of it is drawn.
  if (!printout || !printer.newPage()) return false;
  PainterSurface surface(painter);
  printout->beginPrinting(surface);
  for (int page = 1;; ++page) {
    printout->printPage(page, surface);
    // A page is added only when another follows, so the index leaves no blank page at the end.
    if (!printout->hasNextPage(page)) break;
    if (!printer.newPage()) return false;
  }
  printout->endPrinting(surface);
  return true;
}

std::string printPagesInto(const Database& database, const TreeRequest& request, PrintOutput output,
                           const Profile& profile, const Today& today, const QString& file) {
  const LogFont& treeFont = profile.treeFont;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(kResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // A PDF page has no margin it cannot print on: the pages join edge to edge.
  printer.setFullPage(true);
  printer.setOutputFileName(file);

  // Text is measured in the printer's own dots, so resolution, page size and full-page mode must
  // be set before this.
  PainterSurface measuring(&printer);
  TreeLayout layout(database, measuring);
  buildTree(request, request.generations, layout);
  layoutPages(layout, treeFont, output);

  QPainter painter;
  if (!painter.begin(&printer)) return "cannot write the PDF file";
  for (int page = 1; page <= pageCount(layout); ++page) {
    // begin already opened page 1, so three pages take two newPage calls.
    if (page > 1) printer.newPage();
    PainterSurface surface(painter);
    printTreePage(layout, surface, page, treeFont);
  }
  // The flag alone is not enough: a poster with it set gets no index.
  const bool withIndex = output == PrintOutput::book && request.options.flag(TreeOptions::kIndex);
  if (withIndex && !printIndex(layout, profile, today, printer, painter)) {
    painter.end();
    return "cannot write the PDF file";
  }
  return painter.end() ? "" : "cannot write the PDF file";
}

}  // namespace

std::string writeTreePages(const Database& database, const TreeRequest& request, PrintOutput output,
                           const Profile& profile, const Today& today, const std::string& file) {
  // Qt needs a living application for its fonts, so this stays in scope until the painting is
  // done.
  const auto application = makeOffscreenApplication();
  return writePaintedFile(file, [&](const QString& painted) {
    return printPagesInto(database, request, output, profile, today, painted);
  });
}

}  // namespace kinvela::tool
