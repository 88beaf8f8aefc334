#pragma once

#include <array>
#include <cstdint>

#include "core/printouts/PrintJob.h"

namespace kinvela {

// A check box's or radio button's state in the printout setup; grey means not applicable
// to the chosen kind and reads as not chosen.
enum class ChoiceState : std::int16_t { off = 0, on = 1, grey = 2 };

// How the printout setup looks for one kind: the Include radios 121..124, whether the
// sort and headline are grey, and which data boxes take their remembered states (the
// others are grey).
struct SetupRule {
  ReportKind kind;
  std::array<ChoiceState, 4> include;
  bool sortGrey;
  bool headlineGrey;
  std::uint32_t dataBoxes;  // bit i: box kFirstDataBox + i

  bool offers(DataChoice choice) const {
    return (dataBoxes >> static_cast<unsigned>(choice) & 1U) != 0;
  }
};

// Masks of data choices for the table below.
constexpr std::uint32_t choiceBit(DataChoice c) { return 1U << static_cast<unsigned>(c); }
// Boxes first..last, both included.
constexpr std::uint32_t choiceMask(DataChoice first, DataChoice last) {
  std::uint32_t mask = 0;
  for (auto i = static_cast<unsigned>(first); i <= static_cast<unsigned>(last); ++i) mask |= 1U << i;
  return mask;
}

inline constexpr std::array<ChoiceState, 4> kOnePersonInclude{ChoiceState::on, ChoiceState::off,
                                                               ChoiceState::off, ChoiceState::off};

// One row per kind 2..9 of the setup, in radio order 111..118.
inline constexpr std::array<SetupRule, 8> kSetupRules{{
    {ReportKind::personList, kOnePersonInclude, false, false,
     choiceMask(DataChoice::sex, DataChoice::age) & ~choiceBit(DataChoice::picture)},
    {ReportKind::personSheets, kOnePersonInclude, false, false,
     choiceMask(DataChoice::ancestorNumber, DataChoice::picture)},
    {ReportKind::worksheet, kOnePersonInclude, false, false,
     choiceBit(DataChoice::ancestorNumber) | choiceBit(DataChoice::idNumber)},
    {ReportKind::missingData, kOnePersonInclude, false, false, choiceBit(DataChoice::idNumber)},
    {ReportKind::personIndex, kOnePersonInclude, false, false, 0},
    {ReportKind::descendantChart,
     {ChoiceState::grey, ChoiceState::grey, ChoiceState::on, ChoiceState::grey}, true, false,
     choiceMask(DataChoice::sex, DataChoice::marriage) | choiceBit(DataChoice::idNumber) |
         choiceBit(DataChoice::age)},
    {ReportKind::blankWorksheets,
     {ChoiceState::grey, ChoiceState::grey, ChoiceState::grey, ChoiceState::grey}, true, true,
     choiceBit(DataChoice::idNumber)},
    {ReportKind::familyGroup, kOnePersonInclude, false, false,
     choiceMask(DataChoice::sex, DataChoice::userField3) | choiceBit(DataChoice::idNumber) |
         choiceBit(DataChoice::age)},
}};

// The row of kind, or nullptr for a kind the setup does not offer.
constexpr const SetupRule* setupRule(ReportKind kind) {
  for (const SetupRule& rule : kSetupRules) {
    if (rule.kind == kind) return &rule;
  }
  return nullptr;
}

// "Anc. #" exists only for the ancestors of the first three person printouts.
constexpr bool offersAncestorNumber(ReportKind kind, Include include) {
  return include == Include::ancestors &&
         (kind == ReportKind::personList || kind == ReportKind::personSheets ||
          kind == ReportKind::worksheet);
}

}  // namespace kinvela
