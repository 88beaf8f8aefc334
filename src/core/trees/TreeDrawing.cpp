/*
 * Walks a placed tree in pre-order and puts its boxes, connectors and family numbers on a Surface.
 * Positions stay in tree units until TreeViewport maps them to device points at the moment of
 * output. On screen one pass does everything; in print and previews pass 1 writes data lines and
 * connectors, pass 2 the names. Connectors run from a remembered point, moveTo then lineTo, and in
 * book form lineTo cuts them at page edges, taking a link code for each cut. The codes follow from
 * the order of the walk, so that order must be the same for each printed page.
 */
#include "core/trees/TreeDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/database/Database.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// Print coordinates past this are no longer device coordinates; they are sent off the
// page instead.
constexpr long long kDeviceLimit = 31767;

// At a column cut a label starts at its point and stands on the line's height; at a row cut it is
// centred under its point.
constexpr TextAlign kAlignOnLine{HorizontalAlign::left, VerticalAlign::baseline};
constexpr TextAlign kAlignBelowPoint{HorizontalAlign::centre, VerticalAlign::top};

// The origin's sign depends on the view: detail subtracts it, print and previews add it, and
// overview ignores it. Detail also stops at the limit, so with origin 0 and limit 2000 a v of 5000
// gives 2000.
long long mapped(const TreeViewport& view, std::int32_t v, int origin, double scale) {
  switch (view.view) {
    case TreeView::detail:
      return std::clamp<long long>(static_cast<long long>(v) - origin, -view.detailLimit,
                                   view.detailLimit);
    case TreeView::overview:
      return std::llround(v * scale);
    case TreeView::printPage:
      return static_cast<long long>(v) + origin;
    case TreeView::allPagesPreview:
    case TreeView::onePagePreview:
      return std::llround(v * scale) + origin;
  }
  return 0;
}

// Applies to print and previews alike, after mapping: 40000 becomes offPage, which x() and y() set
// to small negative values. Screen values pass unchanged.
int limited(const TreeViewport& view, long long v, int offPage) {
  if (!view.onScreen() && (v > kDeviceLimit || v < -kDeviceLimit)) return offPage;
  return static_cast<int>(v);
}

// Rounds towards minus infinity, so that places left of or above the grid don't fall into page 0:
// with size 100, -1 and -100 give -1, and -101 gives -2. A size of 0 puts everything in cell 0, so
// no line is ever cut.
int floorDiv(std::int32_t v, std::int32_t size) {
  if (size <= 0) return 0;
  return v >= 0 ? v / size : -((-v + size - 1) / size);
}

// The sentinel is a marker and not a box, so this test must come before a parent's fields are
// read.
bool isTreeNode(const TreeNode* node) { return node != nullptr && node != linkSentinel; }

std::string rightAligned4(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
  return digits;
}

// Marriage entries of 0 are passed over; otherwise two persons who both have such an entry would
// count as a couple.
bool sharesFamily(const Person& one, const Person& other) {
  for (int i = 1; i <= one.marriageCount(); ++i) {
    for (int j = 1; j <= other.marriageCount(); ++j) {
      if (one.marriage(i) != 0 && one.marriage(i) == other.marriage(j)) return true;
    }
  }
  return false;
}

}  // namespace

int TreeViewport::x(std::int32_t v) const {
  return limited(*this, mapped(*this, v, originX, scaleX), -1000);
}

int TreeViewport::y(std::int32_t v) const {
  return limited(*this, mapped(*this, v, originY, scaleY), -100);
}

// Steps before it builds the text, which is why the first code after reset is "AB". The second
// letter runs fastest: AZ is followed by BA, and ZZ by AA, from where codes repeat.
const std::string& LinkCode::advance() {
  if (++second_ > 26) {
    second_ = 1;
    if (++first_ > 26) first_ = 1;
  }
  text_ = {static_cast<char>('A' + first_ - 1), static_cast<char>('A' + second_ - 1)};
  return text_;
}

