/*
 * Builds the printout object for a job's kind and drives it, either page by page on a surface or
 * into a text that can be saved as a file. The shared state is the PrintJob: printer measures and
 * print geometry are put into it, the printout gets it by reference, and file mode leaves its text
 * there. printReport brackets its pages with beginPrinting and endPrinting, while reportText calls
 * neither and loops until the printout is finished.
 */
#include "core/printouts/ReportRun.h"

#include <cmath>

#include "core/printouts/ReportLayouts.h"
#include "core/statistics/StatPrintouts.h"
#include "core/text/StringTable.h"
#include "core/text/Windows1252.h"

namespace kinvela {

namespace {

using Maker = std::unique_ptr<ReportPrintout> (*)(PrintJob&, const ReportContext&, std::string);

// Related kinds share a maker, and the printout can tell them apart by job.kind, as the worksheet
// does for its blank form. A value outside the listed kinds gives nullptr, which
// makeReportPrintout passes on.
Maker makerOf(ReportKind kind) {
  switch (kind) {
    case ReportKind::personData:
    case ReportKind::personSheets: return makePersonSheetPrintout;
    case ReportKind::personList: return makePersonListPrintout;
    case ReportKind::worksheet:
    case ReportKind::blankWorksheets: return makeWorksheetPrintout;
    case ReportKind::missingData: return makeMissingDataPrintout;
    case ReportKind::personIndex: return makePersonIndexPrintout;
    case ReportKind::descendantChart: return makeDescendantChartPrintout;
    case ReportKind::familyGroup: return makeFamilyGroupPrintout;
    case ReportKind::textSearch: return makeTextSearchPrintout;
    case ReportKind::treeIndex: return makeTreeIndexPrintout;
    case ReportKind::validation: return makeValidationPrintout;
    case ReportKind::lifeLines: return makeLifeLinePrintout;
    case ReportKind::barChart: return makeBarChartPrintout;
  }
  return nullptr;
}

}  // namespace

// index counts from zero. The set may hold either of two record types, so both are tried; a set of
// another type or an index out of range gives nullptr.
const Person* personOfRecord(const PrintJob& job, int index) {
  const auto* items = job.set.as<PersonListItem>();
  if (items != nullptr) {
    return index >= 0 && index < static_cast<int>(items->size())
               ? (*items)[static_cast<std::size_t>(index)].person
               : nullptr;
  }
  const auto* entries = job.set.as<TreeIndexEntry>();
  if (entries != nullptr && index >= 0 && index < static_cast<int>(entries->size())) {
    return (*entries)[static_cast<std::size_t>(index)].item.person;
  }
  return nullptr;
}

std::unique_ptr<ReportPrintout> makeReportPrintout(PrintJob& job, const ReportContext& context) {
  const Maker maker = makerOf(job.kind);
  return maker != nullptr ? maker(job, context, printJobTitle(job.kind)) : nullptr;
}

std::string printJobTitle(ReportKind kind) {
  if (kind == ReportKind::validation) return text(255);  // "Validation"
  if (kind == ReportKind::barChart) return "Statistik-print";
  return "Person-print";
}

void setPrinterMeasures(PrintJob& job, const DeviceCaps& printer) {
  job.printerWidthPx = static_cast<std::int16_t>(printer.widthPixels);
  job.printerHeightPx = static_cast<std::int16_t>(printer.heightPixels);
  job.printerWidthMm = static_cast<std::int16_t>(printer.widthMm);
  job.printerHeightMm = static_cast<std::int16_t>(printer.heightMm);
  // The division is done in double to keep the fraction: 4800 pixels over 200 mm give 24.0, over
  // 210 mm about 22.86. A width of zero would divide by zero, so it gives 1.0.
  job.xPxPerMm = printer.widthMm > 0 ? double(printer.widthPixels) / printer.widthMm : 1.0;
  job.yPxPerMm = printer.heightMm > 0 ? double(printer.heightPixels) / printer.heightMm : 1.0;
}

void setPrintGeometry(PrintJob& job) {
  job.scaleX = job.scaleY = 1.0;
  job.pageLeft = job.pageTop = 0;
  job.previewMode = false;
  job.writeToFile = false;
  // The font height is expected to be negative, and the minus sign makes the line height positive:
  // -50 gives 60.
  job.printerLineHeight = static_cast<std::uint16_t>(std::lround(-1.2 * job.printoutFont.height));
}

int printReport(PrintJob& job, const ReportContext& context, Surface& surface) {
  auto printout = makeReportPrintout(job, context);
  if (!printout) return 0;
  printout->beginPrinting(surface);
  int page = 1;
  for (;; ++page) {
    printout->printPage(page, surface);
    // Asked after the page is printed, so a run has at least one page, and page still holds the
    // last printed number when the loop ends.
    if (!printout->hasNextPage(page)) break;
  }
  printout->endPrinting(surface);
  return page;
}

std::optional<std::string> reportText(PrintJob& job, const ReportContext& context,
                                      Surface& measuring) {
  if (!canWriteToFile(job.kind)) return std::nullopt;
  auto printout = makeReportPrintout(job, context);
  if (!printout) return std::nullopt;
  job.writeToFile = true;
  job.textFile.clear();
  while (!printout->finished()) printout->printPage(1, measuring);
  job.writeToFile = false;
  return std::move(job.textFile);
}

std::optional<ReportFileError> writeReportFile(const std::filesystem::path& file, PrintJob& job,
                                               const ReportContext& context, Surface& measuring) {
  const auto text = reportText(job, context, measuring);
  // reportText may have moved the string away, which leaves its content unspecified, or may have
  // returned before touching it. Clearing makes it empty in both cases.
  job.textFile.clear();
  if (!text) return ReportFileError{ReportFileError::Kind::noTextForm, std::nullopt};
  const std::string utf8 = windows1252ToUtf8(*text);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  // An error converts to true here, so falling through to nullopt means success. bytes points into
  // utf8, which must live until this call returns.
  if (auto error = replaceFile(file, std::span<const std::uint8_t>(bytes, utf8.size()))) {
    return ReportFileError{ReportFileError::Kind::cannotWrite, error};
  }
  return std::nullopt;
}

}  // namespace kinvela
