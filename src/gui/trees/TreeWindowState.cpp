/*
 * Holds the scroll and selection arithmetic of a window onto a laid-out family tree, in tree
 * points and in client pixels. Selecting a box or ending a scroll sets the origin in tree points,
 * and computeViewRect derives the overview's rectangle from it. In the overview this turns round:
 * dragging moves the rectangle, and toggleMode computes the origin back from it. The client size,
 * vertical unit and scale come from resize and are 1 until its first call.
 */
#include "gui/trees/TreeWindowState.h"

#include <algorithm>
#include <cmath>

#include "core/database/Database.h"
#include "core/trees/ScreenTree.h"

namespace kinvela {

namespace {

constexpr int kBoxFontHeight = -12;
constexpr int kHorizontalRange = 100;
constexpr int kVerticalPage = 4;
constexpr int kBeyondClient = 100;

// a × b / c rounded, without overflow: trees can be wider than 16 bits.
std::int32_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  if (c == 0) return 0;
  const std::int64_t product = a * b;
  const std::int64_t half = c / 2;
  // Half the divisor is added with the product's sign, so for a positive c halves round away from
  // zero: 7 / 2 gives (7 + 1) / 2 = 4, and -7 / 2 gives -4.
  return static_cast<std::int32_t>(product >= 0 ? (product + half) / c : (product - half) / c);
}

int rounded(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

TreeWindowState::TreeWindowState(TreeLayout& layout, std::int16_t startPerson) : layout_(layout) {
  rowNodes_.resize(static_cast<std::size_t>(std::max(layout.generationCount, 0)));
  for (auto& root : layout.roots) {
    forEachNode(*root, [this](TreeNode& node) {
      rowNodes_[static_cast<std::size_t>(node.generation - 1)].push_back(&node);
    });
  }
  // The complete tree's first root is its oldest person, not the start person.
  current_ = nodeOf(startPerson);
  // Only the frame is set here: centring needs the client size, so the first resize does it
  // through selectNode.
  if (current_ != nullptr) current_->framed = true;
}

const Person* TreeWindowState::currentPerson() const {
  return current_ != nullptr ? current_->person : nullptr;
}

std::int32_t TreeWindowState::totalWidth() const { return std::max(layout_.totalWidth, 1); }
std::int32_t TreeWindowState::totalHeight() const { return std::max(layout_.totalHeight, 1); }

int TreeWindowState::verticalRange() const { return totalHeight() / vUnit_; }

int TreeWindowState::horizontalStep() const {
  // The width in whole windows sets the step: a tree of 5000 in a client of 1000 has 5 units and a
  // step of 10. The minimum of 4 keeps a line, a quarter of the step, at 1 or more.
  const int units = std::max(totalWidth() / clientWidth_, 1);
  return std::max(50 / units, 4);
}

// A window shrunk to nothing still has a client of one pixel: the units below divide by it.
void TreeWindowState::resize(int width, int height) {
  if (overview_) return;
  clientWidth_ = std::max(width, 1);
  clientHeight_ = std::max(height, 1);
  // A quarter of the client height is one vertical unit, so a page of kVerticalPage units moves by
  // about one window height.
  vUnit_ = std::max(clientHeight_ / 4, 1);
  // The smaller ratio serves both axes, so the whole tree fits undistorted: 4000 by 1000 in a
  // client of 800 by 600 gets min(0.2, 0.6) = 0.2.
  scaleX_ = scaleY_ = std::min(static_cast<double>(clientWidth_) / totalWidth(),
                               static_cast<double>(clientHeight_) / totalHeight());
  vPosition_ = std::min(vPosition_, verticalRange());
  if (firstSize_ && current_ != nullptr) selectNode(*current_);
  firstSize_ = false;
}

void TreeWindowState::selectNode(TreeNode& node) {
  // The old frame goes first: when the same box is selected again, as in the first resize,
  // clearing it afterwards would leave no box framed.
  if (current_ != nullptr) current_->framed = false;
  current_ = &node;
  node.framed = true;
  const GenerationRow& row = layout_.row(node.generation);
  // Centres the generation's column, then the box's height: with x 1000, step 200 and client width
  // 800 the origin is 1000 - 300 = 700, putting the column's middle, 1100, at client x 400. Near
  // the left or top edge the origin stops at 0.
  originX_ = std::max(row.x - (clientWidth_ - row.step) / 2, 0);
  originY_ = std::max(node.y - (clientHeight_ - node.height) / 2, 0);
  computeViewRect();
  setThumbs();
}

void TreeWindowState::selectPerson(const Person& person) {
  if (TreeNode* node = layout_.nodeOf(person)) selectNode(*node);
}

TreeNode* TreeWindowState::nodeOf(std::int16_t personNumber) const {
  const Person* person = layout_.database().persons.personByNumber(personNumber);
  return person != nullptr ? layout_.nodeOf(*person) : nullptr;
}

// Goes through marriages and children in their stored order, both counted from 1, passing over
// children that have no box.
TreeNode* TreeWindowState::firstChildInTree(const Person& person) const {
  const FamilyList& families = layout_.database().families;
  for (int i = 1; i <= person.marriageCount(); ++i) {
    const Family* family = families.familyByNumber(person.marriage(i));
    if (family == nullptr) continue;
    for (int c = 1; c <= family->childCount(); ++c) {
      if (TreeNode* node = nodeOf(family->child(c))) return node;
    }
  }
  return nullptr;
}

bool TreeWindowState::navigate(Relative relative) {
  const Person* person = currentPerson();
  if (person == nullptr) return false;
  TreeNode* target = nullptr;
  if (relative == Relative::firstChild) {
    target = firstChildInTree(*person);
  } else if (const Family* parents =
                 layout_.database().families.familyByNumber(person->parentFamily())) {
    target = nodeOf(relative == Relative::father ? parents->husband() : parents->wife());
  }
  if (target == nullptr) return false;
  selectNode(*target);
  return true;
}

void TreeWindowState::scrollHorizontally(ScrollAction action, int position) {
  const int step = horizontalStep();
  int next = hPosition_;
  switch (action) {
    case ScrollAction::lineBack:
      next -= step / 4;
      break;
    case ScrollAction::lineOn:
      next += step / 4;
      break;
    case ScrollAction::pageBack:
      next -= step;
      break;
    case ScrollAction::pageOn:
      next += step;
      break;
    case ScrollAction::thumbPosition:
    case ScrollAction::thumbTrack:
      next = position;
      break;
    case ScrollAction::endScroll:
      break;
  }
  hPosition_ = std::clamp(next, 0, kHorizontalRange);
  // Line and page steps change only the bar position; the origin catches up at endScroll, which
  // leaves the position alone and applies what has added up. At position 30 in a tree 5000 wide
  // the origin becomes 1500.
  const bool moves = action == ScrollAction::thumbPosition || action == ScrollAction::thumbTrack ||
                     action == ScrollAction::endScroll;
  if (moves) originX_ = mulDiv(totalWidth(), hPosition_, kHorizontalRange);
  computeViewRect();
}

void TreeWindowState::scrollVertically(ScrollAction action, int position) {
  int next = vPosition_;
  switch (action) {
    case ScrollAction::lineBack:
      next -= 1;
      break;
    case ScrollAction::lineOn:
      next += 1;
      break;
    case ScrollAction::pageBack:
      next -= kVerticalPage;
      break;
    case ScrollAction::pageOn:
      next += kVerticalPage;
      break;
    case ScrollAction::thumbPosition:
    case ScrollAction::thumbTrack:
      next = position;
      break;
    case ScrollAction::endScroll:
      break;
  }
  vPosition_ = std::clamp(next, 0, verticalRange());
  const bool moves = action == ScrollAction::thumbPosition || action == ScrollAction::thumbTrack ||
                     action == ScrollAction::endScroll;
  if (moves) originY_ = vPosition_ * vUnit_;
  computeViewRect();
}

void TreeWindowState::computeViewRect() {
  const double s = scaleX_;
  ViewRect r;
  r.left = rounded(originX_ * s);
  r.top = rounded(originY_ * s);
  r.right = r.left + rounded(clientWidth_ * s);
  r.bottom = r.top + rounded(clientHeight_ * s);
  if (r.bottom > clientHeight_) {
    const int up = r.bottom - clientHeight_;
    r.top -= up;
    r.bottom -= up;
  }
  viewRect_ = r;
}

void TreeWindowState::setThumbs() {
  hPosition_ = std::clamp(mulDiv(kHorizontalRange, originX_, totalWidth()), 0, kHorizontalRange);
  vPosition_ = std::clamp(originY_ / vUnit_, 0, verticalRange());
}

void TreeWindowState::toggleMode() {
  if (overview_) {
    if (scaleX_ > 0.0 && scaleY_ > 0.0) {
      // The inverse of computeViewRect: a left edge of 140 at scale 0.2 gives origin 700.
      // setThumbs must follow, as dragging does not update the bar positions.
      originX_ = rounded(viewRect_.left / scaleX_);
      originY_ = rounded(viewRect_.top / scaleY_);
    }
    overview_ = false;
    setThumbs();
  } else {
    overview_ = true;
    grabX_ = grabY_ = 0;
  }
  dragging_ = false;
}

void TreeWindowState::press(int x, int y) {
  if (!overview_) return;
  if (x >= viewRect_.left && x < viewRect_.right && y >= viewRect_.top && y < viewRect_.bottom) {
    dragging_ = true;
    grabX_ = x - viewRect_.left;
    grabY_ = y - viewRect_.top;
  }
}

// The rectangle follows the pointer but never leaves the client area.
void TreeWindowState::move(int x, int y) {
  if (!dragging_) return;
  const double s = scaleX_;
  ViewRect r;
  r.left = x - grabX_;
  r.top = y - grabY_;
  r.right = r.left + rounded(clientWidth_ * s);
  r.bottom = r.top + rounded(clientHeight_ * s);
  const auto shift = [&r](int dx, int dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  };
  // Right and bottom are corrected before left and top, so a rectangle larger than the client ends
  // up at 0 rather than with a negative corner.
  if (r.right > clientWidth_) shift(clientWidth_ - r.right, 0);
  if (r.bottom > clientHeight_) shift(0, clientHeight_ - r.bottom);
  if (r.left < 0) shift(-r.left, 0);
  if (r.top < 0) shift(0, -r.top);
  viewRect_ = r;
  // The grip is taken anew from the corrected rectangle, so it moves again as soon as the pointer
  // turns back. With width 160, client 800, pointer 780 and grip 10, left goes from 770 to 640 and
  // the grip becomes 140.
  grabX_ = x - r.left;
  grabY_ = y - r.top;
}

void TreeWindowState::release(int x, int y) {
  dragging_ = false;
  std::int32_t treeX = x + originX_;
  std::int32_t treeY = y + originY_;
  if (overview_) {
    if (scaleX_ <= 0.0 || scaleY_ <= 0.0) return;
    treeX = rounded(x / scaleX_);
    treeY = rounded(y / scaleY_);
  }
  if (treeX >= layout_.totalWidth || treeY >= layout_.totalHeight) return;
  TreeNode* node = nodeAt(treeX, treeY);
  // Leaving out the current box keeps a click on it from recentring the view.
  if (node != nullptr && node != current_) selectNode(*node);
}

TreeNode* TreeWindowState::nodeAt(std::int32_t x, std::int32_t y) const {
  for (int g = 1; g <= layout_.generationCount; ++g) {
    const GenerationRow& row = layout_.row(g);
    if (!(row.x < x && x < row.x + row.step)) continue;
    for (TreeNode* node : rowNodes_[static_cast<std::size_t>(g - 1)]) {
      if (node->y < y && y < node->y + node->height) return node;
    }
  }
  return nullptr;
}

TreeViewport TreeWindowState::viewport() const {
  TreeViewport viewport;
  if (overview_) {
    viewport.view = TreeView::overview;
    viewport.scaleX = scaleX_;
    viewport.scaleY = scaleY_;
  } else {
    viewport.view = TreeView::detail;
    viewport.originX = originX_;
    viewport.originY = originY_;
    // Points stop short of 2000 pixels only where the window is smaller than that: a
    // larger one would show boxes piled up at the stop, or none below it.
    viewport.detailLimit =
        std::max(viewport.detailLimit, std::max(clientWidth_, clientHeight_) + kBeyondClient);
  }
  return viewport;
}

LogFont TreeWindowState::boxFont() const {
  if (!overview_) return screenBoxFont();
  // The height stays negative even at small scales: -12 × 0.05 is -0.6, which the cast makes 0 and
  // the minimum turns into -1.
  const int height = std::min(static_cast<int>(kBoxFontHeight * scaleX_), -1);
  return makeFont("arial", height, 400);
}

}  // namespace kinvela
