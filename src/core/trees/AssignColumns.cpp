#include <vector>

#include "core/trees/TreePasses.h"

namespace kinvela {

namespace {

// Rows from left to right: the oldest generation at the left of an ancestor tree, the
// start person at the left of descendant and complete trees, and the start person
// between its ancestors and descendants in a combination tree.
std::vector<int> columnOrder(const TreeLayout& layout) {
  std::vector<int> order;
  const int count = layout.generationCount;
  if (layout.kind == kAncestorTree) {
    for (int g = count; g >= 1; --g) order.push_back(g);
  } else if (layout.kind == kCombinationTree) {
    for (int g = layout.pivot; g >= 1; --g) order.push_back(g);
    for (int g = layout.pivot + 1; g <= count; ++g) order.push_back(g);
  } else {
    for (int g = 1; g <= count; ++g) order.push_back(g);
  }
  return order;
}

}  // namespace

std::int32_t assignColumns(TreeLayout& layout, std::int32_t firstX) {
  for (GenerationRow& row : layout.generationTable) {
    row.right = row.step;
    // The complete tree writes marriage numbers between its columns.
    const int gapDigits = layout.kind == kCompleteTree ? row.maxMarriages + 1 : 2;
    row.step += layout.digitWidth * gapDigits;
  }
  std::int32_t x = firstX;
  std::int32_t pageColumn = 0;
  const std::vector<int> order = columnOrder(layout);
  for (std::size_t i = 0; i < order.size(); ++i) {
    GenerationRow& row = layout.row(order[i]);
    row.x = x;
    const std::int32_t next = i + 1 < order.size() ? layout.row(order[i + 1]).step : 0;
    const std::int32_t pageRight =
        pageColumn * layout.pageWidth + layout.leftMargin + layout.usableWidth;
    if (layout.bookForm && x + row.step + next > pageRight) {
      ++pageColumn;
      x = pageColumn * layout.pageWidth + layout.leftMargin + 2 * layout.digitWidth;
    } else {
      x += row.step;
    }
  }
  for (GenerationRow& row : layout.generationTable) row.right += row.x;
  return x;
}

}  // namespace kinvela
