// What a laid-out tree leaves on a recording surface: texts where the boxes are,
// connectors between them, family numbers, and the labels where book-form pages cut a
// connector. Metrics are fixed: 10 units a character, box lines 12 high, digits 50 wide.

#include "core/trees/TreeDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "core/text/StringTable.h"
#include "core/trees/ScreenTree.h"

namespace kinvela {

void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

namespace test {
namespace {

struct Line {
  Point from, to;
  bool operator==(const Line&) const = default;
};

void PrintTo(const Line& l, std::ostream* os) {
  *os << "(" << l.from.x << "," << l.from.y << ")-(" << l.to.x << "," << l.to.y << ")";
}

struct Text {
  std::string text;
  Point at;
  bool operator==(const Text&) const = default;
};

void PrintTo(const Text& t, std::ostream* os) {
  *os << "\"" << t.text << "\" at (" << t.at.x << "," << t.at.y << ")";
}

std::vector<Line> linesOf(const RecordingSurface& surface) {
  std::vector<Line> lines;
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::line)) {
    lines.push_back({op.points[0], op.points[1]});
  }
  return lines;
}

std::vector<Text> textsOf(const std::vector<DrawOp>& ops) {
  std::vector<Text> texts;
  for (const DrawOp& op : ops) texts.push_back({op.text, op.points[0]});
  return texts;
}

std::vector<Text> textsOf(const RecordingSurface& surface) {
  return textsOf(surface.opsOf(DrawOp::Kind::text));
}

TreeViewport detailAt(int originX, int originY) {
  TreeViewport view;
  view.view = TreeView::detail;
  view.originX = originX;
  view.originY = originY;
  return view;
}

class TreeDrawingTest : public TreeFixture {
 protected:
  void draw(TreeLayout& layout, TreeViewport view) {
    surface.clearOps();
    TreeDrawing drawing(layout, surface, view, screenBoxFont(), screenNumberFont());
    drawing.drawTree();
  }

  // Sam (1) with parents Fred (2) and Mirabella (3), and Fred's parents 4 and 5.
  std::unique_ptr<TreeLayout> threeGenerations() {
    person(1, "Sam");
    person(2, "Fred");
    person(3, "Mirabella").setMale(false);
    person(5).setMale(false);
    couple(2, 3, {1});
    couple(4, 5, {2});
    return screenTree(kAncestorTree, 1, 2);
  }
};

TEST_F(TreeDrawingTest, ThreeGenerationsWriteEachNameAtItsBoxInItsSexsColour) {
  const auto tree = threeGenerations();
  ASSERT_EQ(personsInOrder(*tree), (std::vector<int>{1, 2, 4, 5, 3}));
  draw(*tree, detailAt(3, 2));

  std::vector<Text> expected;
  for (const TreeNode* node : allNodes(*tree)) {
    expected.push_back(
        {node->person->nameWithNumber(true), {tree->row(node->generation).x - 3, node->y - 2}});
  }
  EXPECT_EQ(textsOf(surface), expected);
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::text)) {
    const bool female = op.text.starts_with("Mirabella") || op.text.starts_with("P5");
    EXPECT_EQ(op.textColour, female ? kMaroon : kNavy) << op.text;
    EXPECT_EQ(op.backgroundMode, BackgroundMode::transparent);
    EXPECT_EQ(op.font, screenBoxFont());
  }
}

// The start person has only the stub to its parents; each parent a line from the end of
// its name to the gap left of its child's column and along it to the child's line.
TEST_F(TreeDrawingTest, AncestorConnectorsJoinParentsToTheirChild) {
  person(1, "Sam");
  person(2, "Fred");
  person(3, "Mirabella");
  couple(2, 3, {1});
  const auto tree = screenTree(kAncestorTree, 1, 1);
  draw(*tree, detailAt(0, 0));
  // Sam at x 247, y 10; Fred at x 10, y 10, name 84 wide; Mirabella at y 34, 137 wide.
  EXPECT_EQ(linesOf(surface), (std::vector<Line>{{{242, 16}, {197, 16}},
                                                 {{99, 16}, {197, 16}},
                                                 {{197, 16}, {197, 16}},
                                                 {{152, 40}, {197, 40}},
                                                 {{197, 40}, {197, 16}}}));
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::line)) {
    EXPECT_EQ(op.pen, (Pen{kNavy, 1, PenStyle::solid}));
  }
}