TreeDrawing::TreeDrawing(TreeLayout& layout, Surface& dc, TreeViewport viewport, LogFont boxFont,
                         LogFont numberFont)
    : layout_(layout),
      dc_(dc),
      viewport_(viewport),
      boxFont_(std::move(boxFont)),
      numberFont_(std::move(numberFont)) {}

void TreeDrawing::drawTree() {
  // Each drawing restarts the codes, so a connector has the same code on the page it leaves and on
  // the page it enters, though these are drawn separately.
  code_.reset();
  dc_.setBackgroundMode(BackgroundMode::transparent);
  if (viewport_.onScreen()) {
    pass_ = 1;
    dc_.setFont(boxFont_);
    for (auto& root : layout_.roots) drawNode(*root);
    return;
  }
  for (pass_ = 1; pass_ <= 2; ++pass_) {
    // Only paper shows the names bold; the previews tell them apart by colour.
    LogFont font = boxFont_;
    const bool bold = pass_ == 2 && viewport_.view == TreeView::printPage;
    font.weight = static_cast<std::int16_t>(bold ? 700 : 400);
    dc_.setFont(font);
    for (auto& root : layout_.roots) drawNode(*root);
  }
}

// Pages count from 1, row by row. With 4 pages across, a point in row 1, column 2 is on page 7;
// above gives 3, right 8, below 11 and left 6. The two ends of a cut share a code because the
// second call passes newCode as false.
std::string TreeDrawing::pageLabel(std::int32_t x, std::int32_t y, PageDirection direction,
                                   bool newCode) {
  if (newCode) code_.advance();
  int page = pageRow(y) * viewport_.pagesAcross + column(x) + 1;
  switch (direction) {
    case PageDirection::above:
      page -= viewport_.pagesAcross;
      break;
    case PageDirection::right:
      page += 1;
      break;
    case PageDirection::below:
      page += viewport_.pagesAcross;
      break;
    case PageDirection::left:
      page -= 1;
      break;
  }
  return std::to_string(page) + "-" + code_.current();
}

void TreeDrawing::drawNode(TreeNode& node) {
  if (!viewport_.onScreen()) keepPage(node);
  const bool visible = isVisible(node);
  quiet_ = !visible;
  if (visible && !belowPrintedPage(node)) drawBox(node);
  // Skipping an invisible node's connectors here would skip its codes too, and later labels would
  // differ from page to page. Pass 2 draws no connectors, so it has nothing to count.
  const bool countsCrossings = layout_.bookForm && !viewport_.onScreen() && pass_ == 1;
  if (drawsData() && (visible || countsCrossings)) drawConnectors(node);
  quiet_ = false;
  // Children are visited even when their parent is not visible, as each one is tested by its own
  // place.
  for (auto& child : node.children) drawNode(*child);
}

bool TreeDrawing::isVisible(const TreeNode& node) const {
  if (viewport_.view == TreeView::detail) {
    return viewport_.originY < node.y && node.y < viewport_.originY + viewport_.detailLimit;
  }
  const auto printed = printedPlace();
  if (!printed) return true;
  // Boxes in lower page rows still count as visible, because their connectors may climb to the
  // printed page; belowPrintedPage then drops just their texts.
  const int nodeColumn = column(layout_.row(node.generation).x);
  return std::abs(nodeColumn - printed->column) <= 1 && pageRow(node.y) >= printed->row - 1;
}

bool TreeDrawing::belowPrintedPage(const TreeNode& node) const {
  const auto printed = printedPlace();
  return printed && pageRow(node.y) > printed->row + 1;
}

// The inverse of the numbering in pageLabel: with 4 pages across, page 7 gives column 2, row 1.
// The lower bound of 1 avoids a division by zero.
std::optional<TreeDrawing::PagePlace> TreeDrawing::printedPlace() const {
  if (viewport_.view != TreeView::printPage || !viewport_.printedPage) return std::nullopt;
  const int across = std::max(1, viewport_.pagesAcross);
  return PagePlace{(*viewport_.printedPage - 1) % across, (*viewport_.printedPage - 1) / across};
}

