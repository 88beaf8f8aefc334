#include "core/dates/DateConversion.h"

namespace kinvela {

namespace {

constexpr int kFamilyDates = 2;  // 1 marriage date, 2 divorce date

// The setters that take a converted (or corrected) date.
SetCode personDateCode(int event) { return 30 + event; }
SetCode familyDateCode(int field) { return field == 1 ? 30 : 35; }

std::string_view familyDate(const Family& family, int field) {
  return field == 1 ? family.marriageDate() : family.divorceDate();
}

}  // namespace

DateConversion::DateConversion(Database& database, DateFormat from, DateFormat to,
                               const Today& today)
    : database_(database), from_(from), to_(to), today_(today) {}

DateConversion::State DateConversion::start() {
  database_.databaseChanged = true;
  convertingPersons_ = true;
  position_ = 0;
  field_ = 1;
  if (database_.persons.count() == 0) return state_ = State::noPersons;
  return run();
}

DateConversion::State DateConversion::accept() {
  if (state_ != State::waiting) return state_;
  stepField();
  return run();
}

DateConversion::State DateConversion::fixed(std::string_view text) {
  if (state_ != State::waiting) return state_;
  if (convertingPersons_) {
    if (Person* person = database_.persons.at(position_)) {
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
      for (; field_ <= Person::kEventCount; ++field_) {
        const std::string text(person->event(field_)->date());
        const auto date = converted(text);
        if (!date) return waitAt(text);
        person->setField(personDateCode(field_), *date);
      }
    }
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
  return state_ = State::waiting;
}

void DateConversion::stepField() {
  const int lastField = convertingPersons_ ? Person::kEventCount : kFamilyDates;
  if (++field_ <= lastField) return;
  field_ = 1;
  ++position_;
}

}  // namespace kinvela
