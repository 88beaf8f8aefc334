#pragma once

#include <cstdint>

#include "core/draw/LogFont.h"
#include "core/trees/TreeLayout.h"

namespace kinvela {

// The two sun charts put a built tree on rings round the start person, one ring per
// generation, on the layout's dc (the printer's measuring surface) with treeFont. A
// node's y becomes its angular position; each row's x the inner radius of its ring and
// step its width. Both set the pages that hold the sun and centre it on them.

// Each person's sector is as large as the text of its box and the descendants of a
// person start at its angle.
void layoutDescendantSun(TreeLayout& layout, const LogFont& treeFont);

// Ring g holds 2^(g-1) equal sectors in ancestor-number order, fathers' lines first;
// the rings stop (lastRing) before one too small for a tallest box per sector.
void layoutAscendantSun(TreeLayout& layout, const LogFont& treeFont);

// A point of a sun in tree units.
struct SunPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;

  bool operator==(const SunPoint&) const = default;
};

// The point at radius and angular position y; in the start person's row instead the
// place that centres node's box on the centre.
SunPoint sunTreePoint(const TreeLayout& layout, const TreeNode& node, std::int32_t radius,
                      std::int32_t y);
// The point at radius and angular position y from the centre.
SunPoint sunPolarPoint(const TreeLayout& layout, std::int32_t radius, std::int32_t y);
// Where node's text line at angular position y starts: 1 mm into its ring.
SunPoint sunAnchor(const TreeLayout& layout, const TreeNode& node, std::int32_t y);

// The angle in radians, clockwise from the positive x axis, of angular position y.
double sunAngle(const TreeLayout& layout, std::int32_t y);

}  // namespace kinvela
