/*
 * Works out ages in full years from a person's birth and death dates, which are parsed anew on
 * each call. A sort value of 0 marks a date that is empty, invalid or in the free format, and no
 * age is given from it.
 */
#include "core/dates/Ages.h"

#include "core/database/Person.h"

namespace kinvela {

namespace {

constexpr std::int32_t kOldestAge = 130;

DateRecord eventDate(const Person& person, int event, DateFormat format, const Today& today) {
  return parseDateValue(person.event(event)->date(), format, today);
}

// Full years from one date to a later one; a negative result becomes 0.
std::int32_t yearsBetween(const DateRecord& from, std::int32_t year, int month, int day) {
  // From 20 May 1850 to 10 May 1900 the difference of 50 drops to 49, as the birthday is not yet
  // reached. Missing parts are 0, so to 1900 alone it is 49 as well.
  std::int32_t age = year - from.year;
  if (from.month > month) --age;
  if (from.month == month && from.day > day) --age;
  return age < 0 ? 0 : age;
}

}  // namespace

std::int32_t birthSortKey(const Person& person, DateFormat format, const Today& today) {
  return eventDate(person, Person::kBirth, format, today).sortValue;
}

std::int32_t ageAtDeath(const Person& person, DateFormat format, const Today& today) {
  const DateRecord birth = eventDate(person, Person::kBirth, format, today);
  const DateRecord death = eventDate(person, Person::kDeath, format, today);
  if (birth.sortValue <= 0 || death.sortValue <= 0) return -1;
  return yearsBetween(birth, death.year, death.month, death.day);
}

std::string ageText(const Person& person, DateFormat format, const Today& today) {
  std::int32_t age = -1;
  // Any death text, even one that does not parse, rules out the age today; the result is then "?".
  if (!person.event(Person::kDeath)->date().empty()) {
    age = ageAtDeath(person, format, today);
  } else {
    const DateRecord birth = eventDate(person, Person::kBirth, format, today);
    if (birth.sortValue > 0) age = yearsBetween(birth, today.year, today.month, today.day);
  }
  if (age < 0 || age > kOldestAge) return "?";
  return std::to_string(age);
}

}  // namespace kinvela
