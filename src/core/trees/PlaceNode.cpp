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

}  // namespace kinvela
