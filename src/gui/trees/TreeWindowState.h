#pragma once

#include <cstdint>
#include <vector>

#include "core/draw/LogFont.h"
#include "core/trees/TreeDrawing.h"
#include "core/trees/TreeLayout.h"

namespace kinvela {

class Person;

// A rectangle of the overview, in its client coordinates; right and bottom lie outside.
struct ViewRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ViewRect&) const = default;
};

enum class ScrollAction {
  lineBack,
  lineOn,
  pageBack,
  pageOn,
  thumbPosition,
  thumbTrack,
  endScroll
};
enum class Relative { father, mother, firstChild };

// Where the tree window stands on its laid-out tree: the current box, detail or overview
// mode, the scroll origin and the scroll bars' positions, the overview's scale and the
// rectangle in it that shows what detail mode would show. Plain numbers, no drawing: the
// window turns its events into these calls and draws what they leave.
//
// The current person is kept as its box: a person shown twice (an ancestor reached along
// two lines) is current in the box that was clicked.
class TreeWindowState {
 public:
  // Starts in detail mode on the start person's box, before the first size is known.
  TreeWindowState(TreeLayout& layout, std::int16_t startPerson);

  const TreeLayout& layout() const { return layout_; }
  const TreeNode* currentNode() const { return current_; }
  const Person* currentPerson() const;
  bool overview() const { return overview_; }

  // The client area changed; height is without the status bar. Only detail mode takes it
  // up, and the first one centres the start person.
  void resize(int width, int height);
  void selectNode(TreeNode& node);
  // The person's box; nothing when it has none.
  void selectPerson(const Person& person);
  // Father, mother or first child in the tree of the current person; false, and no
  // change, when there is none in the tree.
  bool navigate(Relative relative);
  void scrollHorizontally(ScrollAction action, int position = 0);
  void scrollVertically(ScrollAction action, int position = 0);
  void toggleMode();

  // The left mouse button in client coordinates; release selects the box under it.
  void press(int x, int y);
  void move(int x, int y);
  void release(int x, int y);
  // The box of the tree point strictly inside a box of a column, else nullptr.
  TreeNode* nodeAt(std::int32_t x, std::int32_t y) const;

  // How the window draws the tree now, and its box font.
  TreeViewport viewport() const;
  LogFont boxFont() const;

  std::int32_t originX() const { return originX_; }
  std::int32_t originY() const { return originY_; }
  double scale() const { return scaleX_; }
  int clientWidth() const { return clientWidth_; }
  int clientHeight() const { return clientHeight_; }
  int verticalUnit() const { return vUnit_; }
  // The horizontal bar runs 0..100 (per cent of the tree's width), the vertical one
  // 0..verticalRange() in verticalUnit()s.
  int horizontalPosition() const { return hPosition_; }
  int verticalPosition() const { return vPosition_; }
  int verticalRange() const;
  // What one page of the horizontal bar moves; a line is a quarter of it.
  int horizontalStep() const;
  const ViewRect& viewRect() const { return viewRect_; }
  bool dragging() const { return dragging_; }

 private:
  void computeViewRect();
  void setThumbs();
  std::int32_t totalWidth() const;
  std::int32_t totalHeight() const;
  TreeNode* nodeOf(std::int16_t personNumber) const;
  TreeNode* firstChildInTree(const Person& person) const;

  TreeLayout& layout_;
  std::vector<std::vector<TreeNode*>> rowNodes_;  // by row - 1, in node order
  TreeNode* current_ = nullptr;
  bool overview_ = false;
  bool firstSize_ = true;
  bool dragging_ = false;
  std::int32_t originX_ = 0;
  std::int32_t originY_ = 0;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  int clientWidth_ = 1;
  int clientHeight_ = 1;
  int vUnit_ = 1;
  int hPosition_ = 0;
  int vPosition_ = 0;
  int grabX_ = 0;
  int grabY_ = 0;
  ViewRect viewRect_;
};

}  // namespace kinvela
