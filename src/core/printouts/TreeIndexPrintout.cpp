/*
 * Lays out the index of a printed tree as two columns on one page. layOutPage sets column_,
 * drawColumnHeader derives pageX_ from it, and layOutRecord then draws at both positions, so that
 * order has to be kept.
 */
#include <string>

#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kNameText = 225;  // "Name"
constexpr int kPageText = 155;  // "Page "

// The index of a printed tree: names and the pages that hold their boxes, in two columns
// per page, the left one filled first.
class TreeIndexPrintout : public ListPrintout {
 public:
  using ListPrintout::ListPrintout;

 private:
  void layOutPage(int page) override {
    beginPage(page);
    column_ = xAt(15);
    drawColumnHeader(page);
    // The right column is started only if the left one did not end the page and records remain.
    if (layOutRecords(page, false) || finished()) return;
    beginPage(page);
    // Moves to the middle of what lies right of the left column: from 100 with a right edge of 900
    // it becomes 500.
    column_ += (lineRect().right - column_) / 2;
    drawColumnHeader(page);
    layOutRecords(page, true);
  }

  void drawColumnHeader(int page) {
    pageX_ = column_ + dx(70);
    printHeadline(page);
    if (!nextLine()) return;
    drawText(column_, text(kNameText), 'B');
    drawText(pageX_ - dx(3), text(kPageText), 'B');
  }

  bool layOutRecord(int index) override {
    const auto* entries = job().set.as<TreeIndexEntry>();
    // An index past the end counts as done; false is kept for a record that found no line left.
    if (entries == nullptr || index >= static_cast<int>(entries->size())) return true;
    const TreeIndexEntry& entry = (*entries)[static_cast<std::size_t>(index)];
    if (!nextLine()) return false;
    drawField(column_, *entry.item.person, 1, 'N');
    drawText(pageX_, std::to_string(entry.treePage), 'N');
    return true;
  }

  int column_ = 0;
  int pageX_ = 0;
};

}  // namespace

std::unique_ptr<ReportPrintout> makeTreeIndexPrintout(PrintJob& job, const ReportContext& context,
                                                      std::string title) {
  return std::make_unique<TreeIndexPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