void TreeDrawing::keepPage(TreeNode& node) const {
  // The page's column comes from the x of the generation's row, since a node stores only its own
  // y.
  const std::int32_t gx = layout_.row(node.generation).x;
  node.pageNumber =
      static_cast<std::int16_t>(pageRow(node.y) * viewport_.pagesAcross + column(gx) + 1);
  node.xLeft = gx - layout_.digitWidth;
}

void TreeDrawing::drawBox(const TreeNode& node) {
  const std::int32_t gx = layout_.row(node.generation).x;
  const Person& person = *node.person;
  if (drawsNames()) {
    if (viewport_.onScreen() && node.framed) {
      dc_.setPen(Pen{});
      dc_.setBrush(Brush{});
      dc_.rectangle({viewport_.x(gx - 5), viewport_.y(node.y), viewport_.x(gx + node.width),
                     viewport_.y(node.y + node.height - node.lineHeight)});
    }
    const bool withNumber = layout_.options.flag(TreeOptions::kIdNumber);
    writeText({gx, node.y}, person.nameWithNumber(withNumber), person.isMale() ? kNavy : kMaroon);
  }
  // The name's line is kept free even in the pass that doesn't write the name, so that the output
  // of both passes fits together.
  std::int32_t y = node.y + node.lineHeight;
  if (drawsData()) drawDataLines(node, gx, y);
}

void TreeDrawing::drawDataLines(const TreeNode& node, std::int32_t gx, std::int32_t& y) {
  const Person& person = *node.person;
  const TreeOptions& options = layout_.options;
  for (int field = 2; field <= TreeOptions::kLastTextField; ++field) {
    if (!options.flag(field)) continue;
    const std::string line = person.fieldText(field, true);
    // A field without text takes no line, so the lines below it move up.
    if (line.empty()) continue;
    writeText({gx, y}, line, kBlack);
    y += node.lineHeight;
  }
  if (options.flag(TreeOptions::kAncestorNumber)) {
    writeText({gx, y}, text(71) + std::to_string(node.ancestorNumber), kBlack);
    y += node.lineHeight;
  }
  const bool showsSpouses = node.nodeKind == kDescendantNode || node.nodeKind == kCombinationRoot;
  if (!options.flag(TreeOptions::kSpouse) || !showsSpouses) return;
  const Database& database = layout_.database();
  for (int m = 1; m <= person.marriageCount(); ++m) {
    const Family* family = database.families.familyByNumber(person.marriage(m));
    if (!family || !family->isInUse()) continue;
    const Person* spouse = database.persons.personByNumber(family->spouseOf(person.number()));
    if (!spouse || !spouse->isInUse()) continue;
    writeText({gx, y}, spouse->fieldText(16, true), kGreen);
    y += node.lineHeight;
  }
}

void TreeDrawing::drawConnectors(TreeNode& node) {
  const int dw = layout_.digitWidth;
  const std::int32_t gx = layout_.row(node.generation).x;
  const std::int32_t nameEnd = gx + node.nameWidth + 5;
  const int s = stubLength();
  // Vertical connectors run one digitWidth left of a column: xLeft beside the node's own column,
  // xRight beside the neighbouring one. A line to a parent or child must use the same x on both
  // sides to meet.
  node.xLeft = gx - dw;
  if (!quiet_) dc_.setPen(viewport_.onScreen() ? Pen{kNavy, 1, PenStyle::solid} : Pen{});

  const NodeKind kind = node.nodeKind;
  // A combination root goes through both this block and the next, as it has ancestors on one side
  // and descendants on the other.
  if (kind == kAncestorNode || kind == kCombinationRoot) {
    if (node.childCount() > 0) {
      moveTo({gx - s, node.yIn});
      lineTo({node.xLeft, node.yIn});
    }
    if (isTreeNode(node.parent) && node.generation > 1) {
      node.xRight = layout_.row(node.generation - 1).x - dw;
      moveTo({nameEnd, node.yIn});
      lineTo({node.xRight, node.yOut});
      lineTo({node.xRight, node.parent->yOut});
    }
  }
  if (kind == kDescendantNode || kind == kCombinationRoot || kind == kCompleteDescendantNode) {
    // A combination root's children may be ancestors, so their count doesn't tell whether there
    // are descendants; the generation range does.
    const bool toChildren = kind == kCombinationRoot ? layout_.highestGeneration > layout_.pivot
                                                     : node.childCount() > 0;
    const int childRow = kind == kCombinationRoot ? layout_.pivot + 1 : node.generation + 1;
    // row() doesn't check its index, so the bound must be tested first.
    if (toChildren && childRow <= layout_.generationCount) {
      node.xRight = layout_.row(childRow).x - dw;
      moveTo({nameEnd, node.yIn});
      lineTo({node.xRight, node.yOut});
    }
    // A box whose parent is linkSentinel still gets its short horizontal line, but not the
    // vertical one, which a sibling draws for the whole group.
    if (node.parent != nullptr) {
      moveTo({gx - s, node.yIn});
      lineTo({node.xLeft, node.yIn});
      if (isTreeNode(node.parent)) lineTo({node.xLeft, node.parent->yOut});
    }
  }
  const bool showsNumbers =
      viewport_.view == TreeView::detail || viewport_.view == TreeView::printPage;
  if (kind == kCompleteDescendantNode && showsNumbers) drawFamilyNumbers(node);
}