TEST_F(TreeDrawingTest, EveryAncestorReachesItsChildsLineInThreeGenerations) {
  const auto tree = threeGenerations();
  draw(*tree, detailAt(0, 0));
  const std::vector<Line> lines = linesOf(surface);
  for (const TreeNode* node : allNodes(*tree)) {
    if (node->parent == nullptr) continue;
    const int gap = tree->row(node->generation - 1).x - tree->digitWidth;
    const int nameEnd = tree->row(node->generation).x + node->nameWidth + 5;
    const Line out{{nameEnd, node->yIn}, {gap, node->yOut}};
    const Line down{{gap, node->yOut}, {gap, node->parent->yOut}};
    EXPECT_NE(std::find(lines.begin(), lines.end(), out), lines.end()) << node->person->name();
    EXPECT_NE(std::find(lines.begin(), lines.end(), down), lines.end()) << node->person->name();
  }
}

// Each child has its stub; only the last one's goes on up to the parent's line.
TEST_F(TreeDrawingTest, DescendantsShareOneVerticalLineFromTheLastChild) {
  person(1, "Ann");
  couple(1, 2, {3, 4, 5});
  const auto tree = screenTree(kDescendantTree, 1, 1);
  draw(*tree, detailAt(0, 0));
  const TreeNode& ann = *tree->roots.front();
  ASSERT_EQ(ann.childCount(), 3);
  const int childX = tree->row(2).x;
  const int gap = childX - tree->digitWidth;
  std::vector<Line> expected{{{10 + ann.nameWidth + 5, ann.yIn}, {gap, ann.yOut}}};
  for (const auto& child : ann.children) {
    expected.push_back({{childX - 5, child->yIn}, {gap, child->yIn}});
  }
  expected.push_back({{gap, ann.children[2]->yIn}, {gap, ann.yOut}});
  EXPECT_EQ(linesOf(surface), expected);
}

// Ann's children Cid (3) and Dee (4) have a son Eli (5), drawn under Cid; Dee's own last
// child is thus skipped, so her first son Gus (8) keeps a stub with no line up to her.
TEST_F(TreeDrawingTest, SkippedLastChildLeavesNoVerticalLine) {
  person(1, "Ann");
  couple(1, 2, {3, 4});
  couple(7, 4, {8});
  couple(3, 4, {5});
  const auto tree = screenTree(kDescendantTree, 1, 3);
  ASSERT_EQ(personsInOrder(*tree), (std::vector<int>{1, 3, 5, 4, 8}));
  draw(*tree, detailAt(0, 0));
  const TreeNode& eli = *nodesOf(*tree, 5).front();
  const TreeNode& gus = *nodesOf(*tree, 8).front();
  const int gap = tree->row(3).x - tree->digitWidth;
  std::vector<Line> verticals;
  for (const Line& line : linesOf(surface)) {
    if (line.from.x == gap && line.to.x == gap) verticals.push_back(line);
  }
  EXPECT_EQ(verticals, (std::vector<Line>{{{gap, eli.yIn}, {gap, eli.parent->yOut}}}));
  const std::vector<Line> lines = linesOf(surface);
  const Line stub{{tree->row(3).x - 5, gus.yIn}, {gap, gus.yIn}};
  EXPECT_NE(std::find(lines.begin(), lines.end(), stub), lines.end());
}

