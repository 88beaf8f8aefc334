/*
 * Draws a laid-out tree on a printer page or in a print window's preview. Both ways end in
 * drawPrintTree, which chooses between sun chart and boxes, so they differ in the viewport and in
 * the font height they hand it. The previews paint paper and shadow first, because the tree has to
 * lie on top of them.
 */
#include "core/trees/PrintDrawing.h"

#include <cmath>
#include <string>

#include "core/text/StringTable.h"
#include "core/trees/SunDrawing.h"
#include "core/trees/TreeDrawing.h"

namespace kinvela {

namespace {

constexpr int kShadow = 10;

LogFont withHeight(const LogFont& font, double height) {
  LogFont scaled = font;
  scaled.height = static_cast<std::int16_t>(height);
  return scaled;
}

bool isSun(const TreeLayout& layout) {
  return layout.kind == kDescendantSun || layout.kind == kAncestorSun;
}

void drawPage(Surface& dc, const Rect& page) {
  dc.setPen(Pen{});
  dc.setBrush(Brush{});
  dc.rectangle(page);
}

// A grey band below and one right of the block of pages.
void drawShadow(Surface& dc, const Rect& block) {
  const Brush grey = Brush::solid(kGrey);
  // Each band starts 10 pixels along its edge, so the shadow looks offset; the lower band also
  // fills the corner where the two meet.
  dc.fillRect({block.left + kShadow, block.bottom, block.right + kShadow, block.bottom + kShadow},
              grey);
  dc.fillRect({block.right, block.top + kShadow, block.right + kShadow, block.bottom}, grey);
}

// Pages are numbered row by row, so the first and last rectangles span the whole block. The grid
// must have at least one page.
Rect allPagesBlock(const PageGrid& grid, const PagePreview& preview) {
  const Rect first = pageRectangle(grid, preview, 1);
  const Rect last = pageRectangle(grid, preview, grid.pageCount());
  return {first.left, first.top, last.right, last.bottom};
}

}  // namespace

LogFont previewFont(const LogFont& treeFont, double scale) {
  // Heights are negative here, so "greater than -1" means too small: -12 at scale 0.25 gives -3,
  // while at 0.05 it is cut to 0 and becomes -1.
  const double height = std::trunc(treeFont.height * scale);
  LogFont font = withHeight(treeFont, height > -1 ? -1 : height);
  font.weight = 400;
  font.escapement = 0;
  return font;
}

void drawPrintTree(TreeLayout& layout, Surface& dc, const TreeViewport& viewport,
                   const LogFont& treeFont) {
  if (isSun(layout)) {
    SunDrawing(layout, dc, viewport, treeFont).drawTree();
    return;
  }
  // The same factor as in the print layout, which sized the column gaps by this font's digits: -12
  // gives -10.
  const LogFont numberFont = withHeight(treeFont, std::lround(treeFont.height * 0.8));
  TreeDrawing(layout, dc, viewport, treeFont, numberFont).drawTree();
}

// A printer prints only its printable area; a PDF printer would show what lies beyond it
// (the labels of the neighbouring pages) in the paper's margins, so the page is clipped.
void printTreePage(TreeLayout& layout, Surface& dc, int page, const LogFont& treeFont) {
  LogFont normal = treeFont;
  normal.weight = 400;
  normal.escapement = 0;
  const DeviceCaps caps = dc.deviceCaps();
  // The clip is the device's full pixel area, which can be a little larger than the layout's page.
  dc.setClip({0, 0, caps.widthPixels, caps.heightPixels});
  drawPrintTree(layout, dc, printViewport(layout, page), normal);
  if (layout.bookForm) {
    dc.setFont(normal);
    dc.setTextColour(kBlack);
    dc.setBackgroundMode(BackgroundMode::transparent);
    dc.setTextAlign({HorizontalAlign::right, VerticalAlign::top});
    // With right alignment, x is where the text ends, here the page's right edge.
    dc.drawText({layout.pageWidth, 1}, text(155) + std::to_string(page));
    dc.setTextAlign({});
  }
  dc.clearClip();
}

void paintPreview(TreeLayout& layout, Surface& dc, const PagePreview& preview, PrintView view,
                  int shownPage, const LogFont& treeFont) {
  const PageGrid grid = pageGridOf(layout);
  // Without pages there is no last rectangle to build the shadow from.
  if (grid.pageCount() <= 0) return;
  dc.setBackgroundMode(BackgroundMode::transparent);
  dc.setTextColour(kMaroon);
  if (view == PrintView::allPages) {
    // The page numbers use the default font and so keep their size at every preview scale.
    dc.setFont(LogFont{});
    dc.setTextAlign({});
    for (int page = 1; page <= grid.pageCount(); ++page) {
      const Rect rect = pageRectangle(grid, preview, page);
      drawPage(dc, rect);
      dc.drawText({rect.left, rect.top}, pageNumberText(page));
    }
    drawShadow(dc, allPagesBlock(grid, preview));
    drawPrintTree(layout, dc, allPagesViewport(layout, preview),
                  previewFont(treeFont, preview.scaleY));
    return;
  }
  const Rect page = onePageRectangle(grid, preview);
  drawPage(dc, page);
  drawShadow(dc, page);
  // The viewport maps the whole tree, so the clip is what hides the neighbouring pages' boxes.
  dc.setClip(page);
  drawPrintTree(layout, dc, onePageViewport(layout, preview, shownPage),
                previewFont(treeFont, preview.pageScaleY));
  dc.clearClip();
}

}  // namespace kinvela
