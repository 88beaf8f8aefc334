#include "core/editing/ListText.h"

#include <utility>

#include "core/database/Person.h"
#include "core/dates/Ages.h"
#include "core/shell/Profile.h"

namespace kinvela {

namespace {

// The number in decimal, filled on the left with fill up to width characters.
std::string padded(int number, std::size_t width, char fill) {
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), fill);
  return digits;
}

// Two spaces and the years behind text; only the spaces when neither year is known.
std::string withYears(std::string text, const Person& person, const Profile& profile,
                      const Today& today) {
  text += "  ";
  text += person.lifeSpanText(profile.dateFormat, today);
  return text;
}

// " (12) " and the years behind text, the number only when the profile asks for it.
std::string withIdAndYears(std::string text, const Person& person, const Profile& profile,
                           const Today& today) {
  if (profile.showIdInLists) {
    text += " (";
    text += person.numberText();
    text += ") ";
  }
  return withYears(std::move(text), person, profile, today);
}

}  // namespace

std::string lastWordFirst(std::string_view name) {
  const std::size_t wordEnd = name.find_last_not_of(' ');
  if (wordEnd == std::string_view::npos) return std::string(name);
  const std::size_t space = name.find_last_of(' ', wordEnd);
  if (space == std::string_view::npos || space == 0) return std::string(name);
  std::string turned(name.substr(space + 1));
  turned += ", ";
  turned += name.substr(0, space);
  return turned;
}

std::string listText(ListMode mode, const Person& person, const Profile& profile,
                     const Today& today) {
  switch (mode) {
    case ListMode::firstName:
      return withIdAndYears(person.name(), person, profile, today);
    case ListMode::lastName:
      return withIdAndYears(lastWordFirst(person.name()), person, profile, today);
    case ListMode::reference:
      return withIdAndYears(person.reference(), person, profile, today);
    case ListMode::birthDate:
      return std::to_string(birthSortKey(person, profile.dateFormat, today));
    case ListMode::idNumber:
      return withYears(padded(person.number(), 5, '0') + ' ' + person.name(), person, profile,
                       today);
    case ListMode::generation:
      return padded(person.generation(), 3, ' ');
    case ListMode::none:
      break;
  }
  return "";
}

}  // namespace kinvela