// A box is drawn only when its top lies strictly inside the window's 2000 units; the
// boxes drawn from a culled one are still visited.
TEST_F(TreeDrawingTest, DetailModeLeavesOutBoxesWhoseTopIsAboveTheWindow) {
  const auto tree = threeGenerations();
  const int top = nodesOf(*tree, 3).front()->y;  // Mirabella, the lowest box
  const auto namesWhere = [&](auto keep) {
    std::vector<std::string> names;
    for (const TreeNode* node : allNodes(*tree)) {
      if (keep(node->y)) names.push_back(node->person->nameWithNumber(true));
    }
    return names;
  };
  const auto drawnNames = [&] {
    std::vector<std::string> names;
    for (const Text& t : textsOf(surface)) names.push_back(t.text);
    return names;
  };

  draw(*tree, detailAt(0, top - 1));
  const auto lowest = namesWhere([&](int y) { return y == top; });
  EXPECT_EQ(drawnNames(), lowest);
  EXPECT_NE(std::find(lowest.begin(), lowest.end(), "Mirabella (3)"), lowest.end());
  EXPECT_LT(lowest.size(), allNodes(*tree).size());

  draw(*tree, detailAt(0, top));
  EXPECT_TRUE(surface.ops().empty());

  draw(*tree, detailAt(0, top - 2000));
  EXPECT_EQ(drawnNames(), namesWhere([&](int y) { return y < top; }))
      << "a box 2000 below the window's top is outside it";
}

TEST_F(TreeDrawingTest, OverviewScalesEveryBoxAndCullsNone) {
  const auto tree = threeGenerations();
  TreeViewport view;
  view.view = TreeView::overview;
  view.originY = 100000;  // the overview has no window to cull by
  view.scaleX = 0.5;
  view.scaleY = 0.25;
  draw(*tree, view);
  std::vector<Text> expected;
  for (const TreeNode* node : allNodes(*tree)) {
    expected.push_back({node->person->nameWithNumber(true),
                        {static_cast<int>(std::lround(tree->row(node->generation).x * 0.5)),
                         static_cast<int>(std::lround(node->y * 0.25))}});
  }
  EXPECT_EQ(textsOf(surface), expected);
}

// Odd marriages above the line, even ones below, two to a column; the line from the name
// runs to the last marriage's number.
TEST_F(TreeDrawingTest, CompleteTreeWritesFamilyNumbersOnlyInDetailMode) {
  person(1, "Carl");
  const auto first = couple(1, 2);
  const auto second = couple(1, 3);
  const auto third = couple(1, 4);
  const auto tree = screenTree(kCompleteTree, 1, 99);
  const TreeNode& carl = *nodesOf(*tree, 1).front();
  ASSERT_EQ(carl.nodeKind, kCompleteDescendantNode);
  draw(*tree, detailAt(0, 0));

  const GenerationRow& row = tree->row(carl.generation);
  const int dw = tree->digitWidth;
  const int above = carl.yIn - tree->digitHeight;
  std::vector<DrawOp> numbers;
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::text)) {
    const bool nearCarl = op.points[0].y == above || op.points[0].y == carl.yIn;
    if (op.font == screenNumberFont() && nearCarl) numbers.push_back(op);
  }
  auto fourWide = [](int n) {
    return std::string(4 - std::to_string(n).size(), ' ') + std::to_string(n);
  };
  EXPECT_EQ(textsOf(numbers), (std::vector<Text>{{fourWide(first), {row.right, above}},
                                                 {fourWide(second), {row.right, carl.yIn}},
                                                 {fourWide(third), {row.right + dw, above}}}));
  const std::vector<Line> lines = linesOf(surface);
  const Line toLast{{row.x + carl.nameWidth + 5, carl.yIn}, {row.right + dw, carl.yOut}};
  EXPECT_NE(std::find(lines.begin(), lines.end(), toLast), lines.end());
  // The wife below him in the row shares his first family: her line goes on up to his.
  const TreeNode& wife = *nodesOf(*tree, 2).front();
  ASSERT_EQ(tree->rowIndexOf(*wife.person), tree->rowIndexOf(*carl.person) + 1);
  const Line joined{{row.right, wife.yOut}, {row.right, carl.yOut}};
  EXPECT_NE(std::find(lines.begin(), lines.end(), joined), lines.end());

  TreeViewport overview;
  overview.view = TreeView::overview;
  draw(*tree, overview);
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::text)) {
    EXPECT_NE(op.font, screenNumberFont()) << op.text;
  }
}

