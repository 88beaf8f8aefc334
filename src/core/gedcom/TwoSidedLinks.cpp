#include "core/gedcom/TwoSidedLinks.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kinvela {

namespace {

// The two sides of the spouse link and of the child link.
enum Side { personMarriage, familySpouse, personParent, familyChild, kSides };

Side sideOf(LinkClaim::Kind kind) {
  switch (kind) {
    case LinkClaim::Kind::marriage:
      return personMarriage;
    case LinkClaim::Kind::husband:
    case LinkClaim::Kind::wife:
      return familySpouse;
    case LinkClaim::Kind::parentFamily:
      return personParent;
    case LinkClaim::Kind::child:
      return familyChild;
  }
  return personMarriage;
}

Side otherSide(Side side) {
  switch (side) {
    case personMarriage:
      return familySpouse;
    case familySpouse:
      return personMarriage;
    case personParent:
      return familyChild;
    default:
      return personParent;
  }
}

// Numbers of persons and families are below 32768: a pair fits one key.
std::uint32_t keyOf(const LinkClaim& claim) {
  return (static_cast<std::uint32_t>(claim.person) << 16) |
         static_cast<std::uint32_t>(claim.family & 0xFFFF);
}

}  // namespace

std::vector<bool> twoSidedLinks(const std::vector<LinkClaim>& claims) {
  std::array<std::vector<std::uint32_t>, kSides> stated;
  for (const LinkClaim& claim : claims) stated[sideOf(claim.kind)].push_back(keyOf(claim));
  for (auto& keys : stated) std::sort(keys.begin(), keys.end());
  std::vector<bool> confirmed;
  confirmed.reserve(claims.size());
  for (const LinkClaim& claim : claims) {
    const auto& other = stated[otherSide(sideOf(claim.kind))];
    confirmed.push_back(std::binary_search(other.begin(), other.end(), keyOf(claim)));
  }
  return confirmed;
}

}  // namespace kinvela
