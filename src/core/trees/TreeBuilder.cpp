#include "core/trees/TreeBuilder.h"

#include <algorithm>

#include "core/database/Database.h"

namespace kinvela {

namespace {

// The complete tree is taken apart again, so its first nodes need no limit of their own.
constexpr int kNoLimit = 0;

class Builder {
 public:
  explicit Builder(TreeLayout& layout)
      : layout_(layout),
        persons_(layout.database().persons),
        families_(layout.database().families) {}

  std::unique_ptr<TreeNode> makeNode(const Person& person, int generation, int limit, NodeKind kind,
                                     const TreeNode* parent, std::int32_t ancestorNumber) {
    auto node = std::make_unique<TreeNode>();
    node->person = &person;
    node->generation = static_cast<std::int16_t>(generation);
    node->nodeKind = kind;
    node->parent = parent;
    node->ancestorNumber = ancestorNumber;
    node->layout = &layout_;
    layout_.setIncluded(person, node.get());
    layout_.highestGeneration = std::max(layout_.highestGeneration, generation);
    layout_.lowestGeneration = std::min(layout_.lowestGeneration, generation);

    if (kind == kAncestorNode || kind == kCombinationRoot || kind == kAncestorSunNode) {
      addAncestors(*node, limit);
    }
    if (kind == kCombinationRoot) {
      // The start person's column lies right of its deepest ancestors; its descendants
      // reach as far beyond it as the ancestors reach before it.
      const int deepest = layout_.highestGeneration;
      node->generation = static_cast<std::int16_t>(deepest);
      layout_.pivot = deepest;
      limit += deepest - 1;
    }
    if (kind == kDescendantNode || kind == kCombinationRoot || kind == kDescendantSunNode ||
        kind == kCompleteDescendantNode) {
      addDescendants(*node, limit);
    }
    if (kind == kCombinationRoot) node->generation = 1;
    if (kind == kCompleteNode) addRelatives(*node);
    return node;
  }

 private:
  const Person* person(int number) const {
    const Person* p = persons_.personByNumber(number);
    return p && p->isInUse() ? p : nullptr;
  }
  const Family* family(int number) const {
    const Family* f = families_.familyByNumber(number);
    return f && f->isInUse() ? f : nullptr;
  }
  const Family* parentsOf(const Person& p) const { return family(p.parentFamily()); }
  bool included(const Person& p) const { return layout_.includes(p); }

  void append(TreeNode& node, std::unique_ptr<TreeNode> child) {
    node.children.push_back(std::move(child));
  }

  // Ancestors are not looked up among the included: a person reached along two lines is
  // shown twice, with both ancestor numbers.
  void addAncestors(TreeNode& node, int limit) {
    if (node.generation >= limit) return;
    const Family* parents = parentsOf(*node.person);
    if (!parents) return;
    const NodeKind kind = node.nodeKind == kAncestorSunNode ? kAncestorSunNode : kAncestorNode;
    // Past 31 generations the numbers no longer fit; they wrap rather than overflow.
    const auto number = [&](std::uint32_t add) {
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(node.ancestorNumber) * 2U + add);
    };
    if (const Person* father = person(parents->husband())) {
      append(node, makeNode(*father, node.generation + 1, limit, kind, &node, number(0)));
    }
    if (const Person* mother = person(parents->wife())) {
      append(node, makeNode(*mother, node.generation + 1, limit, kind, &node, number(1)));
    }
  }

  // The number of the last child of the last marriage, the one whose box draws the
  // children's shared connector; 0 when that family has no children.
  int lastChildNumber(const Person& p) const {
    const Family* last = family(p.marriage(p.marriageCount()));
    return last && last->childCount() > 0 ? last->child(last->childCount()) : 0;
  }

  void addDescendants(TreeNode& node, int limit) {
    if (node.generation >= limit) return;
    const Person& p = *node.person;
    const NodeKind kind = node.nodeKind == kCombinationRoot ? kDescendantNode : node.nodeKind;
    const int last = lastChildNumber(p);
    for (int m = 1; m <= p.marriageCount(); ++m) {
      const Family* marriage = family(p.marriage(m));
      if (!marriage) continue;
      for (int c = 1; c <= marriage->childCount(); ++c) {
        const Person* child = person(marriage->child(c));
        if (!child || included(*child)) continue;
        const TreeNode* parent = child->number() == last ? &node : linkSentinel;
        append(node, makeNode(*child, node.generation + 1, limit, kind, parent, 1));
      }
    }
  }

