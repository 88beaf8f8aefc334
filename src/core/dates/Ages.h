#pragma once

#include <cstdint>
#include <string>

#include "core/dates/DateParser.h"

namespace kinvela {

class Person;

// sortValue of the person's birth date parsed in format; 0 when there is no valid date
// (always with the free format).
std::int32_t birthSortKey(const Person& person, DateFormat format, const Today& today);

// Full years from birth to death; -1 when either date is missing or invalid.
std::int32_t ageAtDeath(const Person& person, DateFormat format, const Today& today);

// The age at death, or for a person without a death date the age today; "?" when it
// cannot be given or is over 130.
std::string ageText(const Person& person, DateFormat format, const Today& today);

}  // namespace kinvela
