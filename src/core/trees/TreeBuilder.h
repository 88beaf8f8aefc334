#pragma once

#include "core/trees/TreeLayout.h"
#include "core/trees/TreeRequest.h"

namespace kinvela {

// Chooses the persons of the tree, links their boxes into the layout's forest and fills
// the generation rows. generationLimit is the request's generations + 1 on screen and
// the request's generations in print; the complete tree ignores it. A start person that
// is not in use gives an empty tree (no roots, no rows).
void buildTree(const TreeRequest& request, int generationLimit, TreeLayout& layout);

}  // namespace kinvela
