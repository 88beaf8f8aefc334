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

// As placeNode for the book form, where no box may cross a page's bottom margin: a box
// that would moves to the top of the next page, and h carries the height of the chain of
// first children level with a node, so that the chain moves as a whole. The top call
// for each root is placeNodeOnPages(root, 999, 999, 0).
std::int32_t placeNodeOnPages(TreeNode& node, std::int32_t p1, std::int32_t p2, std::int32_t h);

// Gives every row its x from firstX on, in the tree kind's column order, with the gap
// after each column; gives the x after the last column. With the layout's bookForm on, a
// column that would cross a page's right margin starts on the next page instead.
std::int32_t assignColumns(TreeLayout& layout, std::int32_t firstX);

}  // namespace kinvela
