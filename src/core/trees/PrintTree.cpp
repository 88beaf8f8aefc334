/*
 * Lays out a tree for a poster or for the book form, in sizes taken from the layout's own dc. Page
 * sizes come first, because placing boxes and breaking columns in the book form test against them.
 * Boxes are then measured and placed, and columns get their x last, as their gaps depend on the
 * digit width found on the way.
 */
#include "core/trees/PrintTree.h"

#include <cmath>

#include "core/draw/Surface.h"
#include "core/trees/LayoutRun.h"
#include "core/trees/TreeBuilder.h"
#include "core/trees/TreePasses.h"

namespace kinvela {

namespace {

// The widest page-crossing label the book form writes in its margins.
constexpr const char* kWidestLabel = "999-MM";

int millimetres(double mm, double pxPerMm) { return static_cast<int>(std::lround(mm * pxPerMm)); }

// The numbers between the columns are written a fifth smaller than the box text.
LogFont numberFont(const LogFont& treeFont) {
  LogFont font = treeFont;
  font.height = static_cast<std::int16_t>(std::lround(treeFont.height * 0.8));
  return font;
}

}  // namespace

void setUpPages(TreeLayout& layout, const LogFont& treeFont, PrintForm form) {
  Surface& dc = layout.dc();
  const DeviceCaps caps = dc.deviceCaps();
  const auto perMm = [](int pixels, int mm) {
    // A device that reports no millimetres gives 0, which also makes lengths converted from
    // millimetres 0.
    return mm > 0 ? static_cast<double>(pixels) / mm : 0.0;
  };
  layout.pxPerMmX = perMm(caps.widthPixels, caps.widthMm);
  layout.pxPerMmY = perMm(caps.heightPixels, caps.heightMm);
  layout.bookForm = form == PrintForm::book;
  dc.setFont(treeFont);
  if (form == PrintForm::poster) {
    // A poster page gives up one M in each direction and leaves the margin fields untouched.
    const Size m = dc.textExtent("M");
    layout.pageWidth = caps.widthPixels - m.width;
    layout.pageHeight = caps.heightPixels - m.height;
    return;
  }
  const Size label = dc.textExtent(kWidestLabel);
  layout.pageWidth = caps.widthPixels;
  layout.pageHeight = caps.heightPixels;
  layout.labelWidth = static_cast<std::int16_t>(label.width);
  layout.topMargin = layout.bottomMargin =
      static_cast<std::int16_t>(std::lround(1.5 * label.height));
  // The left margin holds a label and 10 mm more, the right one just a label. With a label of 90,
  // 10 pixels per mm and a page of 2000, the left margin is 190 and the usable width 1720.
  layout.leftMargin =
      static_cast<std::int16_t>(layout.labelWidth + millimetres(10, layout.pxPerMmX));
  layout.usableWidth =
      static_cast<std::int16_t>(layout.pageWidth - (layout.leftMargin + layout.labelWidth));
  layout.usableHeight =
      static_cast<std::int16_t>(layout.pageHeight - (layout.topMargin + layout.bottomMargin));
}

void layOutPrintTree(TreeLayout& layout, const LogFont& treeFont, PrintForm form) {
  setUpPages(layout, treeFont, form);
  const bool book = form == PrintForm::book;
  // The book form starts at 0 because placing on pages adds the top margin itself.
  const std::int32_t top = book ? 0 : millimetres(10, layout.pxPerMmY);
  const std::int32_t tenMmX = millimetres(10, layout.pxPerMmX);
  measureAndPlace(layout, {treeFont, numberFont(treeFont), top, top, book});
  // Needs the digitWidth that measureAndPlace has just set.
  const std::int32_t firstX = book ? layout.leftMargin + layout.digitWidth : tenMmX;
  layout.totalWidth = assignColumns(layout, firstX) - tenMmX;
}

void buildPrintTree(const TreeRequest& request, TreeLayout& layout, const LogFont& treeFont,
                    PrintForm form) {
  buildTree(request, request.generations, layout);
  layOutPrintTree(layout, treeFont, form);
}

}  // namespace kinvela
