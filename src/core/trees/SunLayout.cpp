/*
 * Turns the measured boxes of a built tree into rings round a centre. Both layouts measure first,
 * then push the rings outwards from the start person, then centre the sun on its pages. Angular
 * positions are lengths on one reference circle, and unitsPerTenth says how many of them make a
 * tenth of a degree. The point functions turn a radius and such a position into tree units, so
 * they need a finished layout.
 */
#include "core/trees/SunLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/draw/Surface.h"
#include "core/trees/PrintPages.h"
#include "core/trees/TreePasses.h"

namespace kinvela {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::int32_t rounded(double v) { return static_cast<std::int32_t>(std::lround(v)); }

// The page fields of a poster without its overlap strip, and every box measured from
// the top of its column; a sun places nothing a second time.
void measureSun(TreeLayout& layout, const LogFont& treeFont) {
  Surface& dc = layout.dc();
  const DeviceCaps caps = dc.deviceCaps();
  // A device that reports no size in millimetres gives 0, which makes the gaps and margins given
  // in millimetres vanish instead of dividing by zero.
  layout.pxPerMmX = caps.widthMm > 0 ? static_cast<double>(caps.widthPixels) / caps.widthMm : 0.0;
  layout.pxPerMmY =
      caps.heightMm > 0 ? static_cast<double>(caps.heightPixels) / caps.heightMm : 0.0;
  layout.pageWidth = caps.widthPixels;
  layout.pageHeight = caps.heightPixels;
  layout.bookForm = false;
  // The rows are cleared before measureNode runs, because the layouts read nextFree, step and
  // maxLines afterwards as the results of this measuring.
  for (GenerationRow& row : layout.generationTable) {
    row.nextFree = row.x = row.step = 0;
    row.sunScale = 1.0;
  }
  layout.maxLines = 0;
  dc.setFont(treeFont);
  for (auto& root : layout.roots) measureNode(*root, 0);
}

std::int32_t ringGap(const TreeLayout& layout) { return rounded(2 * layout.pxPerMmX); }

// The sun of outer radius R, 10 mm from the top left, on as many pages as it needs; then
// its centre in the middle of those pages.
void centreOnPages(TreeLayout& layout, std::int32_t outerRadius) {
  layout.totalWidth = outerRadius;
  const std::int32_t centreX = rounded(10 * layout.pxPerMmX) + outerRadius;
  const std::int32_t centreY = rounded(10 * layout.pxPerMmY) + outerRadius;
  // A first centre, 10 mm plus the radius from the corner, serves to count the pages; the final
  // one is the middle of them, so two pages of 2000 put it at 2000.
  layout.pagesAcross = pagesToCover(centreX + outerRadius, layout.pageWidth);
  layout.pagesDown = pagesToCover(centreY + outerRadius, layout.pageHeight);
  layout.centreX = layout.pagesAcross * layout.pageWidth / 2;
  layout.centreY = layout.pagesDown * layout.pageHeight / 2;
}

// A text line of a ring takes the angle that it would take on the reference ring of
// inner radius referenceX, times the ring's sunScale.
void setSunScale(GenerationRow& row, std::int32_t referenceX) {
  if (row.x > 0) row.sunScale = static_cast<double>(referenceX) / row.x;
}

double sectors(int generation) { return std::ldexp(1.0, generation - 1); }

}  // namespace

void layoutDescendantSun(TreeLayout& layout, const LogFont& treeFont) {
  measureSun(layout, treeFont);
  // The longest column fills the whole circle, which leaves room for the shorter ones at the same
  // scale.
  std::int32_t fullCircle = 0;
  for (const GenerationRow& row : layout.generationTable) {
    fullCircle = std::max(fullCircle, row.nextFree);
  }
  layout.unitsPerTenth = fullCircle / 3600.0;

  // At this radius one unit of position is one unit of arc on ring 2. It must also clear half the
  // start person's box: a column of 6283 gives 1000, but a first step of 2400 raises it to 1200.
  std::int32_t r = rounded(fullCircle / kTwoPi);
  r = std::max(r, rounded(layout.row(1).step * 0.5));
  for (int g = 2; g <= layout.generationCount; ++g) {
    GenerationRow& row = layout.row(g);
    row.x = r;
    r += row.step + ringGap(layout);
  }
  // Ring 2 is the reference and keeps scale 1; the wider rings outside it get smaller scales.
  for (int g = 3; g <= layout.generationCount; ++g) {
    setSunScale(layout.row(g), layout.row(2).x);
  }
  layout.lastRing = static_cast<std::int16_t>(layout.generationCount);
  centreOnPages(layout, r);
}

