#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/draw/LogFont.h"
#include "core/draw/Surface.h"
#include "core/trees/TreeLayout.h"

namespace kinvela {

// Where a drawing goes and how tree units become device points.
enum class TreeView {
  detail,           // tree window, 1:1 from originX/originY
  overview,         // tree window, the whole tree scaled
  printPage,        // a printed page, shifted by the page's offset
  allPagesPreview,  // every page scaled, shifted
  onePagePreview    // one page scaled, shifted
};

struct TreeViewport {
  TreeView view = TreeView::detail;
  int originX = 0;
  int originY = 0;
  double scaleX = 1.0;
  double scaleY = 1.0;
  // Detail only: how far from the origin points reach before they stop, and boxes whose
  // top lies further below it are left out. A window larger than that widens it.
  int detailLimit = 2000;
  // Print only: the page being printed (none in the previews), and the page grid's width.
  std::optional<int> printedPage;
  int pagesAcross = 1;

  bool onScreen() const { return view == TreeView::detail || view == TreeView::overview; }
  int x(std::int32_t v) const;
  int y(std::int32_t v) const;
};

// Two letters A..Z that name a connector crossing a page edge; the first code asked for
// is "AB".
class LinkCode {
 public:
  void reset() { first_ = second_ = 1; }
  const std::string& advance();
  const std::string& current() const { return text_; }

 private:
  int first_ = 1;
  int second_ = 1;
  std::string text_ = "AA";
};

enum class PageDirection { above, right, below, left };

// Draws a laid-out tree on dc: the box texts, the connectors, the complete tree's family
// numbers, and in book-form prints the labels where a connector leaves a page.
class TreeDrawing {
 public:
  // boxFont is the screen's box font or the print's treeFont; numberFont the font of the
  // family numbers between the columns.
  TreeDrawing(TreeLayout& layout, Surface& dc, TreeViewport viewport, LogFont boxFont,
              LogFont numberFont);

  // Every root in order; a print draws twice, the data lines and lines, then the names.
  void drawTree();

  // The page holding (x, y), moved one page in direction, "-", and the link code;
  // newCode advances the code first.
  std::string pageLabel(std::int32_t x, std::int32_t y, PageDirection direction, bool newCode);

 private:
  struct Place {
    std::int32_t x;
    std::int32_t y;
  };

  void drawNode(TreeNode& node);
  bool isVisible(const TreeNode& node) const;
  void keepPage(TreeNode& node) const;
  void drawBox(const TreeNode& node);
  void drawDataLines(const TreeNode& node, std::int32_t gx, std::int32_t& y);
  void drawConnectors(TreeNode& node);
  void drawFamilyNumbers(const TreeNode& node);
  void writeText(Place at, const std::string& line, Rgb screenColour);
  void writeLabel(Place at, const std::string& label);

  void moveTo(Place to);
  void lineTo(Place to);
  void cutAcrossColumns(Place to);
  void cutAcrossRows(Place to);
  void strokeTo(Place to);

  int column(std::int32_t x) const;
  int pageRow(std::int32_t y) const;
  // A box that begins more than a page row below the printed page cannot reach it.
  bool belowPrintedPage(const TreeNode& node) const;
  struct PagePlace {
    int column;
    int row;
  };
  // Where in the page grid the page being printed lies; nullopt on screen and in previews.
  std::optional<PagePlace> printedPlace() const;
  int stubLength() const { return viewport_.onScreen() ? 5 : 9; }
  bool drawsNames() const { return viewport_.onScreen() || pass_ == 2; }
  bool drawsData() const { return viewport_.onScreen() || pass_ == 1; }

  TreeLayout& layout_;
  Surface& dc_;
  TreeViewport viewport_;
  LogFont boxFont_;
  LogFont numberFont_;
  LinkCode code_;
  Place current_{0, 0};
  int pass_ = 1;
  // A node far from the printed page still meets its crossings, so that the codes on
  // every page are those of the whole drawing, but leaves nothing on the page.
  bool quiet_ = false;
};

}  // namespace kinvela
