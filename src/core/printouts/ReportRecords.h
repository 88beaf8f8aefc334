#pragma once

#include <cstdint>

namespace kinvela {

// The records of the printouts that list findings rather than persons. A record names its
// person or family by number, resolved through the database when it is printed.

// One hit of the text search: the person or family that matched and the string number of
// the label of the field where the text was found.
struct SearchHit {
  int number = 0;
  bool isPerson = true;
  std::uint16_t labelId = 0;

  bool operator==(const SearchHit&) const = default;
};

// One finding of the data validation: the person or family concerned and its code.
struct ValidationFinding {
  int number = 0;
  bool isPerson = true;
  std::uint16_t code = 0;

  bool operator==(const ValidationFinding&) const = default;
};

}  // namespace kinvela
