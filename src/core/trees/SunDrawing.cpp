/*
 * Paints a sun chart that is already laid out, walking from each root down to its children and
 * turning tree units into device coordinates through the viewport. The rings wait until the first
 * box of generation 2 is met, so a start person alone gets none. In an ancestor sun the walk ends
 * at the last ring, beyond which the layout assigns no angle. A box's position counts along the
 * circle, except in generation 1, where it runs straight down.
 */
#include "core/trees/SunDrawing.h"

#include <algorithm>
#include <cmath>

#include "core/database/Database.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// Device coordinates stay inside what the platform takes.
constexpr std::int64_t kBeyond = 32767;
constexpr int kLimited = 31767;

int limited(std::int64_t v) {
  // A value out of range is pulled back to 31767 with its sign kept: 40000 becomes 31767, while
  // 32000 passes unchanged.
  if (v > kBeyond) return kLimited;
  if (v < -kBeyond) return -kLimited;
  return static_cast<int>(v);
}

std::int64_t mapped(const TreeViewport& view, std::int64_t v, int origin, double scale) {
  // A printed page is drawn in the printer's own units, so only the origin is added and the scale
  // is ignored.
  if (view.view == TreeView::printPage) return v + origin;
  return std::llround(static_cast<double>(v) * scale) + origin;
}

}  // namespace

SunDrawing::SunDrawing(TreeLayout& layout, Surface& dc, TreeViewport viewport, LogFont treeFont)
    : layout_(layout), dc_(dc), viewport_(viewport), treeFont_(std::move(treeFont)) {}

void SunDrawing::drawTree() {
  ringsPending_ = true;
  dc_.setBackgroundMode(BackgroundMode::transparent);
  dc_.setTextColour(viewport_.view == TreeView::printPage ? kBlack : kNavy);
  for (const auto& root : layout_.roots) drawSubtree(*root);
  // writeLine leaves its last turned font selected, so the plain font is put back for whoever
  // draws next.
  dc_.setFont(treeFont_);
}

void SunDrawing::drawSubtree(const TreeNode& node) {
  if (!drawSunNode(node)) return;
  for (const auto& child : node.children) drawSubtree(*child);
}

bool SunDrawing::drawSunNode(const TreeNode& node) {
  const int g = node.generation;
  // The circles are drawn with a hollow brush, so the start person's text, written before them,
  // stays visible.
  if (ringsPending_ && viewport_.view != TreeView::onePagePreview && g == 2) drawRings();
  if (layout_.kind == kDescendantSun && g > 1) {
    // The border lies one unit before the box's first line and runs from its ring to the outer
    // edge, so it also separates the descendants further out.
    drawRay(node.y - 1, layout_.row(g).x, outerRadius());
  }
  writeLines(node);
  // Ancestors past lastRing have no ring of their own, and their y was never turned into an
  // angular position.
  return !(layout_.kind == kAncestorSun && g >= layout_.lastRing);
}

int SunDrawing::ringCount() const {
  return layout_.kind == kAncestorSun ? layout_.lastRing : layout_.generationCount;
}

std::int32_t SunDrawing::outerRadius() const {
  const GenerationRow& outer = layout_.row(ringCount());
  return outer.x + outer.step;
}

void SunDrawing::drawRings() {
  ringsPending_ = false;
  dc_.setPen(Pen{});
  dc_.setBrush(Brush::hollow());
  const auto circle = [&](std::int64_t r) {
    dc_.ellipse({mapX(layout_.centreX - r), mapY(layout_.centreY - r), mapX(layout_.centreX + r),
                 mapY(layout_.centreY + r)});
  };
  const int rings = ringCount();
  for (int g = 2; g <= rings; ++g) circle(layout_.row(g).x);
  circle(outerRadius());
  if (layout_.kind != kAncestorSun) return;
  for (int g = 2; g <= rings; ++g) {
    // Ring g has 2^(g-1) sectors. With g = 3 and a circumference of 3600 the borders fall at 0,
    // 900, 1800 and 2700, each moved back one unit to stay clear of the text that starts there.
    const std::int64_t sectors = std::int64_t{1} << (g - 1);
    for (std::int64_t k = 0; k < sectors; ++k) {
      const auto position = static_cast<std::int32_t>(std::llround(
          static_cast<double>(k) * layout_.circumference / static_cast<double>(sectors)));
      drawRay(position - 1, layout_.row(g).x, outerRadius());
    }
  }
}

