/*
 * Checks that ages are counted in full years, up to the death date or, where that is empty, up to
 * a fixed today, and that a birth date gives a sortable number. Each table row is turned into a
 * person with two date texts, and the row's format tells ageAtDeath and ageText how to read both.
 * The two results are checked side by side because they part ways when there is no death date: -1
 * from the first, the age today from the second.
 */
#include "core/dates/Ages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/database/Person.h"

namespace kinvela {
namespace {

// Fixed, so that rows without a death date do not change their result as time passes. Births in
// 1950 give 46 up to 5 Mar and 45 from 6 Mar on.
constexpr Today kToday{1996, 3, 5};

Person withDates(const std::string& birth, const std::string& death) {
  Person person(1);
  person.event(Person::kBirth)->setDate(birth);
  person.event(Person::kDeath)->setDate(death);
  return person;
}

struct AgeCase {
  DateFormat format;
  std::string birth;
  std::string death;
  // -1 when there is no age at death: a date is empty or invalid, the format is 0, or the span is
  // over 130 years.
  int ageAtDeath;
  // Can hold a number while ageAtDeath is -1, since an empty death date means counting to today;
  // "?" stands for no known age.
  std::string ageText;
};

// GoogleTest finds this overload by argument type and uses it to describe the row of a failed
// test.
void PrintTo(const AgeCase& c, std::ostream* os) {
  *os << "format " << c.format << " born \"" << c.birth << "\" died \"" << c.death << "\"";
}

class Ages : public ::testing::TestWithParam<AgeCase> {};

TEST_P(Ages, CountFullYearsToDeathOrToToday) {
  const AgeCase& c = GetParam();
  const Person person = withDates(c.birth, c.death);
  EXPECT_EQ(ageAtDeath(person, c.format, kToday), c.ageAtDeath);
  EXPECT_EQ(ageText(person, c.format, kToday), c.ageText);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ages,
    ::testing::Values(AgeCase{1, "15 Jun 1900", "14 Jun 1955", 54, "54"},
                      AgeCase{1, "15 Jun 1900", "15 Jun 1955", 55, "55"},
                      AgeCase{1, "15 Jun 1900", "3 Jul 1955", 55, "55"},
                      AgeCase{1, "15 Jun 1900", "May 1955", 54, "54"},
                      AgeCase{1, "Jun 1900", "14 Jun 1955", 55, "55"},  // no birth day
                      AgeCase{1, "1900", "1955", 55, "55"},
                      AgeCase{1, "20 Jun 1955", "10 Jun 1955", 0, "0"},  // died before born
                      AgeCase{1, "1955", "1900", 0, "0"}, AgeCase{1, "", "1955", -1, "?"},
                      AgeCase{1, "1900", "32 Mar 1955", -1, "?"},  // an invalid death date
                      AgeCase{1, "1700", "1850", 150, "?"},        // over 130 counts as missing
                      AgeCase{1, "1700", "1830", 130, "130"},
                      // No death date: the age today, 5 Mar 1996.
                      AgeCase{1, "03 Mar 1950", "", -1, "46"},
                      AgeCase{1, "05 Mar 1950", "", -1, "46"},
                      AgeCase{1, "06 Mar 1950", "", -1, "45"}, AgeCase{1, "Apr 1950", "", -1, "45"},
                      AgeCase{1, "1800", "", -1, "?"}, AgeCase{1, "", "", -1, "?"},
                      AgeCase{1, "sometime", "", -1, "?"},
                      AgeCase{2, "15-06-1900", "14-06-1955", 54, "54"},
                      AgeCase{5, "06-15-1900", "06-15-1955", 55, "55"},
                      AgeCase{0, "15 Jun 1900", "14 Jun 1955", -1, "?"}));

// A one-digit day at the start of a date counts: each of these would be a year more if
// the day were lost (the third is born the day after today's date, 5 Mar).
INSTANTIATE_TEST_SUITE_P(OneDigitDay, Ages,
                         ::testing::Values(AgeCase{1, "5 Jun 1900", "3 Jun 1955", 54, "54"},
                                           AgeCase{1, "Abt 5 Jun 1900", "Bef 3 Jun 1955", 54, "54"},
                                           AgeCase{1, "6 Mar 1950", "", -1, "45"},
                                           AgeCase{2, "5-06-1900", "3-06-1955", 54, "54"},
                                           AgeCase{3, "5/06/1900", "3/06/1955", 54, "54"},
                                           AgeCase{4, "5061900", "3061955", 54, "54"},
                                           AgeCase{5, "6-05-1900", "6-03-1955", 54, "54"},
                                           AgeCase{7, "6051900", "6031955", 54, "54"}));

// The key is year * 10000 + month * 100 + day, so a missing day leaves 00 at the end. Invalid or
// empty births and format 0 give 0, and a death date does not stand in for a missing birth.
TEST(BirthSortKey, IsTheSortValueOfAValidBirthDate) {
  EXPECT_EQ(birthSortKey(withDates("22 Mar 1955", ""), 1, kToday), 19550322);
  EXPECT_EQ(birthSortKey(withDates("Mar 1955", ""), 1, kToday), 19550300);
  EXPECT_EQ(birthSortKey(withDates("8 JUL 1678", ""), 1, kToday), 16780708);
  EXPECT_EQ(birthSortKey(withDates("22-03-1955", ""), 2, kToday), 19550322);
  EXPECT_EQ(birthSortKey(withDates("1997", ""), 1, kToday), 0);  // after today
  EXPECT_EQ(birthSortKey(withDates("22 Mar 1955", ""), 2, kToday), 0);
  EXPECT_EQ(birthSortKey(withDates("22 Mar 1955", ""), 0, kToday), 0);
  EXPECT_EQ(birthSortKey(withDates("", "1990"), 1, kToday), 0);
}

}  // namespace
}  // namespace kinvela
