/*
 * Supplies the printouts with the texts and relations they draw: labels, ages, shown names and the
 * spouse of a marriage. Texts needed over and over are looked up or worked out once and then
 * returned by reference, and names can be built in a buffer the caller reuses.
 */
#include "core/printouts/LayoutParts.h"

#include <algorithm>

#include "core/dates/Ages.h"
#include "core/shell/Profile.h"
#include "core/text/StringTable.h"

namespace kinvela {

const std::string& label(int n) {
  constexpr int kFirst = kAncestorNumberLabel;
  constexpr int kLast = kAgeLabel;
  // Filled on the first call with the addresses of the texts, not copies, so the strings that text
  // returns must stay where they are. Numbers outside the range go to text each time.
  static const auto labels = [] {
    std::array<const std::string*, kLast - kFirst + 1> texts{};
    for (int i = kFirst; i <= kLast; ++i) texts[static_cast<std::size_t>(i - kFirst)] = &text(i);
    return texts;
  }();
  return n >= kFirst && n <= kLast ? *labels[static_cast<std::size_t>(n - kFirst)] : text(n);
}

const std::string& rowLabel(const ReportPrintout& printout, const TextRow& row) {
  if (row.label != 0) return label(row.label);
  // User fields are numbered from 13: field 13 takes label 0, field 15 label 2. A row without a
  // label must therefore have a field of at least 13.
  return printout.context().profile.userFieldLabels[static_cast<std::size_t>(row.field - 13)];
}

const std::string& sexText(const Person& person) { return label(person.isMale() ? kMaleText : kFemaleText); }

std::string ageOf(const ReportPrintout& printout, const Person& person) {
  const ReportContext& context = printout.context();
  return ageText(person, context.profile.dateFormat, context.today);
}

const std::string& AgeTexts::of(const ReportPrintout& printout, const Person& person) {
  const auto number = static_cast<std::size_t>(std::max<int>(person.number(), 0));
  // The slot is the person's number: the first request for number 7 grows an empty list to 8
  // slots. Growing can move the strings, so a returned reference holds only until the next call.
  if (number >= ages_.size()) ages_.resize(number + 1);
  std::optional<std::string>& age = ages_[number];
  if (!age) age = ageOf(printout, person);
  return *age;
}

std::string shownName(const ReportPrintout& printout, const Person& person) {
  return person.nameWithNumber(printout.job().choice(DataChoice::idNumber));
}

std::string_view shownName(const ReportPrintout& printout, const Person& person,
                           std::string& buffer) {
  // Without the number the buffer stays untouched; otherwise the view points into it and ends with
  // its next change.
  if (!printout.job().choice(DataChoice::idNumber)) return person.name();
  buffer.clear();
  person.appendNameWithNumber(buffer, true);
  return buffer;
}

std::string shownNameOf(const ReportPrintout& printout, int number) {
  std::string buffer;
  // Copied into a string because the view may point into the local buffer.
  return std::string(shownNameOf(printout, number, buffer));
}

std::string_view shownNameOf(const ReportPrintout& printout, int number, std::string& buffer) {
  const Person* person = printout.personAt(number);
  return person != nullptr ? shownName(printout, *person, buffer) : std::string_view();
}

Marriage marriageOf(const ReportPrintout& printout, const Person& person, int i) {
  Marriage marriage;
  marriage.family = printout.familyAt(person.marriage(i));
  if (marriage.family != nullptr) {
    marriage.spouse = printout.personAt(marriage.family->spouseOf(person.number()));
  }
  return marriage;
}

std::string coupleName(const ReportPrintout& printout, const Family& family) {
  const auto part = [&](int number) {
    const Person* person = printout.personAt(number);
    // The number is shown here whatever the idNumber choice says. A missing wife leaves the text
    // ending in " / ".
    return person != nullptr ? person->nameWithNumber(true) : std::string();
  };
  return part(family.husband()) + " / " + part(family.wife());
}

}  // namespace kinvela
