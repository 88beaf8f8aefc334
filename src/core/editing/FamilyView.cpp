/*
 * Builds the rows and parent boxes a family editor shows for one person, and turns a move on a row
 * back into a move in the database. Each row carries the marriage and child positions it was read
 * from, and the move functions pass these on unchanged. Rows therefore have to come from a view
 * built after the last reordering.
 */
#include "core/editing/FamilyView.h"

#include <algorithm>

namespace kinvela {

namespace {

// String-table labels of the parent boxes.
constexpr int kAdoptiveFather = 120;
constexpr int kAdoptiveMother = 121;
constexpr int kFatherStar = 122;
constexpr int kFather = 123;
constexpr int kMotherStar = 124;
constexpr int kMother = 125;

void addRow(Database& database, std::vector<RelativeRow>& rows, std::int16_t number, int marriage,
            int child) {
  Person* person = linkedPerson(database, number);
  if (!person) return;
  // Building a view writes to the database's persons, so it is not a read-only query; a person
  // listed twice keeps the marriage of the later row.
  person->setGeneration(static_cast<std::int16_t>(marriage));
  rows.push_back({number, marriage, child});
}

void showParents(const Database& database, const Person& person, bool adoptive, FamilyView& view) {
  if (adoptive) {
    view.fatherLabel = kAdoptiveFather;
    view.motherLabel = kAdoptiveMother;
    view.father = person.adoptiveFather();
    view.mother = person.adoptiveMother();
    return;
  }
  // Each side is starred on its own: with adoptive father 7 and adoptive mother 0 the labels are
  // 122 and 125.
  view.fatherLabel = person.adoptiveFather() != 0 ? kFatherStar : kFather;
  view.motherLabel = person.adoptiveMother() != 0 ? kMotherStar : kMother;
  if (const Family* parents = linkedFamily(database, person.parentFamily())) {
    view.father = parents->husband();
    view.mother = parents->wife();
  }
}

}  // namespace

FamilyView familyView(Database& database, const FamilyEditorState& state) {
  FamilyView view;
  // A person deleted while the editor shows it leaves the boxes empty under plain labels.
  view.fatherLabel = kFather;
  view.motherLabel = kMother;
  const Person* person = linkedPerson(database, state.editorPerson);
  if (!person) return view;
  showParents(database, *person, state.adoptiveView, view);
  view.hasMarriage = person->marriageCount() > 0;
  for (int m = 1; m <= std::min<int>(person->marriageCount(), Person::kMaxMarriages); ++m) {
    const Family* family = linkedFamily(database, person->marriage(m));
    if (!family) continue;
    addRow(database, view.spouses, family->spouseOf(person->number()), m, 0);
    for (int c = 1; c <= family->childCount(); ++c) {
      // c counts skipped children too: if child 2 of 3 is not in use, the rows hold 1 and 3, still
      // valid positions for moveChildRow.
      addRow(database, view.children, family->child(c), m, c);
    }
  }
  return view;
}

void moveChildRow(Database& database, const RelativeRow& row, int direction) {
  const Person* child = linkedPerson(database, row.person);
  if (!child) return;
  // The family comes from the child itself, so no editor state is needed here.
  if (Family* family = linkedFamily(database, child->parentFamily())) {
    family->moveChild(direction, row.child, database.databaseChanged);
  }
}

void moveSpouseRow(Database& database, const FamilyEditorState& state, const RelativeRow& row,
                   int direction) {
  if (Person* person = linkedPerson(database, state.editorPerson)) {
    person->moveMarriage(direction, row.marriage, database.databaseChanged);
  }
}

}  // namespace kinvela
