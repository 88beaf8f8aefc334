/*
 * Decides which links stated by only one side can be completed with the matching link of the other
 * side. Links stated by both sides first take their places in the tallies of persons and families,
 * unchecked; the one-sided claims then compete, in their order, for what is left. The result runs
 * parallel to the claims: an entry holds the link to add, or nothing where the claim was already
 * two-sided or found no room.
 */
#include "core/gedcom/OneSidedLinks.h"

#include <algorithm>
#include <vector>

#include "core/database/Family.h"
#include "core/database/Person.h"

namespace kinvela {

namespace {

using Kind = LinkClaim::Kind;

// What the links taken so far fill of each person and each family.
struct PersonRoom {
  bool hasParents = false;
  std::vector<int> marriages;
};
struct FamilyRoom {
  bool hasHusband = false;
  bool hasWife = false;
  int children = 0;
};

// By number: a file links thousands of persons, and a vector is far cheaper than a map.
template <class Room>
Room& roomOf(std::vector<Room>& rooms, int number) {
  // Numbers below zero share entry 0. Growing the vector invalidates references taken from it
  // earlier; fits may hold two at once because they come from different vectors.
  const auto index = static_cast<std::size_t>(std::max(number, 0));
  if (index >= rooms.size()) rooms.resize(index + 1);
  return rooms[index];
}

class Rooms {
 public:
  bool fits(const LinkClaim& link) {
    const PersonRoom& person = roomOf(persons_, link.person);
    const FamilyRoom& family = roomOf(families_, link.family);
    switch (link.kind) {
      case Kind::marriage:
        // A family already among the person's marriages is refused, so a repeated claim cannot use
        // up a second place.
        return person.marriages.size() < static_cast<std::size_t>(Person::kMaxMarriages) &&
               std::find(person.marriages.begin(), person.marriages.end(), link.family) ==
                   person.marriages.end();
      case Kind::parentFamily:
        return !person.hasParents;
      case Kind::husband:
        return !family.hasHusband;
      case Kind::wife:
        return !family.hasWife;
      case Kind::child:
        return family.children < Family::kMaxChildren;
    }
    return false;
  }

  void take(const LinkClaim& link) {
    switch (link.kind) {
      case Kind::marriage:
        roomOf(persons_, link.person).marriages.push_back(link.family);
        break;
      case Kind::parentFamily:
        roomOf(persons_, link.person).hasParents = true;
        break;
      case Kind::husband:
        roomOf(families_, link.family).hasHusband = true;
        break;
      case Kind::wife:
        roomOf(families_, link.family).hasWife = true;
        break;
      case Kind::child:
        ++roomOf(families_, link.family).children;
        break;
    }
  }

 private:
  std::vector<PersonRoom> persons_;
  std::vector<FamilyRoom> families_;
};

// Person and family stay the same and only the kind turns round: a marriage claim of person 4 in
// family 7 becomes husband 4 of family 7 if isMale(4), otherwise wife.
LinkClaim counterpart(const LinkClaim& claim, const std::function<bool(int)>& isMale) {
  LinkClaim other = claim;
  switch (claim.kind) {
    case Kind::marriage:
      other.kind = isMale(claim.person) ? Kind::husband : Kind::wife;
      break;
    case Kind::husband:
    case Kind::wife:
      other.kind = Kind::marriage;
      break;
    case Kind::parentFamily:
      other.kind = Kind::child;
      break;
    case Kind::child:
      other.kind = Kind::parentFamily;
      break;
  }
  return other;
}

}  // namespace

std::vector<std::optional<LinkClaim>> completedLinks(const std::vector<LinkClaim>& claims,
                                                     const std::vector<bool>& twoSided,
                                                     const std::function<bool(int)>& isMale) {
  std::vector<std::optional<LinkClaim>> completed(claims.size());
  // Files that state every link on both sides, as most do, need no rooms.
  if (std::all_of(twoSided.begin(), twoSided.end(), [](bool both) { return both; })) {
    return completed;
  }
  Rooms rooms;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    // Needs twoSided to be as long as claims.
    if (twoSided[i]) rooms.take(claims[i]);
  }
  for (std::size_t i = 0; i < claims.size(); ++i) {
    if (twoSided[i]) continue;
    const LinkClaim other = counterpart(claims[i], isMale);
    // Both sides must fit before either is taken, so a refused claim uses no room. If families 2
    // and 3 each claim child 5 one-sidedly, the first gives 5 its parents; the second then fails
    // on the parentFamily side, and family 3's child count stays as it was.
    if (rooms.fits(claims[i]) && rooms.fits(other)) {
      rooms.take(claims[i]);
      rooms.take(other);
      completed[i] = other;
    }
  }
  return completed;
}

}  // namespace kinvela