void TreeDrawing::drawFamilyNumbers(const TreeNode& node) {
  const Person& person = *node.person;
  const GenerationRow& row = layout_.row(node.generation);
  const int dw = layout_.digitWidth;
  const int dh = layout_.digitHeight;
  // A quiet node only counts its lines' page crossings: it writes nothing, so it needs no
  // font, and switching fonts for every node of a tall book on every page was most of
  // the printing time.
  std::optional<LogFont> boxFont;
  if (!quiet_) {
    boxFont = dc_.font();
    dc_.setFont(numberFont_);
  }
  if (person.parentFamily() != 0) {
    writeText({node.xLeft + 5, node.yIn - dh}, rightAligned4(person.parentFamily()), kBlack);
  }
  const int n = person.marriageCount();
  // Marriages stand in pairs, the odd one above the line and the even one below: 1 and 2 at
  // row.right, 3 and 4 one digitWidth further on.
  const auto marriageX = [&](int i) { return row.right + ((i - 1) / 2) * dw; };
  for (int i = 1; i <= n; ++i) {
    const std::int32_t y = i % 2 == 1 ? node.yIn - dh : node.yIn;
    writeText({marriageX(i), y}, rightAligned4(person.marriage(i)), kBlack);
  }
  if (n > 0) {
    moveTo({row.x + node.nameWidth + 5, node.yIn});
    lineTo({marriageX(n), node.yOut});
    // The index counts from 1, so the person before index 5 is persons[3]. When the two share a
    // family, the line goes on to that neighbour's yOut and joins the couple.
    const int index = layout_.rowIndexOf(person);
    if (index > 1) {
      const Person* before = row.persons[static_cast<std::size_t>(index - 2)];
      const TreeNode* beforeNode = before ? layout_.nodeOf(*before) : nullptr;
      if (beforeNode && sharesFamily(person, *before)) {
        lineTo({marriageX(n), beforeNode->yOut});
      }
    }
  }
  // The boxes that follow rely on the font chosen in drawTree, so it has to be put back.
  if (boxFont) dc_.setFont(*boxFont);
}

void TreeDrawing::writeText(Place at, const std::string& line, Rgb screenColour) {
  if (quiet_) return;
  Rgb colour = screenColour;
  if (!viewport_.onScreen()) {
    const bool paper = viewport_.view == TreeView::printPage;
    // Off screen the caller's colour is ignored; the previews colour by pass, data lines navy and
    // names red.
    colour = paper ? kBlack : (pass_ == 1 ? kNavy : kRed);
  }
  dc_.setTextColour(colour);
  dc_.drawText({viewport_.x(at.x), viewport_.y(at.y)}, line);
}

void TreeDrawing::moveTo(Place to) { current_ = to; }