void layoutAscendantSun(TreeLayout& layout, const LogFont& treeFont) {
  // The font has to be selected before the line height is taken, since measureSun selects it only
  // later.
  layout.dc().setFont(treeFont);
  const int lineHeight = layout.dc().textExtent("ABC").height;
  measureSun(layout, treeFont);
  const double tallestBox = static_cast<double>(layout.maxLines) * lineHeight;

  std::int32_t r = layout.row(1).step;
  layout.lastRing = static_cast<std::int16_t>(layout.generationCount);
  for (int g = 2; g <= layout.generationCount; ++g) {
    GenerationRow& row = layout.row(g);
    row.x = r;
    // Stops at the first ring whose circumference can't give each sector the height of the tallest
    // box. With a box of 100, ring 5 needs 16 * 100 = 1600 units, so a radius of 254 fails and 255
    // passes.
    if (kTwoPi * row.x < sectors(g) * tallestBox) {
      layout.lastRing = static_cast<std::int16_t>(g - 1);
      break;
    }
    r = row.x + row.step + ringGap(layout);
  }
  const GenerationRow& outerRing = layout.row(layout.lastRing);
  // If no ring fits, the outer ring is the start person's row with x = 0; circumference and
  // unitsPerTenth are then 0, which sunAngle checks for.
  layout.circumference = rounded(kTwoPi * outerRing.x);
  layout.unitsPerTenth = layout.circumference / 3600.0;

  for (auto& root : layout.roots) {
    forEachNode(*root, [&](TreeNode& node) {
      if (node.generation > layout.lastRing) return;
      const double n = sectors(node.generation);
      // Generation g holds the ancestor numbers n to 2n - 1 with n = 2^(g-1), so the fraction runs
      // from 0 to just under 1. Number 6 in generation 3 gives (6 - 4) / 4, half the circle.
      node.y = rounded(layout.circumference * (node.ancestorNumber - n) / n);
    });
  }
  // The outermost ring is the reference here, so the rings inside it get scales above 1 and their
  // lines take wider angles.
  for (int g = 2; g < layout.lastRing; ++g) setSunScale(layout.row(g), outerRing.x);
  centreOnPages(layout, r);
}

double sunAngle(const TreeLayout& layout, std::int32_t y) {
  if (layout.unitsPerTenth <= 0.0) return 0.0;
  // Position 0 is treated as 1. With 2 units per tenth the circle has 7200 units, and position
  // 1800 gives a quarter turn, which points down because y grows downwards.
  return (y == 0 ? 1 : y) * kTwoPi / (3600.0 * layout.unitsPerTenth);
}

SunPoint sunTreePoint(const TreeLayout& layout, const TreeNode& node, std::int32_t radius,
                      std::int32_t y) {
  if (node.generation == 1) {
    // The start person's box isn't bent round the circle: moving it back by half the row's step
    // and half its height centres it, and y counts its lines downwards.
    return {static_cast<std::int64_t>(layout.centreX) + radius - layout.row(1).step / 2,
            static_cast<std::int64_t>(layout.centreY) + y - node.height / 2};
  }
  return sunPolarPoint(layout, radius, y);
}

SunPoint sunPolarPoint(const TreeLayout& layout, std::int32_t radius, std::int32_t y) {
  const double angle = sunAngle(layout, y);
  return {layout.centreX + std::llround(radius * std::cos(angle)),
          layout.centreY + std::llround(radius * std::sin(angle))};
}

SunPoint sunAnchor(const TreeLayout& layout, const TreeNode& node, std::int32_t y) {
  return sunTreePoint(layout, node, layout.row(node.generation).x + rounded(layout.pxPerMmX), y);
}

}  // namespace kinvela
