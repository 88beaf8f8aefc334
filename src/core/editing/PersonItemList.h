#pragma once

#include <string_view>
#include <vector>

#include "core/editing/PersonListItem.h"

namespace kinvela {

// The order of pick-list texts: byte by byte, with only a-z taken as A-Z and every other
// byte (accented letters too) by its unsigned value; a text sorts after its own prefix.
bool listTextLess(std::string_view a, std::string_view b);

// The rows of a pick list in that order. Equal texts are allowed: an item goes in before
// the items whose text equals its own, so a list filled in person-number order shows
// persons with equal texts highest number first.
class PersonItemList {
 public:
  PersonItemList() = default;
  // The items in the order inserting them one after another, as given, would leave.
  explicit PersonItemList(std::vector<PersonListItem> insertionOrder);

  int count() const { return static_cast<int>(items_.size()); }
  // Item i (0-based); nullptr when out of range.
  const PersonListItem* at(int i) const {
    return i >= 0 && i < count() ? &items_[static_cast<std::size_t>(i)] : nullptr;
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // The leftmost item whose text is not less than key; count() when every text is less.
  int search(std::string_view key) const;

 private:
  std::vector<PersonListItem> items_;
};

}  // namespace kinvela