TEST_F(TreeDrawingTest, FramedBoxGetsARectangleAboveItsEmptyLastLine) {
  person(1, "Sam");
  couple(2, 3, {1});
  const auto tree = screenTree(kAncestorTree, 1, 1);
  TreeNode& sam = *tree->roots.front();
  sam.framed = true;
  draw(*tree, detailAt(0, 0));
  const auto rects = surface.opsOf(DrawOp::Kind::rectangle);
  ASSERT_EQ(rects.size(), 1u);
  const int gx = tree->row(1).x;
  EXPECT_EQ(rects[0].rect,
            (Rect{gx - 5, sam.y, gx + sam.width, sam.y + sam.height - sam.lineHeight}));
  EXPECT_EQ(rects[0].pen, Pen{});
  EXPECT_EQ(rects[0].brush, Brush{});
}

// The start person of a combination tree has its parents to the left and its children
// to the right: a stub to each side.
TEST_F(TreeDrawingTest, CombinationRootDrawsStubsToBothSides) {
  couple(1, 2, {3});
  couple(3, 0, {4});
  const auto tree = screenTree(kCombinationTree, 3, 1);
  const TreeNode& root = *nodesOf(*tree, 3).front();
  ASSERT_EQ(root.nodeKind, kCombinationRoot);
  draw(*tree, detailAt(0, 0));
  const int gx = tree->row(root.generation).x;
  const int dw = tree->digitWidth;
  const std::vector<Line> lines = linesOf(surface);
  const Line toParents{{gx - 5, root.yIn}, {gx - dw, root.yIn}};
  const Line toChildren{{gx + root.nameWidth + 5, root.yIn},
                        {tree->row(tree->pivot + 1).x - dw, root.yOut}};
  EXPECT_NE(std::find(lines.begin(), lines.end(), toParents), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), toChildren), lines.end());
}

// A person without a name still has its first line: the lines below keep their places.
TEST_F(TreeDrawingTest, NamelessPersonKeepsAnEmptyFirstLine) {
  person(1, "Sam");
  person(1).setTextSlot(Person::kNameSlot, "");
  person(1).setTextSlot(Person::kOccupationSlot, "Smith");
  TreeOptions options;
  options.setFlag(11, true);  // occupation
  const auto tree = screenTree(kAncestorTree, 1, 1, options);
  draw(*tree, detailAt(0, 0));
  const TreeNode& sam = *tree->roots.front();
  const int gx = tree->row(1).x;
  EXPECT_EQ(textsOf(surface),
            (std::vector<Text>{{"", {gx, sam.y}}, {"Smith", {gx, sam.y + sam.lineHeight}}}));
}

