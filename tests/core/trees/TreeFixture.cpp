/*
 * Turns small families, written as person numbers, into laid-out trees and reads them back as
 * plain lists that tests can compare. couple creates the persons it needs through person, and
 * screenTree then runs the real builder on the shared database and surface, so the families must
 * be in place before it is called. The free functions only read a finished layout, which goes on
 * owning its nodes.
 */
#include "TreeFixture.h"

#include <algorithm>
#include <map>

#include "../database/CoupleBuilding.h"
#include "core/trees/ScreenTree.h"

namespace kinvela::test {

namespace {
// A fixed day, so that adding a couple does not depend on when the tests run.
constexpr Today kToday{2000, 1, 1};
}  // namespace

// Persons are numbered in the order they are added, so all lower numbers are filled in first:
// person(5) on an empty database adds P1 to P5. Numbers start at 1. A name given for an existing
// person replaces the old one; an empty name changes nothing.
Person& TreeFixture::person(std::int16_t n, const std::string& name) {
  while (db.persons.count() < n) {
    Person& added = *db.persons.addPerson();
    added.setTextSlot(Person::kNameSlot, "P" + added.numberText());
  }
  Person& p = *db.persons.personByNumber(n);
  if (!name.empty()) p.setTextSlot(Person::kNameSlot, name);
  return p;
}

std::int16_t TreeFixture::couple(std::int16_t husband, std::int16_t wife,
                                 std::initializer_list<std::int16_t> children) {
  return test::addCouple(
      db, husband, wife, children, [this](std::int16_t n) -> Person& { return person(n); }, kToday);
}

TreeOptions TreeFixture::idOnly() {
  TreeOptions options;
  options.setFlag(TreeOptions::kIdNumber, true);
  return options;
}

std::unique_ptr<TreeLayout> TreeFixture::screenTree(TreeKind kind, std::int16_t start,
                                                    int generations, TreeOptions options) {
  auto layout = std::make_unique<TreeLayout>(db, surface);
  TreeRequest request;
  request.person = start;
  request.kind = kind;
  // A negative count would turn into a very large one here.
  request.generations = static_cast<std::uint16_t>(generations);
  request.options = options;
  buildScreenTree(request, *layout);
  return layout;
}

// The pointers are good only while the layout lives.
std::vector<const TreeNode*> allNodes(const TreeLayout& layout) {
  std::vector<const TreeNode*> nodes;
  for (const auto& root : layout.roots) {
    forEachNode(static_cast<const TreeNode&>(*root),
                [&](const TreeNode& node) { nodes.push_back(&node); });
  }
  return nodes;
}

std::vector<int> personsInOrder(const TreeLayout& layout) {
  std::vector<int> numbers;
  for (const TreeNode* node : allNodes(layout)) numbers.push_back(node->person->number());
  return numbers;
}

std::vector<const TreeNode*> nodesOf(const TreeLayout& layout, int n) {
  std::vector<const TreeNode*> nodes;
  for (const TreeNode* node : allNodes(layout)) {
    if (node->person->number() == n) nodes.push_back(node);
  }
  return nodes;
}

// Reads the builder's own row list instead of walking the boxes.
std::vector<int> rowPersons(const TreeLayout& layout, int g) {
  std::vector<int> numbers;
  for (const Person* p : layout.row(g).persons) numbers.push_back(p->number());
  return numbers;
}

std::vector<std::string> overlapsInColumns(const TreeLayout& layout) {
  std::map<int, std::vector<const TreeNode*>> columns;
  for (const TreeNode* node : allNodes(layout)) columns[node->generation].push_back(node);
  std::vector<std::string> overlaps;
  for (auto& [row, nodes] : columns) {
    std::sort(nodes.begin(), nodes.end(),
              [](const TreeNode* a, const TreeNode* b) { return a->y < b->y; });
    // After sorting by top edge, comparing neighbours is enough to find whether anything overlaps.
    // Boxes may touch: one at 10 with height 24 allows the next at 34, but not at 33.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
      const TreeNode& above = *nodes[i - 1];
      const TreeNode& below = *nodes[i];
      if (above.y + above.height > below.y) {
        overlaps.push_back("row " + std::to_string(row) + ": person " + above.person->numberText() +
                           " at " + std::to_string(above.y) + "+" + std::to_string(above.height) +
                           " over person " + below.person->numberText() + " at " +
                           std::to_string(below.y));
      }
    }
  }
  return overlaps;
}

}  // namespace kinvela::test
