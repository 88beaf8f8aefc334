// Print layouts on a small page: 1000 x 200 device units, 10 to the millimetre, the tree
// font 12 high and 10 units a character. The book form's label "999-MM" is then 60 wide,
// its margins 18 high, its usable page 780 x 164 from x 160 and y 18.

#include "core/trees/PrintTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TreeFixture.h"
#include "core/database/SampleDatabase.h"

namespace kinvela::test {
namespace {

using Ints = std::vector<int>;

class PrintTrees : public TreeFixture {
 protected:
  std::unique_ptr<TreeLayout> printTree(TreeKind kind, std::int16_t start, int generations,
                                        PrintForm form) {
    auto layout = std::make_unique<TreeLayout>(db, page);
    TreeRequest request{start, kind, static_cast<std::uint16_t>(generations), TreeOptions{}};
    buildPrintTree(request, *layout, makeFont("Arial", -12, 400), form);
    return layout;
  }

  RecordingSurface page{DeviceCaps{1000, 200, 100, 20, 254, 254}};
};

TEST_F(PrintTrees, BookFormPageGeometry) {
  couple(1, 2, {3});
  const auto tree = printTree(kDescendantTree, 1, 2, PrintForm::book);
  EXPECT_EQ(tree->pageWidth, 1000);
  EXPECT_EQ(tree->pageHeight, 200);
  EXPECT_EQ(tree->labelWidth, 60);
  EXPECT_EQ(tree->topMargin, 18);
  EXPECT_EQ(tree->bottomMargin, 18);
  EXPECT_EQ(tree->leftMargin, 160);
  EXPECT_EQ(tree->usableWidth, 780);
  EXPECT_EQ(tree->usableHeight, 164);
  EXPECT_EQ(tree->digitWidth, 50);  // "23456" in the font 12 x 0.8 high
}

// Boxes of 24 units: the seventh child's top would leave 20 before the bottom margin,
// so it starts the next page below its top margin.
TEST_F(PrintTrees, BookFormMovesABoxThatWouldCrossTheBottomMarginToTheNextPage) {
  couple(1, 2, {3, 4, 5, 6, 7, 8, 9, 10});
  const auto tree = printTree(kDescendantTree, 1, 2, PrintForm::book);
  Ints ys;
  for (const auto& child : tree->roots.front()->children) ys.push_back(child->y);
  EXPECT_EQ(ys, (Ints{18, 42, 66, 90, 114, 138, 218, 242}));
  EXPECT_EQ(tree->roots.front()->y, 18);
}

// Columns 121 wide with their gap: the sixth ends inside the first page, the seventh
// would not, so it starts the second page, two digits in from its left margin.
TEST_F(PrintTrees, BookFormStartsAColumnThatWouldCrossTheRightMarginOnTheNextPage) {
  for (std::int16_t n = 1; n < 8; ++n) couple(n, 0, {static_cast<std::int16_t>(n + 1)});
  const auto tree = printTree(kDescendantTree, 1, 8, PrintForm::book);
  ASSERT_EQ(tree->generationCount, 8);
  Ints xs;
  for (int g = 1; g <= 8; ++g) xs.push_back(tree->row(g).x);
  EXPECT_EQ(xs, (Ints{210, 331, 452, 573, 694, 815, 1260, 1381}));
  for (int g = 1; g <= 8; ++g) {
    const int pageLeft = tree->row(g).x / 1000 * 1000;
    EXPECT_GE(tree->row(g).x, pageLeft + 160) << g;
    EXPECT_LE(tree->row(g).right, pageLeft + 160 + 780) << g;
  }
}

// A poster starts 10 mm from the top and left edges; print shows the generations typed,
// one fewer than the screen.
TEST_F(PrintTrees, PosterStartsTenMillimetresInAndShowsTheTypedGenerations) {
  couple(2, 3, {1});
  couple(4, 0, {2});
  const auto tree = printTree(kAncestorTree, 1, 2, PrintForm::poster);
  EXPECT_EQ(personsInOrder(*tree), (Ints{1, 2, 3}));
  EXPECT_EQ(tree->row(2).x, 100);
  EXPECT_EQ(tree->roots.front()->y, 100);
  EXPECT_EQ(tree->pageWidth, 1000 - 10);  // less an "M"
  EXPECT_EQ(tree->pageHeight, 200 - 12);
  EXPECT_EQ(tree->totalWidth, tree->row(1).x + tree->row(1).step - 100);
  EXPECT_TRUE(overlapsInColumns(*tree).empty());
}

// Book-form trees of many start persons in generated databases on A4: no box crosses
// the edge of its page or lies in a top margin, and none overlaps another in its column.
TEST(GeneratedBookFormTrees, KeepEveryBoxOnOnePage) {
  for (std::uint32_t seed : {1U, 2U}) {
    SampleDatabaseOptions sample;
    sample.personCount = 500;
    sample.seed = seed;
    const Database db = makeSampleDatabase(sample);
    RecordingSurface a4;
    TreeOptions options;
    options.flags.fill(true);
    for (TreeKind kind : {kAncestorTree, kDescendantTree, kCombinationTree, kCompleteTree}) {
      for (int n = 1; n <= db.persons.count(); n += 41) {
        if (!db.persons.personByNumber(n)->isInUse()) continue;
        TreeLayout tree(db, a4);
        buildPrintTree({static_cast<std::int16_t>(n), kind, 8, options}, tree,
                       makeFont("Arial", -42, 400), PrintForm::book);
        const std::string where = "seed " + std::to_string(seed) + " kind " + std::to_string(kind) +
                                  " person " + std::to_string(n);
        EXPECT_EQ(overlapsInColumns(tree), std::vector<std::string>{}) << where;
        for (const TreeNode* node : allNodes(tree)) {
          const int pageTop = node->y / tree.pageHeight * tree.pageHeight;
          ASSERT_GE(node->y, pageTop + tree.topMargin) << where;
          ASSERT_LE(node->y + node->height, pageTop + tree.pageHeight) << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kinvela::test
