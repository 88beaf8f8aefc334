/*
 * Generates a database of 3000 persons and judges it by its statistics, not by exact contents. It
 * must first pass the integrity check without errors; then one pass over the persons and one over
 * the families count the features a varied database should show.
 */
#include "core/database/SampleDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptedPrompts.h"
#include "core/database/IntegrityCheck.h"

namespace kinvela {
namespace {

// What the benchmarks and full-size tests rely on: the size asked for, sound links, the
// variety of a real database, and dates the profile's format accepts.
TEST(SampleDatabase, MakesASoundVariedDatabaseWhoseDatesParseInItsFormat) {
  SampleDatabaseOptions options;
  options.personCount = 3000;
  options.dateFormat = 2;
  Database database = makeSampleDatabase(options);
  ASSERT_EQ(database.persons.count(), 3000);
  test::ScriptedPrompts prompts;
  EXPECT_TRUE(integrityCheck(database, prompts));

  int deleted = 0, remarried = 0, dates = 0, invalid = 0, highLetters = 0, maxChildren = 0;
  for (const auto& person : database.persons) {
    if (!person->isInUse()) ++deleted;
    if (person->marriageCount() > 1) ++remarried;
    const std::string name = person->name();
    // char may be signed, in which case letters above 127 would be negative and never counted
    // without the cast.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) > 127; })) {
      ++highLetters;
    }
    for (int e = Person::kBirth; e <= Person::kBurial; ++e) {
      const std::string_view date = person->event(e)->date();
      if (date.empty()) continue;
      ++dates;
      // Dates must parse in the format they were generated for, so the same options supply the
      // format and today's date.
      if (!parseDateText(date, options.dateFormat, options.today).valid) ++invalid;
    }
  }
  for (const auto& family : database.families) {
    maxChildren = std::max<int>(maxChildren, family->childCount());
  }
  EXPECT_GT(deleted, 0);
  EXPECT_GT(remarried, 0);
  EXPECT_GT(highLetters, 0);
  EXPECT_GE(maxChildren, 9);
  EXPECT_LE(maxChildren, 12);
  EXPECT_GT(dates, 3000);
  EXPECT_EQ(invalid, 0);
}

}  // namespace
}  // namespace kinvela
