#pragma once

#include <cstdint>
#include <vector>

#include "core/database/Database.h"

namespace kinvela {

// Messages the editors show when a link would break a relation rule (string-table
// numbers for showMessage).
constexpr int kMessageAlreadyHasParents = 16;
constexpr int kMessageAlreadyMarried = 17;
constexpr int kMessageSixMarriages = 18;
constexpr int kMessageWrongSex = 19;
constexpr int kMessageAlreadyRelated = 31;

// Selections hold references to persons and families owned by the Database, in the order
// of insertion; duplicates are possible.
using PersonSelection = std::vector<Person*>;
using FamilySelection = std::vector<Family*>;

// The person and all its ancestors in pre-order (a person, its father's line, its
// mother's line). Each gets generation (999 at the start, one less per step) and its
// ancestor number (father of n is 2n, mother 2n + 1). A person reached along two lines
// is taken once per line; a person that is its own ancestor through broken links ends
// that line instead of looping.
void collectAncestors(Database& database, PersonSelection& selection, std::int16_t generation,
                      std::int32_t number, Person& person);

// The person and all its descendants, by marriages and children in order; each gets its
// depth as generation. A person reached along two lines is taken twice; a person that is
// its own descendant ends that line.
void collectDescendants(Database& database, PersonSelection& selection, std::int16_t depth,
                        Person& person);

// Walk modes of collectRelatives.
enum RelativesMode : int {
  kRelativesPersonOnly = 0,
  kRelativesAncestors = 2,
  kRelativesAncestorsAndDescendants = 3,
  kRelativesDescendantsWithSpouses = 4,
  kRelativesDescendantsWithSpousesParents = 5,
  kRelativesFamily = 6,
  kRelativesSpouseWithParents = 15,
};

// The export walk: takes persons and families not yet visited into the selections and
// marks them in the arrays (index number - 1; numbers beyond an array are not marked).
// The caller clears every visited flag and both arrays first.
void collectRelatives(Database& database, int mode, PersonSelection& persons,
                      FamilySelection& families, std::vector<std::uint8_t>& personMarks,
                      std::vector<std::uint8_t>& familyMarks, Person& person);

}  // namespace kinvela
