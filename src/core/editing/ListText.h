#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dates/Today.h"
#include "core/editing/ListMode.h"

namespace kinvela {

class Person;
struct Profile;

// The name turned last word first: "Hans Peter Jensen" gives "Jensen, Hans Peter". A name
// without a space before its last word (one word, or the only space in front) stays as
// it is; spaces behind the last word stay with it.
std::string lastWordFirst(std::string_view name);

// The row text of person in a list of this mode. The profile gives whether the person's
// number is shown (showIdInLists) and the date format the years are read with.
std::string listText(ListMode mode, const Person& person, const Profile& profile,
                     const Today& today);

// The first-name row text of a person whose years were read already (0 = not known):
// what listText gives for ListMode::firstName, without parsing the dates again.
std::string firstNameText(const Person& person, const Profile& profile, std::int32_t birthYear,
                          std::int32_t deathYear);

}  // namespace kinvela
