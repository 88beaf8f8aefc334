#include "core/gedcom/OneSidedLinks.h"

#include <algorithm>
#include <map>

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

class Rooms {
 public:
  bool fits(const LinkClaim& link) {
    PersonRoom& person = persons_[link.person];
    FamilyRoom& family = families_[link.family];
    switch (link.kind) {
      case Kind::marriage:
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
        persons_[link.person].marriages.push_back(link.family);
        break;
      case Kind::parentFamily:
        persons_[link.person].hasParents = true;
        break;
      case Kind::husband:
        families_[link.family].hasHusband = true;
        break;
      case Kind::wife:
        families_[link.family].hasWife = true;
        break;
      case Kind::child:
        ++families_[link.family].children;
        break;
    }
  }

 private:
  std::map<int, PersonRoom> persons_;
  std::map<int, FamilyRoom> families_;
};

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
  Rooms rooms;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    if (twoSided[i]) rooms.take(claims[i]);
  }
  std::vector<std::optional<LinkClaim>> completed(claims.size());
  for (std::size_t i = 0; i < claims.size(); ++i) {
    if (twoSided[i]) continue;
    const LinkClaim other = counterpart(claims[i], isMale);
    if (rooms.fits(claims[i]) && rooms.fits(other)) {
      rooms.take(claims[i]);
      rooms.take(other);
      completed[i] = other;
    }
  }
  return completed;
}

}  // namespace kinvela
