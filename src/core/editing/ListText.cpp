#include "core/editing/ListText.h"

#include <charconv>

#include "core/database/Person.h"
#include "core/dates/Ages.h"
#include "core/shell/Profile.h"

namespace kinvela {

namespace {

// Room for what the modes add behind a name, so that a row's text is built in place:
// " (16380) ", two spaces and the years.
constexpr std::size_t kRoomBehindName = 32;

// number in decimal, filled on the left with fill up to width characters.
void appendNumber(std::string& text, int number, std::size_t width, char fill) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  if (length < width) text.append(width - length, fill);
  text.append(digits, length);
}

// lastWordFirst of name, behind text.
void appendLastWordFirst(std::string& text, std::string_view name) {
  const std::size_t wordEnd = name.find_last_not_of(' ');
  const std::size_t space =
      wordEnd == std::string_view::npos ? wordEnd : name.find_last_of(' ', wordEnd);
  if (space == std::string_view::npos || space == 0) {
    text += name;
    return;
  }
  text += name.substr(space + 1);
  text += ", ";
  text += name.substr(0, space);
}

// Two spaces and the years; only the spaces when neither year is known.
void appendYears(std::string& text, std::string_view lifeSpan) {
  text += "  ";
  text += lifeSpan;
}

// " (12) " when the profile asks for the number, then the years.
void appendIdAndYears(std::string& text, const Person& person, const Profile& profile,
                      std::string_view lifeSpan) {
  if (profile.showIdInLists) {
    text += " (";
    appendNumber(text, person.number(), 0, ' ');
    text += ") ";
  }
  appendYears(text, lifeSpan);
}

std::string lifeSpanOf(const Person& person, const Profile& profile, const Today& today) {
  return person.lifeSpanText(profile.dateFormat, today);
}

}  // namespace

std::string lastWordFirst(std::string_view name) {
  std::string turned;
  appendLastWordFirst(turned, name);
  return turned;
}

std::string listText(ListMode mode, const Person& person, const Profile& profile,
                     const Today& today) {
  std::string text;
  switch (mode) {
    case ListMode::firstName:
      text.reserve(person.name().size() + kRoomBehindName);
      text += person.name();
      appendIdAndYears(text, person, profile, lifeSpanOf(person, profile, today));
      break;
    case ListMode::lastName:
      text.reserve(person.name().size() + kRoomBehindName);
      appendLastWordFirst(text, person.name());
      appendIdAndYears(text, person, profile, lifeSpanOf(person, profile, today));
      break;
    case ListMode::reference:
      text.reserve(person.reference().size() + kRoomBehindName);
      text += person.reference();
      appendIdAndYears(text, person, profile, lifeSpanOf(person, profile, today));
      break;
    case ListMode::birthDate:
      appendNumber(text, birthSortKey(person, profile.dateFormat, today), 0, ' ');
      break;
    case ListMode::idNumber:
      text.reserve(person.name().size() + kRoomBehindName);
      appendNumber(text, person.number(), 5, '0');
      text += ' ';
      text += person.name();
      appendYears(text, lifeSpanOf(person, profile, today));
      break;
    case ListMode::generation:
      appendNumber(text, person.generation(), 3, ' ');
      break;
    case ListMode::none:
      break;
  }
  return text;
}

std::string firstNameText(const Person& person, const Profile& profile, std::int32_t birthYear,
                          std::int32_t deathYear) {
  std::string text;
  text.reserve(person.name().size() + kRoomBehindName);
  text += person.name();
  appendIdAndYears(text, person, profile, Person::lifeSpanText(birthYear, deathYear));
  return text;
}

}  // namespace kinvela
