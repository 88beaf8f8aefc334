#pragma once

#include "core/draw/LogFont.h"
#include "core/draw/Surface.h"
#include "core/trees/PrintPages.h"
#include "core/trees/TreeLayout.h"

namespace kinvela {

// What a print window shows.
enum class PrintView { allPages = 1, onePage = 2 };

// The tree font of a preview of scale s: its height x s cut towards zero, and at least
// the smallest font (-1).
LogFont previewFont(const LogFont& treeFont, double scale);

// The tree as viewport maps it: boxes and connectors, or the sun chart; treeFont as
// the view scales it.
void drawPrintTree(TreeLayout& layout, Surface& dc, const TreeViewport& viewport,
                   const LogFont& treeFont);

// Printed page p of a laid-out tree on the printer's page surface.
void printTreePage(TreeLayout& layout, Surface& dc, int page, const LogFont& treeFont);

// A print window's client area: the pages (all of them numbered, or the shown one) with
// their shadow, and the tree drawn on them.
void paintPreview(TreeLayout& layout, Surface& dc, const PagePreview& preview, PrintView view,
                  int shownPage, const LogFont& treeFont);

}  // namespace kinvela
