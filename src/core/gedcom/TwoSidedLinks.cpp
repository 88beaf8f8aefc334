/*
 * Finds out for each claimed link whether the record at its other end claims it too. A first pass
 * notes where each record's claims lie, persons and families apart; a second searches, for each
 * claim, just the stretch of the record it names, not the whole list. The answers keep the order
 * of the claims.
 */
#include "core/gedcom/TwoSidedLinks.h"

#include <algorithm>
#include <utility>

namespace kinvela {

namespace {

bool statedByPerson(LinkClaim::Kind kind) {
  return kind == LinkClaim::Kind::marriage || kind == LinkClaim::Kind::parentFamily;
}

// The claim the other side would state for claim.
bool counterpartOf(const LinkClaim& claim, const LinkClaim& other) {
  if (other.person != claim.person || other.family != claim.family) return false;
  switch (claim.kind) {
    case LinkClaim::Kind::marriage:
      return other.kind == LinkClaim::Kind::husband || other.kind == LinkClaim::Kind::wife;
    case LinkClaim::Kind::husband:
    case LinkClaim::Kind::wife:
      return other.kind == LinkClaim::Kind::marriage;
    case LinkClaim::Kind::parentFamily:
      return other.kind == LinkClaim::Kind::child;
    case LinkClaim::Kind::child:
      return other.kind == LinkClaim::Kind::parentFamily;
  }
  return false;
}

// Where the claims of each person's and each family's record lie: a record's claims come
// one after another, as its lines do.
using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

// Ranges are half-open, and equal ends mean no claim yet: the first claim sets both ends, later
// ones move the second. Claims 4 and 5 of person 2 take entry 2 from {0, 0} to {4, 5} to {4, 6}.
void widen(Ranges& ranges, int number, std::size_t at) {
  if (number < 0) return;
  if (ranges.size() <= static_cast<std::size_t>(number)) ranges.resize(number + 1, {0, 0});
  auto& range = ranges[static_cast<std::size_t>(number)];
  if (range.first == range.second) range.first = at;
  range.second = at + 1;
}

}  // namespace

std::vector<bool> twoSidedLinks(const std::vector<LinkClaim>& claims) {
  Ranges ofPerson;
  Ranges ofFamily;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    const LinkClaim& claim = claims[i];
    if (statedByPerson(claim.kind)) {
      widen(ofPerson, claim.person, i);
    } else {
      widen(ofFamily, claim.family, i);
    }
  }
  std::vector<bool> confirmed;
  confirmed.reserve(claims.size());
  for (const LinkClaim& claim : claims) {
    // The other side is the record named.
    const Ranges& ranges = statedByPerson(claim.kind) ? ofFamily : ofPerson;
    const int other = statedByPerson(claim.kind) ? claim.family : claim.person;
    bool found = false;
    // A record without claims of its own may lie past the end of the table or have an empty range;
    // either way, like a negative number, it leaves the claim unconfirmed.
    if (other >= 0 && static_cast<std::size_t>(other) < ranges.size()) {
      const auto [begin, end] = ranges[static_cast<std::size_t>(other)];
      found = std::any_of(claims.begin() + static_cast<std::ptrdiff_t>(begin),
                          claims.begin() + static_cast<std::ptrdiff_t>(end),
                          [&](const LinkClaim& c) { return counterpartOf(claim, c); });
    }
    confirmed.push_back(found);
  }
  return confirmed;
}

}  // namespace kinvela
