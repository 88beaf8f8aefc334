#include <algorithm>
#include <cmath>
#include <string>

#include "core/database/Database.h"
#include "core/draw/Surface.h"
#include "core/text/StringTable.h"
#include "core/trees/TreePasses.h"

namespace kinvela {

namespace {

// Takes one line's width into the column's widest box and counts it.
struct BoxMeasure {
  GenerationRow& row;
  int lines = 0;

  void take(int width) {
    row.step = std::max(row.step, width);
    ++lines;
  }
};

// The first line, the name, is given a little room for the bold face it is drawn in.
int measureName(TreeNode& node, const Surface& dc, BoxMeasure& box) {
  const Size extent =
      dc.textExtent(node.person->nameWithNumber(node.layout->options.flag(TreeOptions::kIdNumber)));
  const int width = static_cast<int>(std::lround(extent.width * 1.05));
  node.nameWidth = static_cast<std::uint16_t>(width);
  box.take(width);
  return extent.height;
}

void measureTextFields(TreeNode& node, const Surface& dc, BoxMeasure& box) {
  for (int field = 2; field <= TreeOptions::kLastTextField; ++field) {
    if (!node.layout->options.flag(field)) continue;
    const std::string text = node.person->fieldText(field, true);
    if (text.empty()) continue;
    const Size extent = dc.textExtent(text);
    node.lineHeight = static_cast<std::uint16_t>(extent.height);
    box.take(extent.width);
  }
}

// One line per marriage with another partner, whatever the node's kind.
void measureSpouses(const TreeNode& node, const Surface& dc, BoxMeasure& box) {
  const Database& database = node.layout->database();
  const Person& person = *node.person;
  for (int m = 1; m <= person.marriageCount(); ++m) {
    const Family* family = database.families.familyByNumber(person.marriage(m));
    if (!family || !family->isInUse()) continue;
    const Person* spouse = database.persons.personByNumber(family->spouseOf(person.number()));
    if (!spouse || !spouse->isInUse()) continue;
    box.take(dc.textWidth(spouse->fieldText(16, true)));
  }
}

// The box shows its own ancestor number, which the person's field is set to when drawn.
void measureAncestorNumber(const TreeNode& node, const Surface& dc, BoxMeasure& box) {
  box.take(dc.textWidth(text(71) + std::to_string(node.ancestorNumber)));
}

}  // namespace

void measureNode(TreeNode& node, std::int32_t start) {
  TreeLayout& layout = *node.layout;
  const Surface& dc = layout.dc();
  node.y = start;
  for (int g = node.generation; g <= layout.generationCount; ++g) {
    node.y = std::max(node.y, layout.row(g).nextFree);
  }

  GenerationRow& row = layout.row(node.generation);
  BoxMeasure box{row};
  node.lineHeight = static_cast<std::uint16_t>(measureName(node, dc, box));
  measureTextFields(node, dc, box);
  if (layout.options.flag(TreeOptions::kSpouse)) measureSpouses(node, dc, box);
  if (layout.options.flag(TreeOptions::kAncestorNumber)) measureAncestorNumber(node, dc, box);

  const bool sun = node.nodeKind == kDescendantSunNode || node.nodeKind == kAncestorSunNode;
  node.height = static_cast<std::uint16_t>((box.lines + (sun ? 0 : 1)) * node.lineHeight);
  layout.maxLines = std::max<std::int16_t>(layout.maxLines, static_cast<std::int16_t>(box.lines));
  node.width = static_cast<std::uint16_t>(row.step);
  node.yIn = node.yOut = node.y + node.lineHeight / 2;
  row.nextFree = node.y + node.height;

  for (auto& child : node.children) measureNode(*child, node.y);
}

}  // namespace kinvela
