/*
 * Measures and places the boxes of a tree in two small Arial fonts, then assigns the columns from
 * x = 10; the result less one digit width becomes the total width, so placing has to come before
 * the columns.
 */
#include "core/trees/ScreenTree.h"

#include "core/draw/Surface.h"
#include "core/trees/LayoutRun.h"
#include "core/trees/TreeBuilder.h"
#include "core/trees/TreePasses.h"

namespace kinvela {

namespace {

constexpr std::int32_t kTopBeforePlacing = 10;
constexpr std::int32_t kFirstX = 10;

}  // namespace

LogFont screenBoxFont() { return makeFont("arial", -12, 400); }
LogFont screenNumberFont() { return makeFont("arial", -10, 400); }

void layOutScreenTree(TreeLayout& layout) {
  measureAndPlace(layout, {screenBoxFont(), screenNumberFont(), 0, kTopBeforePlacing, false});
  layout.totalWidth = assignColumns(layout, kFirstX) - layout.digitWidth;
}

void buildScreenTree(const TreeRequest& request, TreeLayout& layout) {
  buildTree(request, request.generations + 1, layout);
  layOutScreenTree(layout);
}

}  // namespace kinvela
