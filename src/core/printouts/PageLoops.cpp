/*
 * Turns the records of a print set into pages, either several to a page or each on a sheet of its
 * own. Both loops hand the record at the 1-based job().itemIndex to the derived layOutRecord. A
 * false result keeps the index, so the next page lays out the same record again; a true result
 * moves on to the next one. The run ends through setFinished.
 */
#include "core/printouts/PageLoops.h"

#include "core/printouts/ReportPreview.h"

namespace kinvela {

namespace {

// Two pages in a row on which a record could not even begin: it never will, and the
// printout ends instead of running on with empty pages.
constexpr int kStallLimit = 2;

const std::string kBoxRule(43, '-');

}  // namespace

void ListPrintout::layOutPage(int page) {
  beginPage(page);
  measureColumns();
  printHeadline(page);
  drawPageHeader(page);
  layOutRecords(page, true);
}

bool ListPrintout::layOutRecords(int page, bool stopAtLimit) {
  PrintJob& job = this->job();
  const int count = job.set.count();
  bool firstOnPage = true;
  while (job.itemIndex <= count) {
    const int linesBefore = linesDone();
    if (!layOutRecord(job.itemIndex - 1)) {
      // Only a record that was first on its page and got no line done counts as stalled. One that
      // failed below other records, or after some lines, sets the count back to 0.
      stalledPages_ = firstOnPage && linesDone() == linesBefore ? stalledPages_ + 1 : 0;
      if (stalledPages_ >= kStallLimit ||
          (stopAtLimit && job.previewMode && page >= kPreviewPageLimit)) {
        setFinished();
      }
      return false;
    }
    ++job.itemIndex;
    completeRecord();
    setLineNo(0);
    firstOnPage = false;
    stalledPages_ = 0;
  }
  setFinished();
  return true;
}

void SheetPrintout::layOutPage(int page) {
  PrintJob& job = this->job();
  beginPage(page);
  measureColumns();
  printHeadline(page);
  const int linesBefore = linesDone();
  if (!layOutRecord(job.itemIndex - 1)) {
    stalledPages_ = linesDone() == linesBefore ? stalledPages_ + 1 : 0;
    if (stalledPages_ >= kStallLimit) setFinished();
    return;
  }
  stalledPages_ = 0;
  if (job.previewMode && page >= kPreviewPageLimit) setFinished();
  if (job.itemIndex >= job.set.count()) setFinished();
  ++job.itemIndex;
  completeRecord();
}

void SheetPrintout::measureSheetColumns() {
  lab_ = boxLeft() + dx(5);
  valX_ = lab_ + textWidth("ABCDEFGHIJKLMNO");
  placeX_ = valX_ + textWidth("12 MAR 1993    ");
}

void SheetPrintout::drawNameBox(const std::string& name) {
  if (fileMode()) {
    std::string& file = job().textFile;
    // The box must begin on a line of its own, so a line end is added only when the text so far
    // lacks one.
    if (!file.empty() && !file.ends_with("\r\n")) file += "\r\n";
    file += kBoxRule + "\r\n\t" + name + "\r\n" + kBoxRule;
    return;
  }
  selectBigFont();
  const int top = yAt(10);
  const Rect box{boxLeft(), top, boxRight(), top + scaledY(3.0 * job().printerLineHeight)};
  setLineRect(box);
  Surface& surface = this->surface();
  surface.setPen(Pen{});
  surface.setBrush(Brush::hollow());
  surface.rectangle(box);
  surface.drawText(box, name, kTextCentre | kTextVerticalCentre | kTextSingleLine);
}

}  // namespace kinvela
