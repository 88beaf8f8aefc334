/*
 * Works out which page each box of a tree falls on and how the grid of pages maps to a window or a
 * printer. Layout comes first, since it sets the page size and the page counts that everything
 * else divides by. The previews then need just the small grid copied from the layout and the fit
 * computed for the window. Pages count from 1, row by row, and the hit test, the viewports and the
 * boxes' page numbers all rely on that order.
 */
#include "core/trees/PrintPages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/trees/PrintTree.h"
#include "core/trees/SunLayout.h"

namespace kinvela {

namespace {

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// Rounds down for negative values too, where plain division would cut towards zero: with size 100,
// -1 and -100 both give -1. A size of zero or less gives 0.
int floorDiv(std::int32_t v, std::int32_t size) {
  if (size <= 0) return 0;
  return v >= 0 ? v / size : -((-v + size - 1) / size);
}

// A page's size in whole millimetres.
int millimetres(std::int32_t units, double pxPerMm) {
  // An unknown resolution gives 0, which fitBlock turns into an empty fit.
  return pxPerMm > 0.0 ? rounded(units / pxPerMm) : 0;
}

struct Fit {
  int originX;
  int originY;
  double scaleX;
  double scaleY;
};

// A block of across x down pages, a x b millimetres, scaled to fit the client area.
Fit fitBlock(const PageGrid& layout, int across, int down, int clientWidth, int clientHeight) {
  // Fitting in millimetres keeps the paper's shape even if the printer's resolution differs
  // between the axes. Two pages of 210 x 297 side by side in a client of 880 x 700 give a = 420, b
  // = 297 and s = 2, so w = 840, h = 594 and the origin is 15, 48.
  const int a = across * millimetres(layout.pageWidth, layout.pxPerMmX);
  const int b = down * millimetres(layout.pageHeight, layout.pxPerMmY);
  if (a <= 0 || b <= 0) return {0, 0, 0.0, 0.0};
  const double s = std::min(static_cast<double>(clientWidth - 40) / a,
                            static_cast<double>(clientHeight - 40) / b);
  const int w = rounded(a * s);
  const int h = rounded(b * s);
  // The scales are taken from the rounded w and h, so the block ends on a whole pixel.
  return {(clientWidth - w) / 2 - 5, (clientHeight - h) / 2 - 5,
          static_cast<double>(w) / (static_cast<double>(across) * layout.pageWidth),
          static_cast<double>(h) / (static_cast<double>(down) * layout.pageHeight)};
}

// The page of a box of a tree: where its column and its top lie.
void notePageOfBox(TreeLayout& layout, TreeNode& node) {
  // The column's x decides, so a box running over a page edge belongs to the page it starts on.
  // With 3 pages across of 1000 x 1400, x = 2300 and y = 1500 give column 2, row 1 and page 6.
  const int column = floorDiv(layout.row(node.generation).x, layout.pageWidth);
  const int row = floorDiv(node.y, layout.pageHeight);
  node.pageNumber = static_cast<std::int16_t>(row * layout.pagesAcross + column + 1);
}

void notePages(TreeLayout& layout, PrintOutput output) {
  const bool sun = output == PrintOutput::descendantSun || output == PrintOutput::ascendantSun;
  for (auto& root : layout.roots) {
    forEachNode(*root, [&](TreeNode& node) {
      if (!sun) {
        notePageOfBox(layout, node);
      } else if (node.generation <= layout.lastRing) {
        // A sun chart has no columns, so the node's anchor point on the chart picks the page.
        const SunPoint anchor = sunAnchor(layout, node, node.y);
        node.pageNumber = static_cast<std::int16_t>(
            floorDiv(anchor.y, layout.pageHeight) * layout.pagesAcross +
            floorDiv(anchor.x, layout.pageWidth) + 1);
      } else {
        node.pageNumber = 0;  // beyond the last ring: never drawn
      }
    });
  }
}

}  // namespace

std::optional<PrintOutput> printOutputFor(TreeOutput output) {
  switch (output) {
    case kToPoster:
      return PrintOutput::poster;
    case kToBookForm:
      return PrintOutput::book;
    case kToDescendantSun:
      return PrintOutput::descendantSun;
    case kToAncestorSun:
      return PrintOutput::ascendantSun;
    default:
      return std::nullopt;
  }
}

std::int32_t pagesToCover(std::int32_t length, std::int32_t page) {
  if (page <= 0 || length <= 0) return 0;
  // The sum is taken in 64 bits because length + page - 1 could overflow 32. A length of 2100 on
  // pages of 1000 gives 3.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(length) + page - 1) / page);
}

void layoutPages(TreeLayout& layout, const LogFont& treeFont, PrintOutput output) {
  switch (output) {
    case PrintOutput::poster:
    case PrintOutput::book:
      // This run sets the page size and the totals, so the counts can be taken only after it.
      layOutPrintTree(layout, treeFont,
                      output == PrintOutput::book ? PrintForm::book : PrintForm::poster);
      layout.pagesAcross = pagesToCover(layout.totalWidth, layout.pageWidth);
      layout.pagesDown = pagesToCover(layout.totalHeight, layout.pageHeight);
      break;
    case PrintOutput::descendantSun:
      layoutDescendantSun(layout, treeFont);
      break;
    case PrintOutput::ascendantSun:
      layoutAscendantSun(layout, treeFont);
      break;
  }
  // Must come last: a page number multiplies the row by the final pagesAcross.
  notePages(layout, output);
}

PageGrid pageGridOf(const TreeLayout& layout) {
  // The values follow PageGrid's field order; two swapped integers would still compile.
  return {layout.pagesAcross, layout.pagesDown, layout.pageWidth,
          layout.pageHeight,  layout.pxPerMmX,  layout.pxPerMmY};
}

std::int32_t pageCount(const TreeLayout& layout) { return pageGridOf(layout).pageCount(); }

PagePreview fitPreview(const PageGrid& layout, int clientWidth, int clientHeight) {
  // Both views are fitted at once, so one PagePreview serves either of them.
  const Fit all =
      fitBlock(layout, layout.pagesAcross, layout.pagesDown, clientWidth, clientHeight);
  const Fit one = fitBlock(layout, 1, 1, clientWidth, clientHeight);
  return {all.originX, all.originY, all.scaleX, all.scaleY,
          one.originX, one.originY, one.scaleX, one.scaleY};
}

Rect pageRectangle(const PageGrid& layout, const PagePreview& preview, int page) {
  // Keeps the remainder and division below defined for a grid without pages.
  const int across = std::max(1, layout.pagesAcross);
  const int c = (page - 1) % across;
  const int r = (page - 1) / across;
  const double w = layout.pageWidth * preview.scaleX;
  const double h = layout.pageHeight * preview.scaleY;
  // Edges are rounded from multiples of the page size, not added up, so neighbours share an edge
  // exactly: at w = 100.4, page 1 ends and page 2 starts at 100, and page 2 ends at 201.
  return {preview.originX + rounded(w * c), preview.originY + rounded(h * r),
          preview.originX + rounded(w * (c + 1)), preview.originY + rounded(h * (r + 1))};
}

Rect onePageRectangle(const PageGrid& layout, const PagePreview& preview) {
  return {preview.pageOriginX, preview.pageOriginY,
          preview.pageOriginX + rounded(layout.pageWidth * preview.pageScaleX),
          preview.pageOriginY + rounded(layout.pageHeight * preview.pageScaleY)};
}

int pageAt(const PageGrid& layout, const PagePreview& preview, Point point) {
  int found = 0;
  for (int page = 1; page <= layout.pageCount(); ++page) {
    const Rect r = pageRectangle(layout, preview, page);
    // Right and bottom edges are excluded, so a point on a shared edge belongs to the later page.
    if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) {
      found = page;
    }
  }
  return found;
}

