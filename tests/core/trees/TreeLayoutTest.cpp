// Where the boxes of a screen tree land, measured with fixed metrics: 10 units a
// character, a box line 12 high, the digits "23456" 50 wide.

#include "core/trees/ScreenTree.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "core/database/SampleDatabase.h"

namespace kinvela::test {
namespace {

struct Box {
  int person, x, y, width, height;
  bool operator==(const Box&) const = default;
};

void PrintTo(const Box& b, std::ostream* os) {
  *os << "{person " << b.person << " x " << b.x << " y " << b.y << " w " << b.width << " h "
      << b.height << "}";
}

std::vector<Box> boxes(const TreeLayout& layout) {
  std::vector<Box> result;
  for (const TreeNode* node : allNodes(layout)) {
    result.push_back({node->person->number(), layout.row(node->generation).x, node->y, node->width,
                      node->height});
  }
  return result;
}

class TreeLayoutPositions : public TreeFixture {};

// The mother, measured below the father, stays below him; the start person is pulled
// level with its first parent; a column's boxes are as wide as the widest measured so
// far in it.
TEST_F(TreeLayoutPositions, AncestorTreeOfThreeBoxes) {
  person(1, "Sam");
  person(2, "Fred");
  person(3, "Mirabella");
  couple(2, 3, {1});
  const auto tree = screenTree(kAncestorTree, 1, 1);
  EXPECT_EQ(boxes(*tree), (std::vector<Box>{{1, 247, 10, 74, 24},  // "Sam (1)" x 1.05
                                            {2, 10, 10, 84, 24},
                                            {3, 10, 34, 137, 24}}));
  EXPECT_EQ(tree->row(1).right, 247 + 74);
  EXPECT_EQ(tree->row(2).right, 10 + 137);
  EXPECT_EQ(tree->row(2).step, 137 + 100);
  EXPECT_EQ(tree->digitWidth, 50);
  EXPECT_EQ(tree->digitHeight, 10);
  EXPECT_EQ(tree->totalWidth, 247 + 74 + 100 - 50);
  EXPECT_EQ(tree->totalHeight, 58);
  const TreeNode& mother = *tree->roots.front()->children[1];
  EXPECT_EQ(mother.yIn, 34 + 6);
  EXPECT_EQ(mother.nameWidth, 137);
}

// A descendant tree's start person at the left, its children in the next column, the
// column gap two digits wide; the first child stays level with its parent.
TEST_F(TreeLayoutPositions, DescendantTreeColumnsRunLeftToRight) {
  person(1, "Ann");
  couple(1, 2, {3, 4});
  const auto tree = screenTree(kDescendantTree, 1, 1);
  // "Ann (1)" 74 wide, "P2" is no box; the children "P3 (3)" and "P4 (4)" 63 each.
  EXPECT_EQ(boxes(*tree),
            (std::vector<Box>{{1, 10, 10, 74, 24}, {3, 184, 10, 63, 24}, {4, 184, 34, 63, 24}}));
}

struct BoxCase {
  std::string name;
  std::vector<int> flags;
  int width;
  int height;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class BoxContents : public TreeFixture, public ::testing::WithParamInterface<BoxCase> {};

// One box: Ann Lee, born 12 Mar 1850 at no known place, a baker, married to Bob Ray.
TEST_P(BoxContents, MeasuresTheLinesTheOptionsTake) {
  Person& ann = person(1, "Ann Lee");
  ann.event(Person::kBirth)->setDate("12 Mar 1850");
  ann.setTextSlot(Person::kOccupationSlot, "Baker");
  person(2, "Bob Ray");
  couple(2, 1);
  TreeOptions options;
  for (int k : GetParam().flags) options.setFlag(k, true);
  const auto tree = screenTree(kDescendantTree, 1, 0, options);

  const TreeNode& box = *tree->roots.front();
  EXPECT_EQ(box.width, GetParam().width);
  EXPECT_EQ(box.height, GetParam().height);
  EXPECT_EQ(box.lineHeight, 12);
  EXPECT_EQ(box.y, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BoxContents,
    ::testing::Values(BoxCase{"NameOnly", {}, 74, 24},  // 70 x 1.05, one line and a spare
                      BoxCase{"IdNumber", {1}, 116, 24},
                      BoxCase{"BirthDateButNoPlace", {2, 3}, 130, 36},  // "* 12 Mar 1850"
                      BoxCase{"DeathDateNotKnown", {6}, 74, 24},
                      BoxCase{"Occupation", {11}, 74, 36},
                      BoxCase{"Spouse", {16}, 90, 36},           // byte 152, blank, name
                      BoxCase{"AncestorNumber", {18}, 100, 36},  // "Anc. # : 1"
                      BoxCase{"Everything", {1, 2, 3, 6, 11, 16, 18}, 130, 72}),
    [](const auto& info) { return info.param.name; });

struct SampleCase {
  std::uint32_t seed;
  TreeKind kind;
};

std::string caseName(const SampleCase& c) {
  static const char* const kKinds[] = {"", "Ancestor", "Descendant", "Combination", "Complete"};
  return std::string(kKinds[c.kind]) + "Seed" + std::to_string(c.seed);
}

void PrintTo(const SampleCase& c, std::ostream* os) { *os << caseName(c); }

class GeneratedTrees : public ::testing::TestWithParam<SampleCase> {};

// Trees of many start persons in generated databases, with every box line switched on.
TEST_P(GeneratedTrees, NoTwoBoxesOfAColumnOverlapAndEachFitsItsColumn) {
  SampleDatabaseOptions sample;
  sample.personCount = 500;
  sample.seed = GetParam().seed;
  const Database db = makeSampleDatabase(sample);
  RecordingSurface surface;
  TreeOptions options;
  options.flags.fill(true);
  int trees = 0;
  for (int n = 1; n <= db.persons.count(); n += 23) {
    if (!db.persons.personByNumber(n)->isInUse()) continue;
    TreeLayout tree(db, surface);
    buildScreenTree({static_cast<std::int16_t>(n), GetParam().kind, 6, options}, tree);
    ++trees;
    EXPECT_EQ(overlapsInColumns(tree), std::vector<std::string>{}) << "start person " << n;
    for (const TreeNode* node : allNodes(tree)) {
      const GenerationRow& row = tree.row(node->generation);
      ASSERT_GE(node->y, 10) << "start person " << n;
      ASSERT_LE(row.x + node->width, row.right) << "start person " << n;
      ASSERT_LE(node->y + node->height, tree.totalHeight) << "start person " << n;
    }
  }
  EXPECT_GT(trees, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Databases, GeneratedTrees,
    ::testing::Values(SampleCase{1, kAncestorTree}, SampleCase{2, kAncestorTree},
                      SampleCase{1, kDescendantTree}, SampleCase{3, kDescendantTree},
                      SampleCase{2, kCombinationTree}, SampleCase{3, kCombinationTree},
                      SampleCase{1, kCompleteTree}, SampleCase{4, kCompleteTree}),
    [](const auto& info) { return caseName(info.param); });

// The complete tree of a founder in the full-size database: everyone reached once, in
// columns that do not overlap, however long the chains of spouses and parents run.
TEST(FullSizeCompleteTree, ShowsEachPersonOnceWithoutOverlaps) {
  const Database db = makeSampleDatabase(SampleDatabaseOptions{});
  RecordingSurface surface;
  TreeLayout tree(db, surface);
  buildScreenTree({1, kCompleteTree, 99, TreeOptions{}}, tree);
  std::set<int> persons;
  for (const TreeNode* node : allNodes(tree)) persons.insert(node->person->number());
  EXPECT_GT(tree.nodeCount, 1000);
  EXPECT_EQ(static_cast<int>(persons.size()), tree.nodeCount);
  EXPECT_EQ(overlapsInColumns(tree), std::vector<std::string>{});
}

}  // namespace
}  // namespace kinvela::test
