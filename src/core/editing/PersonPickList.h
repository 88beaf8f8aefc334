#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/dates/Today.h"
#include "core/editing/ListMode.h"
#include "core/editing/PersonItemList.h"

namespace kinvela {

class Person;
class PersonList;
struct Profile;

// Which persons a pick list takes.
enum class PickFilter {
  named,     // in use and with a name: the family editor's list
  inUse,     // every person in use, those without a name too
  included,  // in use and in the tree on screen (includedMark)
};

// The rows behind a person list box or combo box: which persons, in which order, what
// each row shows, and where typing in the list's search field leads. It reads the
// persons and the profile it was made with at every rebuild and search.
//
// The row last chosen in any list (lastPickedRow) belongs to the program, not to one
// list: it is handed to rebuild, and a list's owner keeps the row the user chooses.
class PersonPickList {
 public:
  // The most the search field takes; longer typing is cut.
  static constexpr std::size_t kTypedTextCapacity = 79;

  // A list in the profile's listSortOrder; it has no rows until the first rebuild.
  PersonPickList(const PersonList& persons, const Profile& profile, const Today& today,
                 PickFilter filter);

  ListMode listMode() const { return listMode_; }
  // The sort menu's choice, for this list alone (the next rebuild shows it): the
  // profile's listSortOrder is not changed, so the next list made starts with it again.
  void setListMode(ListMode mode) { listMode_ = mode; }

  const PersonItemList& items() const { return items_; }
  int rowCount() const { return items_.count(); }
  // The person of row i; nullptr when there is no such row.
  const Person* personAt(int row) const;
  // What row i shows: its item's text, but the name in the birth-date order, and
  // nothing in the orders outside the sort menu.
  std::string rowText(int row) const;

  // Refills the rows from the persons in number order. Gives the row to preselect:
  // lastPickedRow when the list has that row.
  std::optional<int> rebuild(std::int16_t lastPickedRow);

  // The row that typed text leads to: a whole number to that person's row (row 0 when
  // no person in use has the number), any other text to the first row whose text is not
  // less than it. None when the rows end before it.
  std::optional<int> findByTypedText(std::string_view typed) const;

 private:
  bool takes(const Person& person) const;
  std::optional<int> existingRow(int row) const;

  const PersonList& persons_;
  const Profile& profile_;
  Today today_;
  PickFilter filter_;
  ListMode listMode_;
  PersonItemList items_;
};

}  // namespace kinvela
