#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/draw/LogFont.h"
#include "core/draw/Surface.h"
#include "core/trees/TreeDrawing.h"
#include "core/trees/TreeLayout.h"
#include "core/trees/TreeRequest.h"

namespace kinvela {

// The four ways a tree goes on paper.
enum class PrintOutput { poster, book, descendantSun, ascendantSun };

// The output a setup's destination stands for; none for the screen.
std::optional<PrintOutput> printOutputFor(TreeOutput output);

// The smallest n >= 0 with n x page >= length (none for a page of no size).
std::int32_t pagesToCover(std::int32_t length, std::int32_t page);

// Lays a built tree out on the pages of the layout's dc with treeFont: the output's
// layout run, the number of pages across and down, and every box's page.
void layoutPages(TreeLayout& layout, const LogFont& treeFont, PrintOutput output);

// The grid of pages a print was laid out on: what the previews and their hit tests need
// of the layout, kept as it was at the last paint.
struct PageGrid {
  std::int32_t pagesAcross = 0;
  std::int32_t pagesDown = 0;
  std::int32_t pageWidth = 0;
  std::int32_t pageHeight = 0;
  double pxPerMmX = 0.0;
  double pxPerMmY = 0.0;

  std::int32_t pageCount() const { return pagesAcross * pagesDown; }
  bool operator==(const PageGrid&) const = default;
};

PageGrid pageGridOf(const TreeLayout& layout);
std::int32_t pageCount(const TreeLayout& layout);

// Where a window shows the pages: all of them at originX/Y and scaleX/Y, or one at
// pageOriginX/Y and pageScaleX/Y, each keeping the paper's proportions in millimetres,
// 20 pixels free on every side, centred and moved 5 up and left for its shadow.
struct PagePreview {
  int originX = 0;
  int originY = 0;
  double scaleX = 0.0;
  double scaleY = 0.0;
  int pageOriginX = 0;
  int pageOriginY = 0;
  double pageScaleX = 0.0;
  double pageScaleY = 0.0;

  bool operator==(const PagePreview&) const = default;
};

PagePreview fitPreview(const PageGrid& grid, int clientWidth, int clientHeight);

// Page p (1..) in the all-pages preview, right and bottom edges outside.
Rect pageRectangle(const PageGrid& grid, const PagePreview& preview, int page);
// The page of the one-page preview.
Rect onePageRectangle(const PageGrid& grid, const PagePreview& preview);
// The last page whose rectangle holds point, 0 when none does.
int pageAt(const PageGrid& grid, const PagePreview& preview, Point point);
// A page's number in the all-pages preview: right-aligned in 3 characters.
std::string pageNumberText(int page);

// How the drawing maps tree units: the whole preview, the shown page of the one-page
// preview, or printed page p.
TreeViewport allPagesViewport(const TreeLayout& layout, const PagePreview& preview);
TreeViewport onePageViewport(const TreeLayout& layout, const PagePreview& preview, int shownPage);
TreeViewport printViewport(const TreeLayout& layout, int page);

}  // namespace kinvela
