/*
 * Maps the print loop's page count onto the pages of the tree; beginPrinting settles first_ and
 * last_, which the other two methods rely on.
 */
#include "gui/trees/TreePrintout.h"

#include <QPrinter>
#include <algorithm>

#include "core/trees/PrintDrawing.h"
#include "core/trees/PrintPages.h"

namespace kinvela {

TreePrintout::TreePrintout(std::string title, TreeLayout& layout, LogFont treeFont,
                           const QPrinter& printer, std::function<void(int page)> pageStarts)
    : Printout(std::move(title)),
      layout_(layout),
      treeFont_(std::move(treeFont)),
      printer_(printer),
      pageStarts_(std::move(pageStarts)) {}

// The print loop counts the pages it prints from 1; they stand for first_ onwards.
void TreePrintout::beginPrinting(Surface& /*surface*/) {
  // At least 1, so that the clamps below have valid bounds for an empty tree too.
  const int count = std::max(1, pageCount(layout_));
  const bool range = printer_.printRange() == QPrinter::PageRange && printer_.fromPage() > 0;
  first_ = range ? std::clamp(printer_.fromPage(), 1, count) : 1;
  // With 5 pages, a chosen range of 4 to 9 becomes 4 to 5.
  last_ = range ? std::clamp(printer_.toPage(), first_, count) : count;
}

void TreePrintout::printPage(int page, Surface& surface) {
  // With first_ at 3, the loop's page 1 is tree page 3.
  const int printed = first_ + page - 1;
  if (pageStarts_) pageStarts_(printed);
  printTreePage(layout_, surface, printed, treeFont_);
}

bool TreePrintout::hasNextPage(int page) { return first_ + page - 1 < last_; }

}  // namespace kinvela