  // Spouses in the same generation, children one below, parents one above: this only
  // fixes who is in the complete tree and in which generation.
  void addRelatives(TreeNode& node) {
    const Person& p = *node.person;
    const int g = node.generation;
    const auto add = [&](const Person* relative, int generation) {
      if (relative && !included(*relative)) {
        append(node, makeNode(*relative, generation, kNoLimit, kCompleteNode, &node, 1));
      }
    };
    for (int m = 1; m <= p.marriageCount(); ++m) {
      const Family* marriage = family(p.marriage(m));
      if (!marriage) continue;
      add(person(marriage->spouseOf(p.number())), g);
      for (int c = 1; c <= marriage->childCount(); ++c) add(person(marriage->child(c)), g + 1);
    }
    if (const Family* parents = parentsOf(p)) {
      add(person(parents->husband()), g - 1);
      add(person(parents->wife()), g - 1);
    }
  }

  TreeLayout& layout_;
  const PersonList& persons_;
  const FamilyList& families_;
};

void resetRows(TreeLayout& layout, int count) {
  layout.generationCount = count;
  layout.generationTable.assign(static_cast<std::size_t>(count), GenerationRow{});
}

// Counts the nodes into their rows, then lists each row's persons in node order.
void fillRows(TreeLayout& layout) {
  for (const auto& root : layout.roots) {
    forEachNode(*root, [&](const TreeNode& node) { ++layout.row(node.generation).count; });
  }
  for (GenerationRow& row : layout.generationTable) {
    row.persons.reserve(static_cast<std::size_t>(row.count));
  }
  layout.nodeCount = 0;
  for (const auto& root : layout.roots) {
    forEachNode(*root, [&](const TreeNode& node) {
      GenerationRow& row = layout.row(node.generation);
      row.persons.push_back(node.person);
      row.maxMarriages = std::max(row.maxMarriages, node.person->marriageCount());
      layout.setRowIndex(*node.person, row.fillIndex);
      ++row.fillIndex;
      ++layout.nodeCount;
    });
  }
}

// The complete tree is drawn as a forest of descendant trees: each person of the first
// build not yet shown starts one, row by row from the oldest generation. A descendant's
// generation is its root's row plus its depth; where marriages cross generations this can
// lie beyond the rows of the first build, and the table grows to hold it.
void rebuildAsForest(TreeLayout& layout, int generationLimit) {
  std::vector<GenerationRow> firstRows = std::move(layout.generationTable);
  layout.roots.clear();
  layout.clearPersonMarks();
  Builder builder(layout);
  for (std::size_t r = 0; r < firstRows.size(); ++r) {
    const int g = static_cast<int>(r) + 1;
    for (const Person* p : firstRows[r].persons) {
      if (layout.includes(*p)) continue;
      layout.roots.push_back(
          builder.makeNode(*p, g, generationLimit, kCompleteDescendantNode, nullptr, 1));
    }
  }
  int deepest = static_cast<int>(firstRows.size());
  for (const auto& root : layout.roots) {
    forEachNode(*root,
                [&](const TreeNode& node) { deepest = std::max<int>(deepest, node.generation); });
  }
  resetRows(layout, deepest);
  fillRows(layout);
}

}  // namespace

void buildTree(const TreeRequest& request, int generationLimit, TreeLayout& layout) {
  layout.kind = request.kind;
  layout.options = request.options;
  layout.clearPersonMarks();
  layout.roots.clear();
  layout.lowestGeneration = layout.highestGeneration = 1;
  layout.nodeCount = 0;
  layout.pivot = 0;
  resetRows(layout, 0);

  const Person* start = layout.database().persons.personByNumber(request.person);
  if (!start || !start->isInUse()) return;

  Builder builder(layout);
  layout.roots.push_back(builder.makeNode(*start, 1, generationLimit,
                                          static_cast<NodeKind>(request.kind), nullptr, 1));
  resetRows(layout, 1 - layout.lowestGeneration + layout.highestGeneration);
  const int shift = 1 - layout.lowestGeneration;
  forEachNode(*layout.roots.front(), [&](TreeNode& node) {
    node.generation = static_cast<std::int16_t>(node.generation + shift);
  });
  layout.pivot += shift;
  fillRows(layout);

  if (request.kind == kCompleteTree) rebuildAsForest(layout, generationLimit);
}

}  // namespace kinvela