void TreeDrawing::lineTo(Place to) {
  if (layout_.bookForm && !viewport_.onScreen()) {
    const TextAlign align = dc_.textAlign();
    dc_.setTextAlign(kAlignOnLine);
    // The column cut comes first and resumes at the target's height, so a line that crossed a
    // column has no rows left to cross. What remains after both cuts lies within one page and is
    // stroked below.
    cutAcrossColumns(to);
    dc_.setTextAlign(kAlignBelowPoint);
    cutAcrossRows(to);
    dc_.setTextAlign(align);
  }
  strokeTo(to);
}

// Leaves the line at the margin of each page it crosses, labelled with the page it goes
// on to, and starts it again at the facing margin, labelled with the page it came from.
void TreeDrawing::cutAcrossColumns(Place to) {
  const std::int32_t pw = layout_.pageWidth;
  const int label = layout_.labelWidth;
  const int step = to.x < current_.x ? -1 : 1;
  // With page width 1000, left margin 50, usable width 900 and label width 40, a line going right
  // from column 0 stops at 950 and resumes at 1050. Going left from column 1 it stops at 1050 and
  // resumes at 960.
  for (int c = column(current_.x); c != column(to.x); c += step) {
    const std::int32_t cy = current_.y;
    std::int32_t e = 0;
    std::int32_t m = 0;
    if (step < 0) {
      e = c * pw + layout_.leftMargin;
      m = c * pw - label;
    } else {
      e = c * pw + layout_.leftMargin + layout_.usableWidth;
      m = (c + 1) * pw + layout_.leftMargin;
    }
    strokeTo({e, cy});
    const std::string leaving =
        pageLabel(e, cy, step < 0 ? PageDirection::left : PageDirection::right, true);
    writeLabel({step < 0 ? e - label : e, cy}, leaving);
    moveTo({m, to.y});
    const std::string arriving =
        pageLabel(m, cy, step < 0 ? PageDirection::right : PageDirection::left, false);
    writeLabel({m - label, cy}, arriving);
  }
}

void TreeDrawing::cutAcrossRows(Place to) {
  const std::int32_t ph = layout_.pageHeight;
  const int top = layout_.topMargin;
  const int step = to.y < current_.y ? -1 : 1;
  // With page height 1400, top margin 60 and bottom margin 80, a line going up from row 1 stops at
  // 1460 and resumes at 1320. It resumes at the target's x, so later cuts of the same line run
  // straight up or down.
  for (int r = pageRow(current_.y); r != pageRow(to.y); r += step) {
    const std::int32_t cx = current_.x;
    if (step < 0) {
      const std::int32_t e = r * ph + top;
      strokeTo({cx, e});
      writeLabel({cx, e - top}, pageLabel(cx, e, PageDirection::above, true));
      const std::int32_t m = r * ph - layout_.bottomMargin;
      moveTo({to.x, m});
      writeLabel({cx, m}, pageLabel(cx, m, PageDirection::below, false));
    } else {
      const std::int32_t e = r * ph + top + layout_.usableHeight;
      strokeTo({cx, e});
      writeLabel({cx, e}, pageLabel(cx, e, PageDirection::below, true));
      const std::int32_t m = (r + 1) * ph + top;
      moveTo({to.x, m});
      writeLabel({cx, m - top}, pageLabel(cx, m, PageDirection::above, false));
    }
  }
}

// Sets no colour, unlike writeText, so a label takes whichever text colour was set last.
void TreeDrawing::writeLabel(Place at, const std::string& label) {
  if (quiet_) return;
  dc_.drawText({viewport_.x(at.x), viewport_.y(at.y)}, label);
}

void TreeDrawing::strokeTo(Place to) {
  if (!quiet_) {
    dc_.line({viewport_.x(current_.x), viewport_.y(current_.y)},
             {viewport_.x(to.x), viewport_.y(to.y)});
  }
  // The point moves on even for a quiet node, because the next cut is worked out from it.
  current_ = to;
}

int TreeDrawing::column(std::int32_t x) const { return floorDiv(x, layout_.pageWidth); }

int TreeDrawing::pageRow(std::int32_t y) const { return floorDiv(y, layout_.pageHeight); }

}  // namespace kinvela
