#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kinvela {

// A link between a person and a family as one side of a GEDCOM file states it. The
// import makes every link on both sides, so no person names a family that does not name
// it back, nor the other way round.
struct LinkClaim {
  enum class Kind {
    marriage,      // the person's FAMS
    parentFamily,  // the person's FAMC
    husband,       // the family's HUSB
    wife,          // the family's WIFE
    child,         // the family's CHIL
  };
  Kind kind;
  int person;  // the person's number, whichever side states the link
  int family;  // the family's number
  std::size_t order;      // of the line in the file
  std::string_view line;  // as read
};

// For each claim, whether the other side states it too: a FAMS by the family's HUSB or
// WIFE naming the person (and the other way round), a FAMC by the family's CHIL naming
// the person (and the other way round).
std::vector<bool> twoSidedLinks(const std::vector<LinkClaim>& claims);

}  // namespace kinvela
