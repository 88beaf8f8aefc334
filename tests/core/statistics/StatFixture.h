#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/database/Database.h"
#include "core/dates/Today.h"
#include "core/shell/Profile.h"
#include "core/statistics/StatComputation.h"

namespace kinvela::test {

// A small database with dates in format 1 ("22 Mar 1955") and the result of the last
// statistic computed over it.
class StatFixture : public ::testing::Test {
 protected:
  StatFixture() { profile.dateFormat = 1; }

  // Person n, made (with the numbers before it) when missing, named "P<n>".
  Person& person(std::int16_t n);
  // Person n with these birth and death dates ("" = none).
  Person& born(std::int16_t n, const std::string& birth, const std::string& death = "");
  // A family of husband and wife (0 = none) with children in this order; its number.
  std::int16_t couple(std::int16_t husband, std::int16_t wife,
                      std::initializer_list<std::int16_t> children = {});

  StatOutcome compute(std::int16_t kind, std::int16_t include = kAllPersons,
                      std::int16_t personNumber = 0);
  // The percentage shown for the class labelled label; -1 when no class has that label.
  int percentOf(const std::string& label) const;

  static constexpr Today kToday{2000, 1, 1};
  Database db;
  Profile profile;
  StatResult result;
};

}  // namespace kinvela::test
