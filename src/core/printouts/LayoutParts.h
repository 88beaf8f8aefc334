#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/Family.h"
#include "core/database/Person.h"
#include "core/printouts/ReportPrintout.h"

namespace kinvela {

// What the person printouts share: the events and texts they print, with their field
// codes, labels and choices.

struct EventRow {
  int event;  // Person::kBirth ..
  int dateField;
  int placeField;
  int sourceField;
  int label;  // "Born :", "Christened :", "Death :", "Buried :"
  DataChoice choice;
};

inline constexpr std::array<EventRow, 4> kEventRows = {{
    {Person::kBirth, 2, 3, 19, 159, DataChoice::birth},
    {Person::kChristening, 4, 5, 21, 160, DataChoice::christening},
    {Person::kDeath, 6, 7, 23, 161, DataChoice::death},
    {Person::kBurial, 8, 9, 25, 162, DataChoice::burial},
}};

struct TextRow {
  int field;
  int slot;   // the person's text slot of that field
  int label;  // string number; 0 for a user field, whose label is the profile's
  DataChoice choice;
};

// Birth name, occupation, reference, then the three user fields.
inline constexpr std::array<TextRow, 6> kTextRows = {{
    {10, Person::kBirthNameSlot, 163, DataChoice::birthName},
    {11, Person::kOccupationSlot, 164, DataChoice::occupation},
    {12, Person::kReferenceSlot, 165, DataChoice::reference},
    {13, Person::kUserFieldSlot, 0, DataChoice::userField1},
    {14, Person::kUserFieldSlot + 1, 0, DataChoice::userField2},
    {15, Person::kUserFieldSlot + 2, 0, DataChoice::userField3},
}};

// String numbers of the labels.
inline constexpr int kAncestorNumberLabel = 71;  // "Anc. # : "
inline constexpr int kSexLabel = 156;
inline constexpr int kMaleText = 157;
inline constexpr int kFemaleText = 158;
inline constexpr int kAgeLabel = 184;
inline constexpr int kSourceLabel = 178;
inline constexpr int kRefMaterialLabel = 179;
inline constexpr int kSpouseLabel = 166;
inline constexpr int kMarriedLabel = 167;
inline constexpr int kNotMarriedLabel = 183;
inline constexpr int kDivorcedLabel = 168;
inline constexpr int kAddressLabel = 169;
inline constexpr int kNotesLabel = 170;
inline constexpr int kFatherLabel = 171;
inline constexpr int kMotherLabel = 172;
inline constexpr int kAdoptiveFatherLabel = 173;
inline constexpr int kAdoptiveMotherLabel = 174;
inline constexpr int kToLabel = 175;
inline constexpr int kChildrenLabel = 176;
inline constexpr int kAncestorNumberField = 27;
inline constexpr int kAddressField = 17;
inline constexpr int kNotesField = 18;
inline constexpr int kBirthDateField = 2;

// The string-table text of a label (kAncestorNumberLabel .. kAgeLabel, and any other
// number): the person printouts print one on nearly every line, so they are looked up
// once a program run.
const std::string& label(int n);
// A text row's label: its string, or the profile's label of the user field.
const std::string& rowLabel(const ReportPrintout& printout, const TextRow& row);
// "Male" or "Female".
const std::string& sexText(const Person& person);
std::string ageOf(const ReportPrintout& printout, const Person& person);
// The ages of a run's persons, each worked out once (dates are parsed for it): a family
// group shows a person in its own group, as a spouse and as a child.
class AgeTexts {
 public:
  const std::string& of(const ReportPrintout& printout, const Person& person);

 private:
  std::vector<std::optional<std::string>> ages_;  // by person number
};

// A person's name in a printout: with its number when "Id #" is chosen.
std::string shownName(const ReportPrintout& printout, const Person& person);
// The same without a string per name: the person's own name, or the numbered one built
// in buffer, valid until buffer changes.
std::string_view shownName(const ReportPrintout& printout, const Person& person,
                           std::string& buffer);
// The shown name of person number, "" for none.
std::string shownNameOf(const ReportPrintout& printout, int number);
std::string_view shownNameOf(const ReportPrintout& printout, int number, std::string& buffer);
// An event's date and place as the person holds them, read once for the test and the
// drawing.
struct EventTexts {
  std::string_view date;
  std::string_view place;

  bool empty() const { return date.empty() && place.empty(); }
};
// Inline: read for every event and text row of every person printed.
inline EventTexts eventTexts(const Person& person, const EventRow& row) {
  const Person::ConstEvent event = person.event(row.event);
  return {event->date(), event->place()};
}
inline bool hasSource(const Person& person, const EventRow& row) {
  return !person.event(row.event)->source().empty();
}
// A text row's value as the person holds it.
inline const std::string& rowValue(const Person& person, const TextRow& row) {
  return person.textSlot(row.slot);
}
// Marriage i's family and the other spouse in it (either may be nullptr).
struct Marriage {
  const Family* family = nullptr;
  const Person* spouse = nullptr;
};
Marriage marriageOf(const ReportPrintout& printout, const Person& person, int i);
// "Husband (1) / Wife (2)", a missing spouse leaving its part empty.
std::string coupleName(const ReportPrintout& printout, const Family& family);

}  // namespace kinvela
