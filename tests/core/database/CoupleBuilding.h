#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "core/database/Database.h"
#include "core/database/Family.h"
#include "core/dates/Today.h"

namespace kinvela::test {

// A new family of husband and wife (0 = none) with children, each link expected to take;
// its number. personOf(n) gives person n of database, making it when there is none yet.
template <class PersonOf>
std::int16_t addCouple(Database& database, std::int16_t husband, std::int16_t wife,
                       std::initializer_list<std::int16_t> children, PersonOf personOf,
                       const Today& today) {
  Family& family = *database.families.addFamily();
  if (husband != 0) {
    EXPECT_TRUE(family.setHusband(personOf(husband)));
  }
  if (wife != 0) {
    EXPECT_TRUE(family.setWife(personOf(wife)));
  }
  for (std::int16_t child : children) {
    EXPECT_TRUE(family.addChild(personOf(child), database.persons, 1, today));
  }
  return family.number();
}

}  // namespace kinvela::test
