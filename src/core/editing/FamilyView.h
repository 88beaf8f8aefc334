#pragma once

#include <cstdint>
#include <vector>

#include "core/database/Database.h"
#include "core/editing/FamilyDrop.h"

namespace kinvela {

// One row of the spouse or children list: the person, the marriage it belongs to (1..6,
// also its palette colour) and, for a child, its place in that family (1..36).
struct RelativeRow {
  std::int16_t person = 0;
  int marriage = 0;
  int child = 0;

  bool operator==(const RelativeRow&) const = default;
};

// What the family editor shows of its person: parent boxes, their labels (string
// numbers) and the rows of both lists. Persons not in use are left out.
struct FamilyView {
  std::int16_t father = 0;
  std::int16_t mother = 0;
  int fatherLabel = 0;
  int motherLabel = 0;
  std::vector<RelativeRow> spouses;
  std::vector<RelativeRow> children;
  bool hasMarriage = false;
};

// The view of state's person. Each listed spouse and child keeps its marriage number in
// its generation field while the editor shows it.
FamilyView familyView(Database& database, const FamilyEditorState& state);

// Moves the child or marriage a row stands for one step (direction 1 up, 2 down).
void moveChildRow(Database& database, const RelativeRow& row, int direction);
void moveSpouseRow(Database& database, const FamilyEditorState& state, const RelativeRow& row,
                   int direction);

}  // namespace kinvela
