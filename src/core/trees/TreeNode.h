#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kinvela {

class Person;
class TreeLayout;

// What a box was made as; the start node takes the tree's kind.
using NodeKind = std::int16_t;
constexpr NodeKind kAncestorNode = 1;
constexpr NodeKind kDescendantNode = 2;
constexpr NodeKind kCombinationRoot = 3;
constexpr NodeKind kCompleteNode = 4;
constexpr NodeKind kDescendantSunNode = 5;
constexpr NodeKind kAncestorSunNode = 6;
constexpr NodeKind kCompleteDescendantNode = 9;

// One box of a tree. It owns the boxes drawn from it.
struct TreeNode {
  std::uint16_t height = 0;
  std::uint16_t width = 0;
  std::uint16_t lineHeight = 0;
  std::uint16_t nameWidth = 0;
  NodeKind nodeKind = kAncestorNode;
  std::int16_t pageNumber = 0;
  std::int32_t y = 0;
  std::int32_t ancestorNumber = 1;
  std::int16_t generation = 1;
  // Parents, children or spouses, in the order they were met. A person may have more
  // than the 35 the old record had room for, so the list grows.
  std::vector<std::unique_ptr<TreeNode>> children;
  // The node this one was drawn from, none for a start node, or linkSentinel.
  const TreeNode* parent = nullptr;
  TreeLayout* layout = nullptr;
  const Person* person = nullptr;
  std::int32_t xLeft = 0;
  std::int32_t yIn = 0;
  std::int32_t xRight = 0;
  std::int32_t yOut = 0;
  bool notAligned = false;
  bool framed = false;

  int childCount() const { return static_cast<int>(children.size()); }
};

// The parent of a descendant box whose vertical connector another box draws: every
// child but the last one of the last marriage.
extern const TreeNode* const linkSentinel;

// The node, then each child's subtree in child order; Node is TreeNode or const TreeNode.
template <class Node, class Action>
void forEachNode(Node& node, Action&& action) {
  action(node);
  for (auto& child : node.children) forEachNode(static_cast<Node&>(*child), action);
}

}  // namespace kinvela
