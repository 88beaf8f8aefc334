#include "core/editing/ListText.h"

#include <cstdio>

#include "core/database/Person.h"
#include "core/dates/Ages.h"
#include "core/shell/Profile.h"

namespace kinvela {

namespace {

// " (12) " behind the text of the three name-like orders, when the profile asks for it.
std::string idPart(const Person& person, const Profile& profile) {
  return profile.showIdInLists ? " (" + person.numberText() + ") " : std::string();
}

// Two spaces and the years; only the spaces when neither year is known.
std::string lifeSpanPart(const Person& person, const Profile& profile, const Today& today) {
  return "  " + person.lifeSpanText(profile.dateFormat, today);
}

// The number in five digits with leading zeros: 42 gives "00042".
std::string paddedNumber(int number) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05d", number);
  return digits;
}

// The generation right-aligned in three characters.
std::string generationText(int generation) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%3d", generation);
  return digits;
}

}  // namespace

std::string lastWordFirst(std::string_view name) {
  const std::size_t wordEnd = name.find_last_not_of(' ');
  if (wordEnd == std::string_view::npos) return std::string(name);
  const std::size_t space = name.find_last_of(' ', wordEnd);
  if (space == std::string_view::npos || space == 0) return std::string(name);
  return std::string(name.substr(space + 1)) + ", " + std::string(name.substr(0, space));
}

std::string listText(ListMode mode, const Person& person, const Profile& profile,
                     const Today& today) {
  switch (mode) {
    case ListMode::firstName:
      return person.name() + idPart(person, profile) + lifeSpanPart(person, profile, today);
    case ListMode::lastName:
      return lastWordFirst(person.name()) + idPart(person, profile) +
             lifeSpanPart(person, profile, today);
    case ListMode::reference:
      return person.reference() + idPart(person, profile) + lifeSpanPart(person, profile, today);
    case ListMode::birthDate:
      return std::to_string(birthSortKey(person, profile.dateFormat, today));
    case ListMode::idNumber:
      return paddedNumber(person.number()) + " " + person.name() +
             lifeSpanPart(person, profile, today);
    case ListMode::generation:
      return generationText(person.generation());
    case ListMode::none:
      break;
  }
  return "";
}

}  // namespace kinvela
