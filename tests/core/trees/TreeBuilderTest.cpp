// Who gets a box, under which box, in which row: the four tree kinds built from small
// hand-made families.

#include "core/trees/TreeBuilder.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "TreeFixture.h"
#include "core/trees/ScreenTree.h"

namespace kinvela::test {
namespace {

using Ints = std::vector<int>;

// Gives these tests their own suite name. Each test starts from an empty database, so person
// numbers begin again at 1, and a 0 passed to couple leaves that partner out.
class TreeBuilding : public TreeFixture {};

TEST_F(TreeBuilding, CousinParentsShowTheSharedGreatGrandparentsTwiceWithBothNumbers) {
  couple(2, 3, {1});     // the start person's parents
  couple(4, 5, {2});     // the father's parents
  couple(6, 7, {3});     // the mother's parents
  couple(8, 9, {5, 6});  // 5 and 6 are siblings: 2 and 3 are cousins
  const auto tree = screenTree(kAncestorTree, 1, 3);

  EXPECT_EQ(personsInOrder(*tree), (Ints{1, 2, 4, 5, 8, 9, 3, 6, 8, 9, 7}));
  Ints numbers;
  for (const TreeNode* node : allNodes(*tree)) numbers.push_back(node->ancestorNumber);
  // A father gets twice the child's number and a mother one more. Person 8 is therefore 10 as the
  // father of 5 (2 * 5) and 12 as the father of 6 (2 * 6).
  EXPECT_EQ(numbers, (Ints{1, 2, 4, 5, 10, 11, 3, 6, 12, 13, 7}));
  ASSERT_EQ(nodesOf(*tree, 8).size(), 2U);
  EXPECT_EQ(nodesOf(*tree, 8)[0]->generation, 4);
  EXPECT_EQ(nodesOf(*tree, 8)[1]->generation, 4);
  // The row lists a person once per box, so repeats stay in.
  EXPECT_EQ(rowPersons(*tree, 4), (Ints{8, 9, 8, 9}));
  // Boxes are counted, not persons: nine persons, two of them shown twice.
  EXPECT_EQ(tree->nodeCount, 11);
}

TEST_F(TreeBuilding, TheScreenShowsTypedGenerationsBeyondTheStartPerson) {
  couple(2, 3, {1});
  couple(4, 5, {2});
  // Person 6 is three generations above the start person, so even the request for two must leave
  // him out.
  couple(6, 0, {4});
  EXPECT_EQ(personsInOrder(*screenTree(kAncestorTree, 1, 0)), (Ints{1}));
  EXPECT_EQ(personsInOrder(*screenTree(kAncestorTree, 1, 1)), (Ints{1, 2, 3}));
  const auto two = screenTree(kAncestorTree, 1, 2);
  EXPECT_EQ(personsInOrder(*two), (Ints{1, 2, 4, 5, 3}));
  // The start person's own row counts too: two typed generations make three rows.
  EXPECT_EQ(two->generationCount, 3);
}

TEST_F(TreeBuilding, AncestorNumbersBeyondThirtyOneGenerationsWrapAround) {
  // A chain of fathers only, persons 1 to 34, so a box's index in the walk equals its distance
  // from the start person.
  for (std::int16_t n = 1; n <= 33; ++n) couple(static_cast<std::int16_t>(n + 1), 0, {n});
  // The 40 generations asked for exceed the 33 that exist; the tree ends where the parents run
  // out.
  const auto tree = screenTree(kAncestorTree, 1, 40);
  Ints numbers;
  for (const TreeNode* node : allNodes(*tree)) numbers.push_back(node->ancestorNumber);
  ASSERT_EQ(numbers.size(), 34U);
  EXPECT_EQ(numbers[30], 1 << 30);
  // Numbers double at each step: index 31 would hold 2^31, which wraps to the smallest 32-bit
  // value, and doubling that again leaves 0.
  EXPECT_EQ(numbers[31], std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(numbers[32], 0);
}

TEST_F(TreeBuilding, ADescendantListedInTwoFamiliesIsShownOnceUnderTheFirst) {
  couple(1, 2, {3});
  couple(1, 4, {3, 5});
  const auto tree = screenTree(kDescendantTree, 1, 5);
  EXPECT_EQ(personsInOrder(*tree), (Ints{1, 3, 5}));
  // On a descendant box, parent tells which connector to draw and is no reliable way up; the
  // family structure is in children.
  const TreeNode& root = *tree->roots.front();
  // The last child of the last marriage draws the children's connector.
  EXPECT_EQ(root.children[0]->parent, linkSentinel);
  EXPECT_EQ(root.children[1]->parent, &root);
}

TEST_F(TreeBuilding, ALastFamilyWithoutChildrenLeavesEveryChildOnTheSentinel) {
  couple(1, 2, {3, 4});
  couple(1, 5);
  const auto tree = screenTree(kDescendantTree, 1, 5);
  ASSERT_EQ(tree->roots.front()->childCount(), 2);
  // Only a last child of the last marriage gets the real link. That marriage, with 5, has no
  // children, and 4 is merely the last child of the earlier one.
  for (const auto& child : tree->roots.front()->children) EXPECT_EQ(child->parent, linkSentinel);
}

TEST_F(TreeBuilding, MoreThanThirtyFiveChildrenAllGetBoxesInTheirOrder) {
  std::vector<std::int16_t> numbers;
  // Everyone up to 38 is created first, so the loop below only looks persons up. That makes 36
  // children, one more than the 35 in the test's name.
  for (std::int16_t n = 3; n <= 38; ++n) person(n);
  Family& family = *db.families.familyByNumber(couple(1, 2));
  for (std::int16_t n = 3; n <= 38; ++n) {
    // Stops the test at the first child the family refuses, rather than failing later on a shorter
    // tree.
    ASSERT_TRUE(family.addChild(person(n), db.persons, 1, Today{2000, 1, 1}));
    numbers.push_back(n);
  }
  const auto tree = screenTree(kDescendantTree, 1, 1);
  Ints expected{1};
  expected.insert(expected.end(), numbers.begin(), numbers.end());
  EXPECT_EQ(personsInOrder(*tree), expected);
  EXPECT_EQ(tree->roots.front()->childCount(), 36);
  // The link to the parent must sit on the 36th child, since the connector is drawn from the last
  // one.
  EXPECT_EQ(tree->roots.front()->children.back()->parent, tree->roots.front().get());
  EXPECT_TRUE(overlapsInColumns(*tree).empty());
}

TEST_F(TreeBuilding, CombinationTreeWithoutAncestorsPutsTheChildrenInRowTwo) {
  couple(1, 2, {3});
  couple(3, 5, {4});
  couple(4, 7, {6});
  const auto tree = screenTree(kCombinationTree, 1, 2);
  // The pivot is the last row before the descendants. With no ancestors it is the start person's
  // own row, so children begin at pivot + 1 = 2.
  EXPECT_EQ(tree->pivot, 1);
  EXPECT_EQ(tree->generationCount, 3);
  EXPECT_EQ(rowPersons(*tree, 1), (Ints{1}));
  EXPECT_EQ(rowPersons(*tree, 2), (Ints{3}));
  // Person 6, three generations down, is beyond the two asked for.
  EXPECT_EQ(rowPersons(*tree, 3), (Ints{4}));  // two generations down, as up would be
}

TEST_F(TreeBuilding, CombinationTreeHasAsManyGenerationsOfAncestorsAsOfDescendants) {
  couple(1, 2, {3});
  couple(3, 5, {4});
  couple(4, 7, {6});
  couple(8, 0, {1});
  couple(9, 0, {8});
  couple(10, 0, {9});
  const auto tree = screenTree(kCombinationTree, 1, 2);
  // Row 1 is the start person, rows 2 and 3 the ancestors, rows 4 and 5 the descendants: the pivot
  // is 1 + 2 and the count 1 + 2 + 2. Persons 10 and 6, three generations away, stay out.
  EXPECT_EQ(tree->pivot, 3);
  EXPECT_EQ(tree->generationCount, 5);
  EXPECT_EQ(rowPersons(*tree, 1), (Ints{1}));
  EXPECT_EQ(rowPersons(*tree, 2), (Ints{8}));
  EXPECT_EQ(rowPersons(*tree, 3), (Ints{9}));
  EXPECT_EQ(rowPersons(*tree, 4), (Ints{3}));
  EXPECT_EQ(rowPersons(*tree, 5), (Ints{4}));
  // Ancestors at the left, the start person, then the descendants.
  const auto x = [&](int g) { return tree->row(g).x; };
  // Row numbers are not column order here: from left to right the rows read 3, 2, 1, 4, 5.
  EXPECT_LT(x(3), x(2));
  EXPECT_LT(x(2), x(1));
  EXPECT_LT(x(1), x(4));
  EXPECT_LT(x(4), x(5));
}

TEST_F(TreeBuilding, CompleteTreeLaysOutTheSpouseFamilyAsRootsFromTheOldestRowDown) {
  couple(1, 2, {3});     // the start person, his wife and their child
  couple(4, 5, {2, 6});  // her parents and her brother
  couple(6, 7, {8});     // her brother's family
  couple(9, 10, {1});    // his parents
  const auto tree = screenTree(kCompleteTree, 1, 99);

  Ints roots;
  for (const auto& root : tree->roots) roots.push_back(root->person->number());
  // Persons with parents in the tree hang below them, so even the start person is no root. The
  // wife's brother's wife, 7, has no parents and becomes a root in row 2, after the four of row 1.
  EXPECT_EQ(roots, (Ints{4, 5, 9, 10, 7}));
  // Children go under whichever parent is reached first: 3 is below 2, not 1, and 5 stays
  // childless because 4 already has 2 and 6.
  EXPECT_EQ(personsInOrder(*tree), (Ints{4, 2, 3, 6, 8, 5, 9, 1, 10, 7}));
  EXPECT_EQ(rowPersons(*tree, 1), (Ints{4, 5, 9, 10}));
  EXPECT_EQ(rowPersons(*tree, 2), (Ints{2, 6, 1, 7}));
  EXPECT_EQ(rowPersons(*tree, 3), (Ints{3, 8}));
  for (const TreeNode* node : allNodes(*tree)) {
    EXPECT_EQ(node->nodeKind, kCompleteDescendantNode);
    // The lookup from person to box has a single answer here because nobody is shown twice.
    EXPECT_EQ(tree->nodeOf(*node->person), node);
  }
  // Places within a row count from one: 6 comes second in row 2, after 2.
  EXPECT_EQ(tree->rowIndexOf(person(6)), 2);
  EXPECT_EQ(tree->nodeCount, 10);
}

// R's husband Q later marries R's daughter C: the first build puts C beside her mother,
// the forest puts her below, and her child one row beyond what the first build made.
TEST_F(TreeBuilding, CompleteTreeGrowsItsRowsForDescendantsBeyondTheFirstBuild) {
  // R is person 1, Q is 2, C is 3 and her child is 4. C's family has no father entered, so she
  // descends from R alone.
  person(1).setMale(false);
  person(3).setMale(false);
  couple(2, 1);
  couple(0, 1, {3});
  couple(2, 3, {4});
  const auto tree = screenTree(kCompleteTree, 1, 99);
  // The checks below read row 3, so the test stops here if it was not made.
  ASSERT_EQ(tree->generationCount, 3);
  EXPECT_EQ(rowPersons(*tree, 1), (Ints{1, 2}));
  EXPECT_EQ(rowPersons(*tree, 2), (Ints{3}));
  EXPECT_EQ(rowPersons(*tree, 3), (Ints{4}));
  // The row added late needs its column position and box widths just like the others.
  EXPECT_GT(tree->row(3).x, tree->row(2).x);
  EXPECT_GT(nodesOf(*tree, 4).front()->width, 0);
  // Room for the marriage numbers: a digit more than the most marriages in the column.
  const auto gap = [&](int g) { return tree->row(g).step - (tree->row(g).right - tree->row(g).x); };
  EXPECT_EQ(gap(1), 3 * tree->digitWidth);  // R and Q married twice
  // C is alone in row 2 with one marriage, hence room for two digits.
  EXPECT_EQ(gap(2), 2 * tree->digitWidth);
}

// The suns use the same nodes: their own kinds, and boxes without the spare line.
TEST_F(TreeBuilding, SunKindsBuildSunNodes) {
  couple(2, 3, {1});
  couple(1, 4, {5});
  const auto descendants = screenTree(kDescendantSun, 1, 3);
  EXPECT_EQ(personsInOrder(*descendants), (Ints{1, 5}));
  for (const TreeNode* node : allNodes(*descendants)) {
    EXPECT_EQ(node->nodeKind, kDescendantSunNode);
    EXPECT_EQ(node->height, node->lineHeight);
  }
  const auto ancestors = screenTree(kAncestorSun, 1, 3);
  EXPECT_EQ(personsInOrder(*ancestors), (Ints{1, 2, 3}));
  for (const TreeNode* node : allNodes(*ancestors)) {
    EXPECT_EQ(node->nodeKind, kAncestorSunNode);
  }
  // Index 2 is the mother, numbered 2 * 1 + 1 = 3; that it equals her person number is chance.
  EXPECT_EQ(allNodes(*ancestors)[2]->ancestorNumber, 3);
}

TEST_F(TreeBuilding, TwoTreesKeepTheirOwnMarksAndLeaveThePersonsAlone) {
  couple(2, 3, {1});
  couple(1, 4, {5});
  couple(6, 7);
  const auto ancestors = screenTree(kAncestorTree, 1, 5);
  const auto other = screenTree(kDescendantTree, 6, 5);
  for (int n : {1, 2, 3}) EXPECT_TRUE(ancestors->includes(person(n))) << n;
  for (int n : {4, 5, 6, 7}) EXPECT_FALSE(ancestors->includes(person(n))) << n;
  EXPECT_TRUE(other->includes(person(6)));
  EXPECT_FALSE(other->includes(person(1)));
  // Building records who is included in the layout, not on the persons, so two trees over one
  // database do not disturb each other.
  for (int n = 1; n <= 7; ++n) EXPECT_FALSE(person(n).includedMark) << n;

  // Copies this tree's set onto the persons; the other tree's person 6 must stay unmarked.
  ancestors->markIncluded(db.persons);
  Ints marked;
  for (int n = 1; n <= 7; ++n) {
    if (person(n).includedMark) marked.push_back(n);
  }
  EXPECT_EQ(marked, (Ints{1, 2, 3}));
}

TEST_F(TreeBuilding, AStartPersonNotInUseGivesAnEmptyTree) {
  // Creates person 1 as well, whose slot at index 0 is then overwritten with an unused one.
  person(2);
  db.persons.replace(0, Person(0));
  const auto tree = screenTree(kAncestorTree, 1, 5);
  EXPECT_TRUE(tree->roots.empty());
  EXPECT_EQ(tree->generationCount, 0);
  EXPECT_EQ(tree->totalHeight, 0);
}

}  // namespace
}  // namespace kinvela::test
