#pragma once

#include <optional>

#include "core/database/Database.h"
#include "core/shell/Prompts.h"

namespace kinvela {

// What the check found first, with the 1-based list position concerned.
struct IntegrityFinding {
  // The lists themselves (codes 1 and 2) always exist here, so the walk starts with the
  // entries.
  enum Code {
    personMissing = 4,  // no person entry at the position
    personDamaged = 5,  // a text or count of the person cannot be stored as it stands
    personNumber = 6,   // number neither 0 nor the position, and "Exit" was chosen
    familyMissing = 7,
    familyDamaged = 8,
    familyNumber = 9,
    // A link of the person at the position is stated on one side only (it names a family
    // that does not name it back, or a family names it and it does not name the family),
    // and "Exit" was chosen.
    personLink = 10,
    // The family at the position names a person number the database does not hold.
    familyLink = 11,
  };
  int position = 0;
  int code = 0;

  bool operator==(const IntegrityFinding&) const = default;
};

// Walks both lists and stops at the first finding. A person whose number is not its
// position is offered for clean-up (CLEAN1); "Clean up" repairs it and the walk goes on.
// Then every link between a person and a family must be stated on both sides; a person
// with a one-sided link is offered for clean-up too: its own links that the family does not
// state leave the person, and the families that name it without being named back leave it
// (removeMember, which may dissolve them).
std::optional<IntegrityFinding> findIntegrityProblem(Database& database, Prompts& prompts);

// The guard before the database is written, replaced or abandoned: true when sound;
// otherwise DATACORRUPT has shown the finding.
bool integrityCheck(Database& database, Prompts& prompts);

// "Clean up" for the person at position (1-based): its wrong number leaves every family,
// its links are cut and it takes the position's number.
void cleanUpPerson(Database& database, int position);

}  // namespace kinvela
