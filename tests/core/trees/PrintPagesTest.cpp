// Page division and previews of printed trees, measured with 10 units a character and
// lines as high as the font (12), on pages of 10 device units to the millimetre.

#include "core/trees/PrintPages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "core/printouts/PrintJob.h"
#include "core/shell/Profile.h"
#include "core/trees/PrintDrawing.h"
#include "core/trees/TreeBuilder.h"
#include "core/trees/TreeIndex.h"

namespace kinvela::test {
namespace {

using Ints = std::vector<int>;

const LogFont kTreeFont = makeFont("Arial", -12, 400);

std::unique_ptr<TreeLayout> printed(Database& db, Surface& page, TreeKind kind, std::int16_t start,
                                    int generations, PrintOutput output) {
  auto layout = std::make_unique<TreeLayout>(db, page);
  buildTree(TreeRequest{start, kind, static_cast<std::uint16_t>(generations), TreeOptions{}},
            generations, *layout);
  layoutPages(*layout, kTreeFont, output);
  return layout;
}

struct CoverCase {
  int length;
  int page;
  int pages;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.length << " on pages of " << c.page << " -> " << c.pages;
}

class PagesToCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(PagesToCover, CountsTheSmallestNumberOfPagesThatHoldTheLength) {
  EXPECT_EQ(pagesToCover(GetParam().length, GetParam().page), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Lengths, PagesToCover,
                         ::testing::Values(CoverCase{0, 100, 0}, CoverCase{1, 100, 1},
                                           CoverCase{100, 100, 1}, CoverCase{101, 100, 2},
                                           CoverCase{200, 100, 2}, CoverCase{201, 100, 3},
                                           CoverCase{50, 0, 0}));

using PrintPages = TreeFixture;

TEST_F(PrintPages, ATreeSmallerThanOnePageIsOnePageShownAsOneNumberedRectangle) {
  couple(1, 2, {3});
  RecordingSurface page;
  const auto tree = printed(db, page, kDescendantTree, 1, 2, PrintOutput::book);
  EXPECT_EQ(pageCount(*tree), 1);

  RecordingSurface window;
  paintPreview(*tree, window, fitPreview(pageGridOf(*tree), 600, 400), PrintView::allPages, 1,
               kTreeFont);
  const auto rectangles = window.opsOf(DrawOp::Kind::rectangle);
  ASSERT_EQ(rectangles.size(), 1U);
  const auto texts = window.opsOf(DrawOp::Kind::text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, "  1");
  EXPECT_EQ(texts.front().points[0], (Point{rectangles[0].rect.left, rectangles[0].rect.top}));
  EXPECT_EQ(texts.front().textColour, kMaroon);
}

// The preview writes the names (pass 2, red) in the tree font scaled with it, and one
// too small for that font in the smallest font, one unit.
TEST_F(PrintPages, ThePreviewScalesTheTreeFontDownToOneUnit) {
  couple(1, 2, {3});
  RecordingSurface page;
  const auto tree = printed(db, page, kDescendantTree, 1, 2, PrintOutput::poster);
  for (const int client : {60, 4000}) {
    const PagePreview preview = fitPreview(pageGridOf(*tree), client, client);
    const int height = std::min(-1, static_cast<int>(std::trunc(-12 * preview.scaleY)));
    ASSERT_EQ(height < -1, client == 4000);
    RecordingSurface window;
    paintPreview(*tree, window, preview, PrintView::allPages, 1, kTreeFont);
    Ints names;
    for (const DrawOp& op : window.opsOf(DrawOp::Kind::text)) {
      if (!op.text.starts_with("P")) continue;
      names.push_back(std::stoi(op.text.substr(1)));
      EXPECT_EQ(op.font.height, height) << op.text;
      EXPECT_EQ(op.textColour, kRed) << op.text;
    }
    EXPECT_EQ(names, (Ints{1, 3})) << client;
  }
}

// A poster page is the printable width less an "M" (10 units); the tree's width is
// measured once and the printer then made exactly that wide, or one unit narrower.
TEST_F(PrintPages, APosterExactlyOnePageWidePrintsOnOnePageColumn) {
  couple(2, 3, {1});
  couple(4, 5, {2});
  RecordingSurface wide;
  const int treeWidth = printed(db, wide, kAncestorTree, 1, 3, PrintOutput::poster)->totalWidth;
  for (const int spare : {0, -1}) {
    const int pixels = treeWidth + 10 + spare;
    RecordingSurface page{
        DeviceCaps{pixels, 3000, static_cast<int>(std::lround(pixels / 10.0)), 300, 254, 254}};
    const auto tree = printed(db, page, kAncestorTree, 1, 3, PrintOutput::poster);
    ASSERT_EQ(tree->totalWidth, treeWidth);
    EXPECT_EQ(tree->pageWidth, pixels - 10);
    EXPECT_EQ(tree->pagesAcross, spare == 0 ? 1 : 2) << spare;
  }
}

// Book pages of 1000 x 2000 units (100 x 200 mm), two across: a block of 200 x 200 mm in a
// client area of 440 x 460 is scaled by 2 to 400 x 400, centred and moved 5 up and left.
TEST_F(PrintPages, PreviewRectanglesAndThePageUnderAPoint) {
  person(1);
  RecordingSurface page{DeviceCaps{1000, 2000, 100, 200, 254, 254}};
  const auto tree = printed(db, page, kDescendantTree, 1, 1, PrintOutput::book);
  tree->pagesAcross = 2;
  tree->pagesDown = 1;
  const PageGrid grid = pageGridOf(*tree);
  const PagePreview preview = fitPreview(grid, 440, 460);
  EXPECT_EQ((Ints{preview.originX, preview.originY}), (Ints{15, 25}));
  EXPECT_DOUBLE_EQ(preview.scaleX, 0.2);
  EXPECT_DOUBLE_EQ(preview.scaleY, 0.2);
  EXPECT_EQ(pageRectangle(grid, preview, 1), (Rect{15, 25, 215, 425}));
  EXPECT_EQ(pageRectangle(grid, preview, 2), (Rect{215, 25, 415, 425}));
  // One page of 100 x 200 mm: scale 2.1 by the height, 210 x 420.
  EXPECT_EQ(onePageRectangle(grid, preview), (Rect{110, 15, 320, 435}));

  struct Hit {
    Point point;
    int page;
  };
  for (const Hit& hit :
       {Hit{{15, 25}, 1}, Hit{{214, 424}, 1}, Hit{{215, 25}, 2}, Hit{{414, 300}, 2},
        Hit{{415, 300}, 0}, Hit{{300, 425}, 0}, Hit{{14, 100}, 0}}) {
    EXPECT_EQ(pageAt(grid, preview, hit.point), hit.page) << hit.point.x << "," << hit.point.y;
  }

  // The one-page preview of page 2 shifts the tree one scaled page to the left.
  const TreeViewport second = onePageViewport(*tree, preview, 2);
  EXPECT_EQ(second.originX, 110 - 210);
  EXPECT_EQ(printViewport(*tree, 2).originX, -1000);
}

// 1's parents are cousins: great-grandparents 7 and 8 appear twice. Pages 40 units high
// put the two boxes of each on different pages.
TEST_F(PrintPages, APersonShownTwiceInABookHasTwoEqualIndexEntriesWithThePageMetLast) {
  couple(2, 3, {1});
  couple(4, 0, {2});
  couple(0, 5, {3});
  couple(7, 8, {4, 5});
  RecordingSurface page{DeviceCaps{3000, 100, 300, 10, 254, 254}};
  const auto tree = printed(db, page, kAncestorTree, 1, 4, PrintOutput::book);
  const auto boxes = nodesOf(*tree, 7);
  ASSERT_EQ(boxes.size(), 2U);
  ASSERT_NE(boxes[0]->pageNumber, boxes[1]->pageNumber);

  PrintJob job;
  setTreeIndexPrintout(job, *tree, Profile{}, Today{2000, 1, 1});
  EXPECT_EQ(job.kind, ReportKind::treeIndex);
  EXPECT_EQ(job.include, Include::treeIndex);
  EXPECT_TRUE(job.showHeader && job.showPageNumber && job.showDate);
  const auto* entries = job.set.as<TreeIndexEntry>();
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries->size(), allNodes(*tree).size());
  Ints pagesOf7;
  for (const TreeIndexEntry& entry : *entries) {
    if (entry.item.person->number() == 7) pagesOf7.push_back(entry.treePage);
  }
  EXPECT_EQ(pagesOf7, (Ints{boxes[1]->pageNumber, boxes[1]->pageNumber}));
  // Sorted by their texts, equal texts side by side.
  for (std::size_t i = 1; i < entries->size(); ++i) {
    EXPECT_FALSE(listTextLess((*entries)[i].item.text, (*entries)[i - 1].item.text)) << i;
  }

  noteTreePages(*tree, db.persons);
  EXPECT_EQ(db.persons.personByNumber(7)->treePage, boxes[1]->pageNumber);
  EXPECT_EQ(db.persons.personByNumber(1)->treePage, nodesOf(*tree, 1)[0]->pageNumber);
}

// Printed book pages carry their number at the top right; poster pages do not.
TEST_F(PrintPages, BookPagesCarryTheirNumber) {
  couple(1, 2, {3});
  for (const PrintOutput output : {PrintOutput::book, PrintOutput::poster}) {
    RecordingSurface page;
    const auto tree = printed(db, page, kDescendantTree, 1, 2, output);
    RecordingSurface paper;
    printTreePage(*tree, paper, 1, kTreeFont);
    int numbers = 0;
    for (const DrawOp& op : paper.opsOf(DrawOp::Kind::text)) {
      if (op.text != "Page 1") continue;
      ++numbers;
      EXPECT_EQ(op.points[0], (Point{tree->pageWidth, 1}));
      EXPECT_EQ(op.textAlign.horizontal, HorizontalAlign::right);
    }
    EXPECT_EQ(numbers, output == PrintOutput::book ? 1 : 0);
  }
}

}  // namespace
}  // namespace kinvela::test
