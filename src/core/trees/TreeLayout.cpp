/*
 * Keeps what one tree knows about its persons in a table indexed by person number - 1, so person 1
 * is at index 0. The lookups and setters go through markOf, which gives nullptr for a number
 * outside the table. clearPersonMarks therefore has to run before the setters, or their marks are
 * dropped silently.
 */
#include "core/trees/TreeLayout.h"

#include "core/database/Database.h"

namespace kinvela {

TreeLayout::TreeLayout(const Database& database, Surface& dc) : database_(database), dc_(dc) {}

TreeLayout::PersonMark* TreeLayout::markOf(const Person& person) {
  const int n = person.number();
  if (n < 1 || n > static_cast<int>(marks_.size())) return nullptr;
  return &marks_[static_cast<std::size_t>(n - 1)];
}

const TreeLayout::PersonMark* TreeLayout::markOf(const Person& person) const {
  const int n = person.number();
  if (n < 1 || n > static_cast<int>(marks_.size())) return nullptr;
  return &marks_[static_cast<std::size_t>(n - 1)];
}

bool TreeLayout::includes(const Person& person) const { return nodeOf(person) != nullptr; }

TreeNode* TreeLayout::nodeOf(const Person& person) const {
  const PersonMark* mark = markOf(person);
  return mark ? mark->node : nullptr;
}

int TreeLayout::rowIndexOf(const Person& person) const {
  const PersonMark* mark = markOf(person);
  // A row index without a node reads as 0.
  return mark && mark->node ? mark->rowIndex : 0;
}

void TreeLayout::markIncluded(PersonList& persons) const {
  for (Person* person : persons) {
    if (person) person->includedMark = includes(*person);
  }
}

void TreeLayout::clearPersonMarks() {
  // assign resets old marks too, so no node pointer from an earlier build stays behind; the size
  // is the person count at this moment.
  marks_.assign(static_cast<std::size_t>(database_.persons.count()), PersonMark{});
}

void TreeLayout::setIncluded(const Person& person, TreeNode* node) {
  if (PersonMark* mark = markOf(person)) mark->node = node;
}

void TreeLayout::setRowIndex(const Person& person, int index) {
  if (PersonMark* mark = markOf(person)) mark->rowIndex = static_cast<std::int16_t>(index);
}

}  // namespace kinvela
