/*
 * Keeps the rows of a person list and answers questions about them by row number. rebuild filters
 * the persons, makes their texts in the current list mode and lets PersonItemList sort them; the
 * other methods read that result. Rows hold pointers into the person list, and a search makes its
 * key in the current mode, so a rebuild must follow setListMode or a change to the list before
 * rows are read or searched again.
 */
#include "core/editing/PersonPickList.h"

#include <charconv>
#include <vector>

#include "core/database/PersonList.h"
#include "core/editing/ListText.h"
#include "core/shell/Profile.h"

namespace kinvela {

namespace {

// The typed text as a 16-bit number, as person numbers are; nullopt when it is not one.
std::optional<std::int16_t> typedNumber(std::string_view typed) {
  if (typed.empty()) return std::nullopt;
  std::int16_t number = 0;
  const char* end = typed.data() + typed.size();
  const auto [ptr, ec] = std::from_chars(typed.data(), end, number);
  // The whole text must be a number that fits: "12a" stops early and "40000" is out of range, so
  // both are searched as text. "-5" does count as a number, though "+5" does not.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return number;
}

}  // namespace

PersonPickList::PersonPickList(const PersonList& persons, const Profile& profile,
                               const Today& today, PickFilter filter)
    : persons_(persons),
      profile_(profile),
      today_(today),
      filter_(filter),
      listMode_(static_cast<ListMode>(profile.listSortOrder)) {}

const Person* PersonPickList::personAt(int row) const {
  const PersonListItem* item = items_.at(row);
  return item ? item->person : nullptr;
}

std::string PersonPickList::rowText(int row) const {
  const PersonListItem* item = items_.at(row);
  if (!item) return "";
  switch (listMode_) {
    case ListMode::firstName:
    case ListMode::lastName:
    case ListMode::reference:
    case ListMode::idNumber:
      return item->text;
    case ListMode::birthDate:
      // In this order the item's text serves for sorting, so the name is shown in its place.
      return item->person->name();
    case ListMode::none:
    case ListMode::generation:
      break;
  }
  return "";
}

bool PersonPickList::takes(const Person& person) const {
  if (!person.isInUse()) return false;
  switch (filter_) {
    case PickFilter::named:
      return !person.name().empty();
    case PickFilter::inUse:
      return true;
    case PickFilter::included:
      return person.includedMark;
  }
  return false;
}

// Turns a row number from elsewhere, such as another list's last pick or a search that ran off the
// end, into one that is valid here, or none.
std::optional<int> PersonPickList::existingRow(int row) const {
  if (row >= 0 && row < rowCount()) return row;
  return std::nullopt;
}

std::optional<int> PersonPickList::rebuild(std::int16_t lastPickedRow) {
  std::vector<PersonListItem> taken;
  taken.reserve(static_cast<std::size_t>(persons_.count()));
  for (int n = 1; n <= persons_.count(); ++n) {
    const Person* person = persons_.personByNumber(n);
    if (person && takes(*person)) taken.emplace_back(listMode_, *person, profile_, today_);
  }
  items_ = PersonItemList(std::move(taken));
  return existingRow(lastPickedRow);
}

std::optional<int> PersonPickList::findByTypedText(std::string_view typed) const {
  typed = typed.substr(0, kTypedTextCapacity);
  int row = 0;
  if (const auto number = typedNumber(typed)) {
    const Person* person = persons_.personByNumber(*number);
    if (person && person->isInUse()) {
      // The number is turned into the text the person's row would have, then looked up like typed
      // text. A person in use whom the filter left out therefore leads to the place where that row
      // would stand.
      row = items_.search(listText(listMode_, *person, profile_, today_));
    }
  } else {
    row = items_.search(typed);
  }
  // In an empty list even row 0 gives none.
  return existingRow(row);
}

}  // namespace kinvela