// Below the name: the ancestor number, then each partner in green, one line each.
TEST_F(TreeDrawingTest, DescendantBoxListsItsPartnersInGreen) {
  person(1, "Ann").setMale(false);
  person(2, "Bob");
  person(3, "Cyd");
  couple(2, 1, {4});
  couple(3, 1);
  TreeOptions options = idOnly();
  options.setFlag(TreeOptions::kSpouse, true);
  options.setFlag(TreeOptions::kAncestorNumber, true);
  const auto tree = screenTree(kDescendantTree, 1, 1, options);
  draw(*tree, detailAt(0, 0));
  const TreeNode& ann = *tree->roots.front();
  const int gx = tree->row(1).x;
  const int lh = ann.lineHeight;
  std::vector<DrawOp> annTexts;
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::text)) {
    if (op.points[0].x == gx) annTexts.push_back(op);
  }
  EXPECT_EQ(textsOf(annTexts), (std::vector<Text>{{"Ann (1)", {gx, ann.y}},
                                                  {text(71) + "1", {gx, ann.y + lh}},
                                                  {"\x98 Bob", {gx, ann.y + 2 * lh}},
                                                  {"\x98 Cyd", {gx, ann.y + 3 * lh}}}));
  ASSERT_EQ(annTexts.size(), 4u);
  EXPECT_EQ(annTexts[0].textColour, kMaroon);
  EXPECT_EQ(annTexts[1].textColour, kBlack);
  EXPECT_EQ(annTexts[2].textColour, kGreen);
  EXPECT_EQ(annTexts[3].textColour, kGreen);
}

// A print writes the data lines first and the names last: bold and black on paper, red
// in the previews.
TEST_F(TreeDrawingTest, PrintWritesNamesInASecondPass) {
  person(1, "Sam").setTextSlot(Person::kOccupationSlot, "Smith");
  couple(2, 3, {1});
  TreeOptions options = idOnly();
  options.setFlag(11, true);  // occupation
  const auto tree = screenTree(kAncestorTree, 1, 1, options);
  TreeViewport paper;
  paper.view = TreeView::printPage;
  draw(*tree, paper);
  const auto texts = surface.opsOf(DrawOp::Kind::text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "Smith");
  EXPECT_EQ(texts[0].font.weight, 400);
  EXPECT_EQ(texts[1].text, "Sam (1)");
  EXPECT_EQ(texts[1].font.weight, 700);
  for (const DrawOp& op : texts) EXPECT_EQ(op.textColour, kBlack);
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::line)) EXPECT_EQ(op.pen, Pen{});

  TreeViewport preview;
  preview.view = TreeView::allPagesPreview;
  draw(*tree, preview);
  const auto previewTexts = surface.opsOf(DrawOp::Kind::text);
  ASSERT_EQ(previewTexts.size(), 4u);
  EXPECT_EQ(previewTexts[0].textColour, kNavy);
  EXPECT_EQ(previewTexts[1].textColour, kRed);
  EXPECT_EQ(previewTexts[1].font.weight, 400);
}

struct MappingCase {
  std::string name;
  TreeViewport viewport;
  int v;
  Point expected;
};

void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

TreeViewport viewport(TreeView view, int origin, double scale) {
  TreeViewport result;
  result.view = view;
  result.originX = result.originY = origin;
  result.scaleX = result.scaleY = scale;
  return result;
}

class TreeViewportMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(TreeViewportMapping, MapsTreeUnitsToDevicePoints) {
  const MappingCase& c = GetParam();
  EXPECT_EQ((Point{c.viewport.x(c.v), c.viewport.y(c.v)}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Views, TreeViewportMapping,
    ::testing::Values(
        MappingCase{"DetailShifts", viewport(TreeView::detail, 100, 1), 350, {250, 250}},
        MappingCase{"DetailStopsAt2000", viewport(TreeView::detail, 100, 1), 9000, {2000, 2000}},
        MappingCase{
            "DetailStopsAtMinus2000", viewport(TreeView::detail, 9000, 1), 0, {-2000, -2000}},
        MappingCase{"DetailReachesAWiderLimit",
                    [] {
                      TreeViewport wide = viewport(TreeView::detail, 100, 1);
                      wide.detailLimit = 3000;
                      return wide;
                    }(),
                    2600,
                    {2500, 2500}},
        MappingCase{"OverviewRounds", viewport(TreeView::overview, 0, 0.3), 5, {2, 2}},
        MappingCase{"PageAddsItsOffset", viewport(TreeView::printPage, -2480, 1), 3000, {520, 520}},
        MappingCase{
            "PageFarOffGoesOffThePage", viewport(TreeView::printPage, 0, 1), 40000, {-1000, -100}},
        MappingCase{
            "PreviewScalesThenShifts", viewport(TreeView::allPagesPreview, 7, 0.1), 125, {20, 20}},
        MappingCase{"OnePagePreviewFarOff",
                    viewport(TreeView::onePagePreview, 0, 1),
                    -40000,
                    {-1000, -100}}),
    [](const auto& info) { return info.param.name; });

struct CodeCase {
  std::string name;
  int advances;
  std::string expected;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class LinkCodeCounting : public ::testing::TestWithParam<CodeCase> {};

TEST_P(LinkCodeCounting, AdvancesTheSecondLetterFirst) {
  LinkCode code;
  code.reset();
  for (int i = 0; i < GetParam().advances; ++i) code.advance();
  EXPECT_EQ(code.current(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, LinkCodeCounting,
                         ::testing::Values(CodeCase{"FirstIsAB", 1, "AB"},
                                           CodeCase{"SecondRunsToZ", 25, "AZ"},
                                           CodeCase{"ThenFirstAdvances", 26, "BA"},
                                           CodeCase{"PastZZWrapsToAA", 26 * 26, "AA"}),
                         [](const auto& info) { return info.param.name; });

// Ann (1) in page column 0 with her children 3 and 4 two page columns to the right, on
// pages 100 wide and 30 high, three pages across: her line to them crosses two page
// edges, the last child's line up to hers one page row.
class BookFormDrawing : public TreeDrawingTest {
 protected:
  void SetUp() override {
    person(1, "Ann");
    makeTree({3, 4});
  }

  // Ann's descendant tree with these children, her column at 10 and theirs at 290.
  void makeTree(std::initializer_list<std::int16_t> children) {
    couple(1, 2, children);
    tree = screenTree(kDescendantTree, 1, 1);
    tree->row(1).x = 10;
    tree->row(2).x = 290;
    tree->bookForm = true;
    tree->pageWidth = 100;
    tree->pageHeight = 30;
    tree->leftMargin = 20;
    tree->labelWidth = 10;
    tree->usableWidth = 70;
    tree->topMargin = 5;
    tree->bottomMargin = 5;
    tree->usableHeight = 20;
  }

  TreeViewport page(std::optional<int> printed) {
    TreeViewport view;
    view.view = TreeView::printPage;
    view.pagesAcross = 3;
    view.printedPage = printed;
    return view;
  }

  std::vector<DrawOp> labels() {
    std::vector<DrawOp> found;
    for (const DrawOp& op : surface.opsOf(DrawOp::Kind::text)) {
      if (op.text.find('-') != std::string::npos) found.push_back(op);
    }
    return found;
  }

  std::unique_ptr<TreeLayout> tree;
};

TEST_F(BookFormDrawing, CrossingsAreCutAtTheMarginsWithLabelPairs) {
  ASSERT_EQ(tree->roots.front()->yIn, 16);
  ASSERT_EQ(tree->roots.front()->children[1]->yIn, 40);
  draw(*tree, page(std::nullopt));
  const auto found = labels();
  EXPECT_EQ(textsOf(found), (std::vector<Text>{{"2-AB", {90, 16}},
                                               {"1-AB", {110, 16}},
                                               {"3-AC", {190, 16}},
                                               {"2-AC", {210, 16}},
                                               {"3-AD", {240, 30}},
                                               {"6-AD", {240, 25}}}));
  ASSERT_EQ(found.size(), 6u);
  const TextAlign onLine{HorizontalAlign::left, VerticalAlign::baseline};
  const TextAlign belowPoint{HorizontalAlign::centre, VerticalAlign::top};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(found[static_cast<std::size_t>(i)].textAlign, onLine);
  for (int i = 4; i < 6; ++i) EXPECT_EQ(found[static_cast<std::size_t>(i)].textAlign, belowPoint);

  // Ann's name ends at 89: the line stops at each page's usable edge and starts again
  // after the next page's left margin. A printed stub is 9 long.
  EXPECT_EQ(linesOf(surface), (std::vector<Line>{{{89, 16}, {90, 16}},
                                                 {{120, 16}, {190, 16}},
                                                 {{220, 16}, {240, 16}},
                                                 {{281, 16}, {240, 16}},
                                                 {{281, 40}, {240, 40}},
                                                 {{240, 40}, {240, 35}},
                                                 {{240, 25}, {240, 16}}}));
}

// Page 3 skips Ann, two page columns away, yet its labels carry the codes of the whole
// drawing.
TEST_F(BookFormDrawing, APrintedPageKeepsTheCodesOfTheWholeDrawing) {
  draw(*tree, page(3));
  EXPECT_EQ(textsOf(labels()), (std::vector<Text>{{"3-AD", {240, 30}}, {"6-AD", {240, 25}}}));
  for (const DrawOp& op : surface.opsOf(DrawOp::Kind::text)) {
    EXPECT_FALSE(op.text.starts_with("Ann")) << "Ann lies off page 3";
  }
  EXPECT_EQ(tree->roots.front()->pageNumber, 1);
  EXPECT_EQ(tree->roots.front()->children[1]->pageNumber, 6);
}

// Ann with eight children on pages 30 high: the children run down several page rows of
// column 2.
class TallBookFormDrawing : public BookFormDrawing {
 protected:
  void SetUp() override {
    person(1, "Ann");
    for (int child = 5; child <= 10; ++child) person(child, "Kid " + std::to_string(child));
    makeTree({3, 4, 5, 6, 7, 8, 9, 10});
  }
};

// A printed page shows the boxes that the whole drawing shows on it, and leaves out the
// boxes that begin more than a page row below it, which cannot reach it.
TEST_F(TallBookFormDrawing, APrintedPageDrawsTheBoxesTheWholeDrawingShowsOnIt) {
  const int rows = tree->roots.front()->children.back()->y / tree->pageHeight + 1;
  ASSERT_GE(rows, 4);
  const auto onPage = [&](int page) {
    const int column = (page - 1) % 3, row = (page - 1) / 3;
    std::vector<Text> shown;
    for (const Text& t : textsOf(surface)) {
      const bool label = t.text.find('-') != std::string::npos;
      if (!label && t.at.x / 100 == column && t.at.y / 30 == row) shown.push_back(t);
    }
    return shown;
  };
  draw(*tree, page(std::nullopt));
  std::vector<std::vector<Text>> whole;
  for (int p = 1; p <= 3 * rows; ++p) whole.push_back(onPage(p));
  for (int p = 1; p <= 3 * rows; ++p) {
    draw(*tree, page(p));
    EXPECT_EQ(onPage(p), whole[static_cast<std::size_t>(p - 1)]) << "page " << p;
    const int row = (p - 1) / 3;
    for (const Text& t : textsOf(surface)) {
      if (t.text.starts_with("Kid")) {
        EXPECT_LE(t.at.y / 30, row + 2) << t.text << " on page " << p;
      }
    }
  }
}

TEST_F(BookFormDrawing, PageLabelNamesTheNeighbouringPage) {
  TreeDrawing drawing(*tree, surface, page(std::nullopt), screenBoxFont(), screenNumberFont());
  // (150, 40) lies on page 5 of three across.
  EXPECT_EQ(drawing.pageLabel(150, 40, PageDirection::above, true), "2-AB");
  EXPECT_EQ(drawing.pageLabel(150, 40, PageDirection::right, false), "6-AB");
  EXPECT_EQ(drawing.pageLabel(150, 40, PageDirection::below, true), "8-AC");
  EXPECT_EQ(drawing.pageLabel(150, 40, PageDirection::left, false), "4-AC");
}

}  // namespace
}  // namespace test
}  // namespace kinvela