void SunDrawing::drawRay(std::int32_t position, std::int32_t inner, std::int32_t outer) {
  const Mapped from = map(sunPolarPoint(layout_, inner, position));
  const Mapped to = map(sunPolarPoint(layout_, outer, position));
  dc_.setPen(Pen{});
  dc_.line({from.x, from.y}, {to.x, to.y});
}

void SunDrawing::writeLines(const TreeNode& node) {
  if (treeFont_.height == -1) return;
  // The place of the first line decides for the whole box: if it is out of view, none of the lines
  // is written.
  if (!map(sunAnchor(layout_, node, node.y)).inView) return;
  const Person& person = *node.person;
  const TreeOptions& options = layout_.options;
  const GenerationRow& row = layout_.row(node.generation);
  // sunScale turns a line height into angular units of this ring. A ring of half the reference
  // radius has scale 2, so a line of 50 units advances 100 and keeps its spacing along the arc.
  const auto advance = static_cast<std::int32_t>(std::lround(node.lineHeight * row.sunScale));
  std::int32_t position = node.y;
  const auto write = [&](const std::string& line) {
    writeLine(node, position, line);
    position += advance;
  };

  write(person.nameWithNumber(options.flag(TreeOptions::kIdNumber)));
  for (int field = 2; field <= TreeOptions::kLastTextField; ++field) {
    if (!options.flag(field)) continue;
    const std::string line = person.fieldText(field, true);
    if (!line.empty()) write(line);
  }
  if (layout_.kind == kAncestorSun && options.flag(TreeOptions::kAncestorNumber)) {
    write(text(71) + std::to_string(node.ancestorNumber));
  }
  if (!options.flag(TreeOptions::kSpouse)) return;
  const Database& database = layout_.database();
  for (int m = 1; m <= person.marriageCount(); ++m) {
    const Family* family = database.families.familyByNumber(person.marriage(m));
    if (!family || !family->isInUse()) continue;
    const Person* spouse = database.persons.personByNumber(family->spouseOf(person.number()));
    // One line per marriage whose family and spouse are both in use; unlike the fields above, an
    // empty text still takes up its line.
    if (spouse && spouse->isInUse()) write(spouse->fieldText(16, true));
  }
}

// Each line gets its own font, turned so that the line runs outwards along the radius.
void SunDrawing::writeLine(const TreeNode& node, std::int32_t position, const std::string& line) {
  LogFont font = treeFont_;
  font.escapement = 0;
  // The start person's lines stay horizontal; the test of unitsPerTenth also prevents a division
  // by zero when the circle has no length.
  if (node.generation > 1 && layout_.unitsPerTenth > 0.0) {
    // Escapement counts tenths of a degree counterclockwise, while positions run clockwise, hence
    // the subtraction: a quarter of the circle is 900 tenths and gives 2700.
    font.escapement =
        static_cast<std::int16_t>(3600 - std::lround(position / layout_.unitsPerTenth));
  }
  dc_.setFont(font);
  const Mapped at = map(sunAnchor(layout_, node, position));
  dc_.drawText({at.x, at.y}, line);
}

int SunDrawing::mapX(std::int64_t v) const {
  return limited(mapped(viewport_, v, viewport_.originX, viewport_.scaleX));
}

int SunDrawing::mapY(std::int64_t v) const {
  return limited(mapped(viewport_, v, viewport_.originY, viewport_.scaleY));
}

// Points far off the printed page or the shown page are out of view.
SunDrawing::Mapped SunDrawing::map(SunPoint point) const {
  Mapped result{mapX(point.x), mapY(point.y), true};
  // In the other views these limits can't be exceeded, because mapX and mapY have already limited
  // the coordinates, so each point counts as in view.
  double halfWidth = kBeyond;
  double halfHeight = kBeyond;
  if (viewport_.view == TreeView::printPage) {
    halfWidth = layout_.pageWidth / 2;
    halfHeight = layout_.pageHeight / 2;
  } else if (viewport_.view == TreeView::onePagePreview) {
    halfWidth = layout_.pageWidth * viewport_.scaleX / 2;
    halfHeight = layout_.pageHeight * viewport_.scaleY / 2;
  }
  // The window reaches half a page beyond each edge, so text that starts outside can still run
  // onto the page: a width of 2000 accepts x from -1000 to 3000.
  result.inView = result.x >= -halfWidth && result.x <= 3 * halfWidth && result.y >= -halfHeight &&
                  result.y <= 3 * halfHeight;
  return result;
}

}  // namespace kinvela
