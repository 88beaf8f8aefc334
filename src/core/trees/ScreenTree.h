#pragma once

#include "core/draw/LogFont.h"
#include "core/trees/TreeLayout.h"
#include "core/trees/TreeRequest.h"

namespace kinvela {

// The fonts of the tree on screen: the box text, and the small font of the numbers
// between the columns.
LogFont screenBoxFont();
LogFont screenNumberFont();

// Lays out a built tree for the screen, measured on the layout's dc.
void layOutScreenTree(TreeLayout& layout);

// Builds the tree of request and lays it out for the screen, which shows one
// generation more than a print of the same request.
void buildScreenTree(const TreeRequest& request, TreeLayout& layout);

}  // namespace kinvela
