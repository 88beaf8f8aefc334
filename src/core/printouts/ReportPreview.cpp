#include "core/printouts/ReportPreview.h"

#include <cmath>

#include "core/printouts/ReportRun.h"

namespace kinvela {

namespace {

constexpr double kSheetMarginMm = 6;
constexpr int kSheetsCountedExactly = 13;

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// The preview's font: the printer's height scaled to the window, never 0 or positive.
LogFont scaledFont(LogFont font, double scaleY) {
  const int height = static_cast<int>(std::trunc(font.height * scaleY));
  font.height = static_cast<std::int16_t>(height >= 0 ? -1 : height);
  return font;
}

}  // namespace

void setPreviewScale(PrintJob& job, int clientWidth) {
  job.scaleX = (clientWidth - 2.0 * kPreviewMargin) /
               (job.printerWidthPx + 2 * kSheetMarginMm * job.xPxPerMm);
  job.scaleY = job.scaleX * job.xPxPerMm / job.yPxPerMm;
}

PreviewResult drawPreview(PrintJob& job, const ReportContext& context, Surface& paint) {
  PreviewResult result;
  const int marginX = rounded(kSheetMarginMm * job.xPxPerMm * job.scaleX);
  const int marginY = rounded(kSheetMarginMm * job.yPxPerMm * job.scaleY);
  result.sheetHeight = 2 * marginY + rounded(job.printerHeightPx * job.scaleY);
  const int sheetWidth = 2 * marginX + rounded(job.printerWidthPx * job.scaleX);
  job.pageLeft = static_cast<std::int16_t>(kPreviewMargin + marginX);
  job.previewMode = true;
  job.writeToFile = false;
  auto printout = makeReportPrintout(job, context);
  if (!printout) {
    job.previewMode = false;
    return result;
  }
  job.printerLineHeight = static_cast<std::uint16_t>(rounded(-1.2 * job.printoutFont.height));
  const LogFont printerFont = job.printoutFont;
  job.printoutFont = scaledFont(printerFont, job.scaleY);
  printout->beginPrinting(paint);
  for (int page = 1;; ++page) {
    const int sheetTop = kPreviewMargin + (page - 1) * (result.sheetHeight + kPreviewMargin);
    paint.setPen(Pen{});
    paint.setBrush(Brush{});
    paint.rectangle({kPreviewMargin, sheetTop, kPreviewMargin + sheetWidth,
                     sheetTop + result.sheetHeight});
    job.pageTop = static_cast<std::int16_t>(sheetTop + marginY);
    printout->printPage(page, paint);
    result.pagesDrawn = page;
    result.bottom = sheetTop + result.sheetHeight;
    if (!printout->hasNextPage(page)) break;
  }
  result.pageCount = shownPageCount(job.kind, result.pagesDrawn, job.set.count(), job.itemIndex);
  job.pageCount = static_cast<std::int16_t>(result.pageCount);
  job.printoutFont = printerFont;
  printout->endPrinting(paint);
  job.previewMode = false;
  return result;
}

int shownPageCount(ReportKind kind, int pagesDrawn, int records, int itemIndex) {
  switch (kind) {
    case ReportKind::personData:
    case ReportKind::personSheets:
    case ReportKind::worksheet:
    case ReportKind::familyGroup: return records;
    case ReportKind::blankWorksheets: return 10;
    case ReportKind::barChart: return 1;
    default: break;
  }
  // A run that laid out every record drew every page: nothing to estimate.
  if (pagesDrawn <= kSheetsCountedExactly || itemIndex > records || itemIndex <= 0) {
    return pagesDrawn;
  }
  return rounded(double(pagesDrawn) * records / itemIndex);
}

}  // namespace kinvela
