#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/database/Database.h"
#include "core/draw/RecordingSurface.h"
#include "core/trees/TreeLayout.h"

namespace kinvela::test {

// A small database built by person number, and screen trees of it measured with fixed
// metrics: 10 units a character, lines as high as the font.
class TreeFixture : public ::testing::Test {
 protected:
  // Person n, made (with the numbers before it) when missing; named "P<n>" unless named.
  Person& person(std::int16_t n, const std::string& name = "");
  // A family of husband and wife (0 = none) with children in this order; its number.
  std::int16_t couple(std::int16_t husband, std::int16_t wife,
                      std::initializer_list<std::int16_t> children = {});

  // The screen tree of person start; the box options are only "ID #" unless given.
  std::unique_ptr<TreeLayout> screenTree(TreeKind kind, std::int16_t start, int generations,
                                         TreeOptions options = idOnly());
  static TreeOptions idOnly();

  Database db;
  RecordingSurface surface;
};

// Every node of the tree, root after root, in pre-order.
std::vector<const TreeNode*> allNodes(const TreeLayout& layout);
// The person numbers of those nodes.
std::vector<int> personsInOrder(const TreeLayout& layout);
// The nodes of person n, in pre-order.
std::vector<const TreeNode*> nodesOf(const TreeLayout& layout, int n);
// The person numbers in row g.
std::vector<int> rowPersons(const TreeLayout& layout, int g);
// Pairs of boxes that share some of their height in the same column, described.
std::vector<std::string> overlapsInColumns(const TreeLayout& layout);

}  // namespace kinvela::test
