#include <algorithm>

#include "core/trees/TreePasses.h"

namespace kinvela {

namespace {

std::int32_t place(TreeNode& node, GenerationRow& row, std::int32_t y) {
  node.y = y;
  row.nextFree = y + node.height;
  node.yIn = node.yOut = y + node.lineHeight / 2;
  return node.notAligned ? kNotAligned : y;
}

// The first y at or below v, and below the column's boxes, where a box of height hh
// fits between the margins of one page.
std::int32_t fitToPage(const TreeLayout& layout, const GenerationRow& row, std::int32_t v,
                       std::int32_t hh) {
  v = std::max(v, row.nextFree);
  if (layout.pageHeight <= 0) return v;  // no pages set up
  const std::int32_t page = v / layout.pageHeight;
  const std::int32_t rest = v % layout.pageHeight;
  const std::int32_t pageTop = page * layout.pageHeight;
  if (v + hh > pageTop + layout.topMargin + layout.usableHeight) {
    return pageTop + layout.pageHeight + layout.topMargin;
  }
  if (rest < layout.topMargin) return pageTop + layout.topMargin + rest;
  return v;
}

}  // namespace

std::int32_t placeNode(TreeNode& node, std::int32_t p1, std::int32_t p2) {
  GenerationRow& row = node.layout->row(node.generation);
  // A node still where measuring put it beside its parent may follow the parent's level;
  // one that measuring pushed away starts from the column's free space.
  node.notAligned = p1 != node.y;
  const std::int32_t start = node.notAligned ? row.nextFree : std::max(row.nextFree, p2);
  bool placed = false;
  std::int32_t result = kNotAligned;
  for (auto& child : node.children) {
    const std::int32_t r = placeNode(*child, node.y, start);
    if (r != kNotAligned) {
      result = place(node, row, r);
      placed = true;
    }
  }
  // With no child level with it, the node is placed on its own, as a leaf would be:
  // left where measuring put it, it could lie over a box placed since.
  return placed ? result : place(node, row, start);
}

std::int32_t placeNodeOnPages(TreeNode& node, std::int32_t p1, std::int32_t p2, std::int32_t h) {
  const TreeLayout& layout = *node.layout;
  GenerationRow& row = node.layout->row(node.generation);
  node.notAligned = p1 != node.y;
  const std::int32_t hh = node.notAligned ? node.height : std::max<std::int32_t>(node.height, h);
  const std::int32_t start = fitToPage(layout, row, node.notAligned ? 0 : p2, hh);
  bool placed = false;
  std::int32_t result = kNotAligned;
  for (auto& child : node.children) {
    const std::int32_t r = placeNodeOnPages(*child, node.y, start, hh);
    if (r != kNotAligned) {
      result = place(node, row, r);
      placed = true;
    }
  }
  // As on screen: a node with no child level with it is placed on its own.
  return placed ? result : place(node, row, start);
}

}  // namespace kinvela
