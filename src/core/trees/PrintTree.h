#pragma once

#include "core/draw/LogFont.h"
#include "core/trees/TreeLayout.h"
#include "core/trees/TreeRequest.h"

namespace kinvela {

// How a print lays out its tree: one big poster cut into pages, or a book whose columns
// and boxes never cross a page's margins.
enum class PrintForm { poster, book };

// Sets the layout's page size, margins and units per millimetre from its dc, the
// printer's measuring surface, with treeFont.
void setUpPages(TreeLayout& layout, const LogFont& treeFont, PrintForm form);

// Lays out a built tree for print with the profile's treeFont; the pages are set up first.
void layOutPrintTree(TreeLayout& layout, const LogFont& treeFont, PrintForm form);

// Builds the tree of request and lays it out for print: the request's generations are
// the limit, one fewer than on screen.
void buildPrintTree(const TreeRequest& request, TreeLayout& layout, const LogFont& treeFont,
                    PrintForm form);

}  // namespace kinvela
