/*
 * Runs two passes over a built tree, first measuring its boxes, then placing them, with each
 * column's nextFree as the shared record of used space. Measuring must come first, because placing
 * compares the y it left in each node with the parent's.
 */
#include "core/trees/LayoutRun.h"

#include <algorithm>

#include "core/draw/Surface.h"
#include "core/trees/TreePasses.h"

namespace kinvela {

namespace {

void setNextFree(TreeLayout& layout, std::int32_t nextFree) {
  for (GenerationRow& row : layout.generationTable) row.nextFree = nextFree;
}

}  // namespace

void measureAndPlace(TreeLayout& layout, const LayoutRun& run) {
  Surface& dc = layout.dc();
  for (GenerationRow& row : layout.generationTable) row.x = row.step = 0;
  setNextFree(layout, run.measureTop);
  layout.maxLines = 0;
  dc.setFont(run.boxFont);
  for (auto& root : layout.roots) measureNode(*root, 0);

  // Measuring moved nextFree down, so placing needs a fresh start.
  setNextFree(layout, run.placeTop);
  for (auto& root : layout.roots) {
    if (run.onPages) {
      placeNodeOnPages(*root, 999, 999, 0);
    } else {
      placeNode(*root, 999, 999);
    }
  }

  // Taken after the passes, so the gaps between the columns follow the number font.
  dc.setFont(run.numberFont);
  const Size digits = dc.textExtent("23456");
  layout.digitWidth = static_cast<std::int16_t>(digits.width);
  layout.digitHeight = static_cast<std::int16_t>(digits.height);

  // Each nextFree is now the lower edge of the box placed last in its column.
  layout.totalHeight = 0;
  for (const GenerationRow& row : layout.generationTable) {
    layout.totalHeight = std::max(layout.totalHeight, row.nextFree);
  }
}

}  // namespace kinvela
