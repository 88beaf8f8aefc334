#pragma once

#include "core/draw/Surface.h"
#include "core/printouts/PrintJob.h"
#include "core/printouts/ReportPrintout.h"

namespace kinvela {

// The preview's pages in the printout window: white sheets one below the other, each a
// page of the printable area with 6 mm round it, 20 pixels apart and from the edges.
inline constexpr int kPreviewMargin = 20;
// The preview draws at most this many pages of a printout that goes on.
inline constexpr int kPreviewPageLimit = 15;

// Scales a page with its 6 mm margins to the client width less 20 pixels on each side;
// millimetres keep their proportions. The printer measures must be set.
void setPreviewScale(PrintJob& job, int clientWidth);

// What a preview run drew.
struct PreviewResult {
  int pagesDrawn = 0;
  int sheetHeight = 0;
  int bottom = 0;  // the last sheet's lower edge, in window pixels
  int pageCount = 0;  // the figure the status bar shows
};

// One whole preview run on the paint surface at scroll position 0 (the caller shifts the
// surface for scrolling): the sheets, each page's routine scaled, and job.pageCount set.
// The pages are laid out in printer pixels on `measuring` (the printer's measuring
// surface), as printReport lays them out, so they begin with the records and lines the
// printed pages begin with. The preview scale must be set; it is kept. A printout
// without a page routine here draws nothing.
PreviewResult drawPreview(PrintJob& job, const ReportContext& context, Surface& paint,
                          Surface& measuring);

// The page count shown for a run that drew pagesDrawn pages with itemIndex where it stopped
// among `records` records: sheets count their records, the blank worksheets 10, a bar
// chart 1, other kinds their pages up to 13 and beyond that an estimate.
int shownPageCount(ReportKind kind, int pagesDrawn, int records, int itemIndex);

}  // namespace kinvela