std::string pageNumberText(int page) {
  // Sixteen characters hold any 32-bit int with its sign. Numbers above 999 just come out wider
  // than three.
  char text[16];
  std::snprintf(text, sizeof text, "%3d", page);
  return text;
}

TreeViewport allPagesViewport(const TreeLayout& layout, const PagePreview& preview) {
  TreeViewport viewport;
  viewport.view = TreeView::allPagesPreview;
  // The same origin and scale as in pageRectangle, so the tree lines up with the drawn pages.
  viewport.originX = preview.originX;
  viewport.originY = preview.originY;
  viewport.scaleX = preview.scaleX;
  viewport.scaleY = preview.scaleY;
  viewport.pagesAcross = layout.pagesAcross;
  return viewport;
}

TreeViewport onePageViewport(const TreeLayout& layout, const PagePreview& preview,
                             int shownPage) {
  const int across = std::max(1, layout.pagesAcross);
  const int col = (shownPage - 1) % across;
  const int row = (shownPage - 1) / across;
  TreeViewport viewport;
  viewport.view = TreeView::onePagePreview;
  // Shifts the tree back by the scaled pages before the shown one: with pageOriginX 15, pages 1000
  // wide, scale 0.5 and column 1, the origin is -485.
  viewport.originX = rounded(preview.pageOriginX - layout.pageWidth * preview.pageScaleX * col);
  viewport.originY = rounded(preview.pageOriginY - layout.pageHeight * preview.pageScaleY * row);
  viewport.scaleX = preview.pageScaleX;
  viewport.scaleY = preview.pageScaleY;
  viewport.pagesAcross = layout.pagesAcross;
  return viewport;
}

TreeViewport printViewport(const TreeLayout& layout, int page) {
  const int across = std::max(1, layout.pagesAcross);
  TreeViewport viewport;
  viewport.view = TreeView::printPage;
  // Printing sets no scale and only moves the origin: page 5 with 3 across, at 1000 x 1400, gives
  // -1000, -1400.
  viewport.originX = -((page - 1) % across) * layout.pageWidth;
  viewport.originY = -((page - 1) / across) * layout.pageHeight;
  viewport.printedPage = page;
  viewport.pagesAcross = layout.pagesAcross;
  return viewport;
}

}  // namespace kinvela
