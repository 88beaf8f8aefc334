#pragma once

#include <cstdint>

#include "core/trees/TreeLayout.h"
#include "core/trees/TreeNode.h"

namespace kinvela {

// The passes that place a built tree, in the order a layout run calls them.

// Measures the box of node and of every node below it on the layout's dc (the box font
// already selected) and places each first fit below what its column, and every column
// after it, already holds, starting no higher than start.
void measureNode(TreeNode& node, std::int32_t start);

// What placeNode gives for a node that did not stay level with its parent.
constexpr std::int32_t kNotAligned = 9999;

// Packs each column again from its top and pulls a node to the level of its first
// child. The top call for each root is placeNode(root, 999, 999).
std::int32_t placeNode(TreeNode& node, std::int32_t p1, std::int32_t p2);

// Gives every row its x from firstX on, in the tree kind's column order, with the gap
// after each column; gives the x after the last column.
std::int32_t assignColumns(TreeLayout& layout, std::int32_t firstX);

}  // namespace kinvela
