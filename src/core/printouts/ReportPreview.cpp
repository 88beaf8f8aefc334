/*
 * Draws a printout as a column of sheets in a window and works out the page count to show with it.
 * setPreviewScale has to run first, since drawPreview takes its scale from the job, lets the page
 * routine lay out in printer pixels while the surface does the scaling, and puts the scale back at
 * the end.
 */
#include "core/printouts/ReportPreview.h"

#include <cmath>

#include "core/printouts/PreviewSurface.h"
#include "core/printouts/ReportRun.h"

namespace kinvela {

namespace {

constexpr double kSheetMarginMm = 6;
constexpr int kSheetsCountedExactly = 13;

int rounded(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void setPreviewScale(PrintJob& job, int clientWidth) {
  // A client width of 640 leaves 600; with 4760 printer pixels at 20 per millimetre the sheet is
  // 5000 wide and scaleX is 0.12.
  job.scaleX = (clientWidth - 2.0 * kPreviewMargin) /
               (job.printerWidthPx + 2 * kSheetMarginMm * job.xPxPerMm);
  // With 24 pixels per millimetre across and 12 down, a scaleX of 0.1 gives a scaleY of 0.2, so a
  // millimetre is 2.4 pixels both ways.
  job.scaleY = job.scaleX * job.xPxPerMm / job.yPxPerMm;
}

PreviewResult drawPreview(PrintJob& job, const ReportContext& context, Surface& paint,
                          Surface& measuring) {
  PreviewResult result;
  const double scaleX = job.scaleX;
  const double scaleY = job.scaleY;
  const int marginX = rounded(kSheetMarginMm * job.xPxPerMm * scaleX);
  const int marginY = rounded(kSheetMarginMm * job.yPxPerMm * scaleY);
  result.sheetHeight = 2 * marginY + rounded(job.printerHeightPx * scaleY);
  const int sheetWidth = 2 * marginX + rounded(job.printerWidthPx * scaleX);
  auto printout = makeReportPrintout(job, context);
  if (!printout) return result;
  // The page routine lays out as for the printer; the surface scales what it draws.
  setPrintGeometry(job);
  job.previewMode = true;
  const LogFont paintFont = paint.font();
  PreviewSurface page(paint, measuring, scaleX, scaleY);
  printout->beginPrinting(page);
  for (int number = 1;; ++number) {
    // With a sheet height of 800 the sheets start at 20, 840 and 1660.
    const int sheetTop = kPreviewMargin + (number - 1) * (result.sheetHeight + kPreviewMargin);
    paint.setPen(Pen{});
    paint.setBrush(Brush{});
    paint.rectangle({kPreviewMargin, sheetTop, kPreviewMargin + sheetWidth,
                     sheetTop + result.sheetHeight});
    page.setOrigin({kPreviewMargin + marginX, sheetTop + marginY});
    printout->printPage(number, page);
    result.pagesDrawn = number;
    result.bottom = sheetTop + result.sheetHeight;
    // Asked after the page is drawn, so even an empty set gets one sheet.
    if (!printout->hasNextPage(number)) break;
  }
  result.pageCount = shownPageCount(job.kind, result.pagesDrawn, job.set.count(), job.itemIndex);
  job.pageCount = static_cast<std::int16_t>(result.pageCount);
  printout->endPrinting(page);
  paint.setFont(paintFont);
  job.previewMode = false;
  job.scaleX = scaleX;
  job.scaleY = scaleY;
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
  // 15 pages that stopped at record 60 of 200 give 15 x 200 / 60 = 50.
  return rounded(double(pagesDrawn) * records / itemIndex);
}

}  // namespace kinvela
