#include "core/trees/ScreenTree.h"

#include <algorithm>

#include "core/draw/Surface.h"
#include "core/trees/TreeBuilder.h"
#include "core/trees/TreePasses.h"

namespace kinvela {

namespace {

constexpr std::int32_t kTopBeforePlacing = 10;
constexpr std::int32_t kFirstX = 10;

void resetRows(TreeLayout& layout, std::int32_t nextFree) {
  for (GenerationRow& row : layout.generationTable) row.nextFree = nextFree;
}

}  // namespace

LogFont screenBoxFont() { return makeFont("arial", -12, 400); }
LogFont screenNumberFont() { return makeFont("arial", -10, 400); }

void layOutScreenTree(TreeLayout& layout) {
  Surface& dc = layout.dc();
  for (GenerationRow& row : layout.generationTable) row.x = row.step = 0;
  resetRows(layout, 0);
  layout.maxLines = 0;
  dc.setFont(screenBoxFont());
  for (auto& root : layout.roots) measureNode(*root, 0);

  resetRows(layout, kTopBeforePlacing);
  for (auto& root : layout.roots) placeNode(*root, 999, 999);

  dc.setFont(screenNumberFont());
  const Size digits = dc.textExtent("23456");
  layout.digitWidth = static_cast<std::int16_t>(digits.width);
  layout.digitHeight = static_cast<std::int16_t>(digits.height);

  layout.totalWidth = assignColumns(layout, kFirstX) - layout.digitWidth;
  layout.totalHeight = 0;
  for (const GenerationRow& row : layout.generationTable) {
    layout.totalHeight = std::max(layout.totalHeight, row.nextFree);
  }
}

void buildScreenTree(const TreeRequest& request, TreeLayout& layout) {
  buildTree(request, request.generations + 1, layout);
  layOutScreenTree(layout);
}

}  // namespace kinvela
