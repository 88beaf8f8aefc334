#pragma once

#include <array>
#include <cstdint>

namespace kinvela {

// How a pick list's row texts are made, and so how the list is sorted. Stored as the
// profile's listSortOrder; a value outside the named ones makes empty rows.
enum class ListMode : std::int16_t {
  none = 0,
  firstName = 1,
  lastName = 2,
  reference = 3,
  birthDate = 4,  // sorted by birth date, the rows show the names
  idNumber = 5,
  generation = 99,  // the statistics' list of persons by generation
};

// One entry of a pick list's sort menu: the order it chooses and the string-table
// number of its label.
struct SortMenuItem {
  ListMode mode;
  int labelText;
};

// The sort menu, in menu order; the controls number their commands from the first entry.
inline constexpr std::array<SortMenuItem, 5> kSortMenu = {{
    {ListMode::firstName, 113},  // "Sort by first name"
    {ListMode::lastName, 114},   // "Sort by lastname"
    {ListMode::reference, 115},  // "Sort by reference"
    {ListMode::birthDate, 116},  // "Sort by date of birth"
    {ListMode::idNumber, 133},   // "Sort by ID-number"
}};

}  // namespace kinvela
