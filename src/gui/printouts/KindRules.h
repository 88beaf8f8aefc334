#pragma once

#include <array>
#include <cstdint>

namespace kinvela {

// How the printout setup looks for each printout kind 2..9 (radio 111..118: kind = radio
// id - 109): the states of the include radios, whether sort and headline apply, and which
// data boxes 131..148 apply (the others are grey).
struct KindRule {
  int kind;
  std::array<int, 4> include;  // states 0 off, 1 on, 2 grey of radios 121..124
  bool sortGrey;               // otherwise reset to "First name"
  bool headlineGrey;           // otherwise restored from the remembered choices
  std::uint32_t dataBoxes;     // bit (id - 131) set: box id applies
};

constexpr std::uint32_t dataBox(int id) { return std::uint32_t{1} << (id - 131); }
constexpr std::uint32_t dataBoxes(int first, int last) {
  return (dataBox(last) << 1) - dataBox(first);
}

inline constexpr std::array<KindRule, 8> kKindRules = {{
    {2, {1, 0, 0, 0}, false, false, dataBoxes(131, 148) & ~dataBox(147)},
    {3, {1, 0, 0, 0}, false, false, dataBoxes(143, 147)},
    {4, {1, 0, 0, 0}, false, false, dataBox(143) | dataBox(145)},
    {5, {1, 0, 0, 0}, false, false, dataBox(145)},
    {6, {1, 0, 0, 0}, false, false, 0},
    {7, {2, 2, 1, 2}, true, false, dataBoxes(131, 142) | dataBox(145) | dataBox(148)},
    {8, {2, 2, 2, 2}, true, true, dataBox(145)},
    {9, {1, 0, 0, 0}, false, false, dataBoxes(131, 141) | dataBox(145) | dataBox(148)},
}};

// The rule of kind 2..9; nullptr for any other kind.
constexpr const KindRule* kindRule(int kind) {
  for (const KindRule& rule : kKindRules) {
    if (rule.kind == kind) return &rule;
  }
  return nullptr;
}

}  // namespace kinvela
