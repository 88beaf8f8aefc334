#pragma once

#include <string>
#include <utility>

#include "core/dates/Today.h"
#include "core/editing/ListMode.h"

namespace kinvela {

class Person;
struct Profile;

// One row of a pick list: the person it shows (owned by the person list) and its text
// for the mode it was made with.
struct PersonListItem {
  PersonListItem(ListMode mode, const Person& person, const Profile& profile, const Today& today);
  // A row whose text was made already.
  PersonListItem(const Person& person, std::string text) : person(&person), text(std::move(text)) {}

  const Person* person;
  std::string text;
};

}  // namespace kinvela
