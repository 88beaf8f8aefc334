#pragma once

#include <cstdint>

namespace kinvela {

struct Database;
struct Profile;
struct Today;

// What every person pick list reads: the persons (and, for the overview, their families),
// the profile's list settings and today's date. lastPickedRow is the row last chosen in
// any combo box or the family editor's list; the program keeps it for the whole run and
// each list preselects it when it is filled.
struct PickListContext {
  const Database& database;
  const Profile& profile;
  const Today& today;
  std::int16_t& lastPickedRow;
};

}  // namespace kinvela
