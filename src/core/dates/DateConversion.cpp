/*
 * Rewrites the dates of a database in place, persons first and then families, and pauses at each
 * date it cannot parse. The place reached is kept in convertingPersons_, position_ and field_, so
 * run() can return in the middle and go on from there when accept() or fixed() calls it again. A
 * pause is described in stop_, from which whoseDate builds a line for the user.
 */
#include "core/dates/DateConversion.h"

#include <array>

namespace kinvela {

namespace {

constexpr int kFamilyDates = 2;  // 1 marriage date, 2 divorce date

constexpr std::array<const char*, Person::kEventCount> kPersonEventNames = {"Birth", "Christening",
                                                                            "Death", "Burial"};
constexpr std::array<const char*, kFamilyDates> kFamilyDateNames = {"Marriage", "Divorce"};

// The setters that take a converted (or corrected) date.
SetCode personDateCode(int event) { return 30 + event; }
SetCode familyDateCode(int field) { return field == 1 ? 30 : 35; }

std::string_view familyDate(const Family& family, int field) {
  return field == 1 ? family.marriageDate() : family.divorceDate();
}

std::string eventName(const ConversionStop& stop) {
  const bool person = stop.owner == ConversionStop::Owner::person;
  const int count = person ? Person::kEventCount : kFamilyDates;
  if (stop.field < 1 || stop.field > count) return "Date";
  return person ? kPersonEventNames[stop.field - 1] : kFamilyDateNames[stop.field - 1];
}

// The name of the spouse with number, "" when there is none.
std::string spouseName(const PersonList& persons, std::int16_t number) {
  // Numbers of 0 or below are not looked up, and a deleted person counts as no spouse.
  const Person* spouse = number > 0 ? persons.byNumber(number) : nullptr;
  return spouse && spouse->isInUse() ? spouse->name() : std::string();
}

// "Husband and Wife", or the one of them the family has.
std::string spouseNames(const PersonList& persons, const Family& family) {
  const std::string husband = spouseName(persons, family.husband());
  const std::string wife = spouseName(persons, family.wife());
  // With at least one name empty, joining them gives the other name alone, or "" when both are
  // missing.
  if (husband.empty() || wife.empty()) return husband + wife;
  return husband + " and " + wife;
}

}  // namespace

std::string whoseDate(const ConversionStop& stop) {
  const bool person = stop.owner == ConversionStop::Owner::person;
  std::string text =
      eventName(stop) + (person ? " of person " : " of family ") + std::to_string(stop.number);
  if (!stop.names.empty()) text += ", " + stop.names;
  return text;
}

DateConversion::DateConversion(Database& database, DateFormat from, DateFormat to,
                               const Today& today)
    : database_(database), from_(from), to_(to), today_(today) {}

DateConversion::State DateConversion::start() {
  // Set before anything is converted, so it holds even when the person list is empty.
  database_.databaseChanged = true;
  convertingPersons_ = true;
  position_ = 0;
  field_ = 1;
  // Ends here without looking at the families.
  if (database_.persons.count() == 0) return state_ = State::noPersons;
  return run();
}

DateConversion::State DateConversion::accept() {
  if (state_ != State::waiting) return state_;
  // The date stays as stored; without this step run() would stop at it again.
  stepField();
  return run();
}

DateConversion::State DateConversion::fixed(std::string_view text) {
  if (state_ != State::waiting) return state_;
  if (convertingPersons_) {
    if (Person* person = database_.persons.at(position_)) {
      // field_ is not advanced, so run() parses the new text in the source format, converts it if
      // it can, and otherwise waits at the same date again.
      person->setField(personDateCode(field_), text);
    }
  } else if (Family* family = database_.families.at(position_)) {
    family->setField(familyDateCode(field_), text);
  }
  return run();
}

DateConversion::State DateConversion::run() {
  while (convertingPersons_) {
    if (position_ >= database_.persons.count()) {
      convertingPersons_ = false;
      position_ = 0;
      field_ = 1;
      break;
    }
    if (Person* person = database_.persons.at(position_)) {
      // Starts at the field_ kept from the last stop, not at 1. Earlier fields are already in the
      // target format and must not be parsed as source dates again.
      for (; field_ <= Person::kEventCount; ++field_) {
        const std::string text(person->event(field_)->date());
        const auto date = converted(text);
        if (!date) return waitAt(text);
        // Written at once, so while the conversion waits, the dates before the stop are in the new
        // format and those after it in the old.
        person->setField(personDateCode(field_), *date);
      }
    }
    // Also reached for an empty position, so each next person starts at the first event.
    field_ = 1;
    ++position_;
  }
  for (; position_ < database_.families.count(); ++position_, field_ = 1) {
    Family* family = database_.families.at(position_);
    if (!family) continue;
    for (; field_ <= kFamilyDates; ++field_) {
      const std::string text(familyDate(*family, field_));
      const auto date = converted(text);
      if (!date) return waitAt(text);
      family->setField(familyDateCode(field_), *date);
    }
  }
  return state_ = State::done;
}

// An empty date parses and stays empty. From format 1 to 2, "Abt 05 Mar 1850" becomes "Abt
// 05-03-1850".
std::optional<std::string> DateConversion::converted(const std::string& text) const {
  DateRecord date;
  date.inFormat = from_;
  date.outFormat = to_;
  date.inputText = text;
  if (!parseDate(date, today_)) return std::nullopt;
  return date.outputText;
}

DateConversion::State DateConversion::waitAt(const std::string& text) {
  stop_.owner = convertingPersons_ ? ConversionStop::Owner::person : ConversionStop::Owner::family;
  stop_.position = position_;
  stop_.field = field_;
  stop_.text = text;
  if (convertingPersons_) {
    // run() calls this only for an entry it has found, so the pointer is not null here or for the
    // family below.
    const Person& person = *database_.persons.at(position_);
    stop_.number = person.number();
    stop_.names = person.name();
  } else {
    const Family& family = *database_.families.at(position_);
    stop_.number = family.number();
    stop_.names = spouseNames(database_.persons, family);
  }
  return state_ = State::waiting;
}

void DateConversion::stepField() {
  const int lastField = convertingPersons_ ? Person::kEventCount : kFamilyDates;
  // After event 4 of the last person position_ equals the list's count, which run() takes as the
  // sign to go on to the families.
  if (++field_ <= lastField) return;
  field_ = 1;
  ++position_;
}

}  // namespace kinvela
