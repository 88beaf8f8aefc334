/*
 * Drives a run that rewrites the dates of a database from one format into another and halts at
 * each date it cannot read. start() goes on to the first such date or to the end; while the state
 * is waiting, stop() describes the date, and accept() keeps it or fixed() replaces its text and
 * parses it again, after which the run moves on. Persons are handled before families, both in list
 * order. The tests build small databases, answer the stops and then compare the stored texts.
 */
#include "core/dates/DateConversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kinvela {
namespace {

using State = DateConversion::State;
using Owner = ConversionStop::Owner;

// Fixed because the parser rejects years after the current one; with the real date the results
// would depend on the clock.
constexpr Today kToday{1996, 3, 5};

// The first text goes to field 31, the date of event 1, and a fourth to field 34, the date of
// event 4; a shorter list leaves the later dates unset. The reference leads into the database's
// own list, and the tests go on using it after adding more persons.
Person& addPerson(Database& db, std::vector<std::string> dates = {}) {
  Person& person = *db.persons.addPerson();
  for (int k = 1; k <= static_cast<int>(dates.size()); ++k) person.setField(30 + k, dates[k - 1]);
  return person;
}

// Field 30 is the marriage date and field 35 the divorce date. A stop numbers them differently: a
// bad divorce date is reported as field 2.
Family& addFamily(Database& db, const std::string& marriage, const std::string& divorce) {
  Family& family = *db.families.addFamily();
  family.setField(30, marriage);
  family.setField(35, divorce);
  return family;
}

// Hands back the same reference, so it can be wrapped around addPerson in one expression.
Person& named(Person& person, const std::string& name) {
  person.setTextSlot(Person::kNameSlot, name);
  return person;
}

// A copy of what one stop reported, kept so that the whole list can be compared after the run has
// moved on.
struct Stop {
  Owner owner;
  // Counted from 0 in the person or family list, while the text in whose counts from 1: position 2
  // is "person 3".
  int position;
  int field;
  std::string text;
  std::string whose;
  // Lets EXPECT_EQ compare whole vectors of stops, member by member.
  bool operator==(const Stop&) const = default;
};

void PrintTo(const Stop& s, std::ostream* os) {
  *os << (s.owner == Owner::person ? "person at " : "family at ") << s.position << " field "
      << s.field << " \"" << s.text << "\": " << s.whose;
}

// Accepts every stop and lists them, as kinvtool does.
std::vector<Stop> acceptAll(DateConversion& conversion) {
  std::vector<Stop> stops;
  for (State state = conversion.start(); state == State::waiting; state = conversion.accept()) {
    // A reference into the conversion, so its values are copied into the list before accept()
    // moves on to another date.
    const auto& s = conversion.stop();
    stops.push_back({s.owner, s.position, s.field, s.text, whoseDate(s)});
    // Ends the loop after 101 stops, so that a run which stays waiting fails its comparison
    // instead of hanging the test.
    if (stops.size() > 100) break;
  }
  return stops;
}

// The before text is put into all six dates, and each must then read as after. The name becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores.
struct ConversionCase {
  const char* name;
  DateFormat from;
  DateFormat to;
  const char* before;
  const char* after;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class DateConversionCases : public testing::TestWithParam<ConversionCase> {};

// Every one of the six dates of a person and a family is rewritten.
TEST_P(DateConversionCases, RewritesEveryDateOfPersonsAndFamilies) {
  const auto& c = GetParam();
  Database db;
  Person& person = addPerson(db, {c.before, c.before, c.before, c.before});
  Family& family = addFamily(db, c.before, c.before);

  DateConversion conversion(db, c.from, c.to, kToday);
  // The texts below make sense only after a complete run: a before text that is invalid in its
  // format would return waiting here, with later dates still unconverted.
  ASSERT_EQ(conversion.start(), State::done);

  for (int k = 1; k <= 4; ++k) EXPECT_EQ(person.event(k)->date(), c.after) << "event " << k;
  EXPECT_EQ(family.marriageDate(), c.after);
  EXPECT_EQ(family.divorceDate(), c.after);
}

// Going from format 1 to 5, a year alone gets zeros for the missing month and day: "1955" becomes
// "00-00-1955". From format 0 nothing is split or checked, so even "?" counts as valid and is
// kept, whatever the target format.
INSTANTIATE_TEST_SUITE_P(
    DateConversion, DateConversionCases,
    testing::Values(ConversionCase{"DashedToMonthName", 2, 1, "22-03-1955", "22 Mar 1955"},
                    ConversionCase{"EmptyStaysEmpty", 2, 1, "", ""},
                    ConversionCase{"QualifierAndMonth", 2, 1, "Abt 03-1955", "Abt Mar 1955"},
                    ConversionCase{"YearToMonthFirst", 1, 5, "1955", "00-00-1955"},
                    ConversionCase{"OneDigitDayKeepsItsDay", 1, 2, "8 JUL 1678", "08-07-1678"},
                    ConversionCase{"MonthNameToSlashes", 1, 3, "bef 22 mar 1955", "Bef 22/03/1955"},
                    ConversionCase{"DayFirstToMonthFirst", 4, 7, "22031955", "03221955"},
                    ConversionCase{"FreeFormatKeepsText", 0, 1, "22-03-1955", "22-03-1955"},
                    ConversionCase{"FreeFormatKeepsNonsense", 0, 2, "?", "?"}),
    [](const auto& info) { return std::string(info.param.name); });

// Format 2 wants dashes, so "31.12.1950" is a stop although it looks like a date. The wife's
// "05-1960" is a valid month and year, which is why the stops pass from position 0 straight to
// position 2.
TEST(DateConversion, StopsAtEveryInvalidDateInOrderAndAcceptKeepsIt) {
  Database db;
  Person& first = named(addPerson(db, {"?", "22-03-1955", "soon", ""}), "Hans Jensen");
  Person& wife = named(addPerson(db, {"", "", "", "05-1960"}), "Maren Olsen");
  Person& third = named(addPerson(db, {"", "", "", "31.12.1950"}), "Ole Hansen");
  Family& family = addFamily(db, "01-06-1975", "divorced");
  ASSERT_TRUE(family.setHusband(first));
  ASSERT_TRUE(family.setWife(wife));
  Family& second = addFamily(db, "22-03-1955", "");

  DateConversion conversion(db, 2, 1, kToday);
  const std::vector<Stop> expected = {
      {Owner::person, 0, 1, "?", "Birth of person 1, Hans Jensen"},
      {Owner::person, 0, 3, "soon", "Death of person 1, Hans Jensen"},
      {Owner::person, 2, 4, "31.12.1950", "Burial of person 3, Ole Hansen"},
      {Owner::family, 0, 2, "divorced", "Divorce of family 1, Hans Jensen and Maren Olsen"},
  };
  EXPECT_EQ(acceptAll(conversion), expected);
  EXPECT_EQ(conversion.state(), State::done);

  // Accepted dates stay as they were; the dates after each stop were converted.
  EXPECT_EQ(first.event(1)->date(), "?");
  EXPECT_EQ(first.event(2)->date(), "22 Mar 1955");
  EXPECT_EQ(first.event(3)->date(), "soon");
  EXPECT_EQ(wife.event(4)->date(), "May 1960");
  EXPECT_EQ(third.event(4)->date(), "31.12.1950");
  EXPECT_EQ(db.families.at(0)->marriageDate(), "01 Jun 1975");
  EXPECT_EQ(db.families.at(0)->divorceDate(), "divorced");
  EXPECT_EQ(second.marriageDate(), "22 Mar 1955");
}

// The new text is stored before it is parsed, so a bad one replaces the old date too. It is read
// in the input format: "22-03-1955" is typed and "22 Mar 1955" ends up stored. A result of waiting
// can mean the same date again or the next bad one, so the test looks at stop() to tell which.
TEST(DateConversion, FixedStoresTheTextAndParsesTheSameDateAgain) {
  Database db;
  Person& person = addPerson(db, {"?", "abc"});
  Family& family = addFamily(db, "", "x");
  DateConversion conversion(db, 2, 1, kToday);

  ASSERT_EQ(conversion.start(), State::waiting);
  // Still not a date: the run stops at the same date, now with the new text.
  ASSERT_EQ(conversion.fixed("22.03.1955"), State::waiting);
  EXPECT_EQ(conversion.stop().field, 1);
  EXPECT_EQ(conversion.stop().text, "22.03.1955");
  EXPECT_EQ(person.event(1)->date(), "22.03.1955");

  ASSERT_EQ(conversion.fixed("22-03-1955"), State::waiting);
  EXPECT_EQ(person.event(1)->date(), "22 Mar 1955");
  EXPECT_EQ(conversion.stop().field, 2);

  // A text longer than a date's field is cut to its 15 characters before it is parsed.
  ASSERT_EQ(conversion.fixed("abt 22-03-1955xxxx"), State::waiting);
  // Qualifier and date take 14 characters, so one of the four x survives the cut and keeps the
  // text invalid.
  EXPECT_EQ(conversion.stop().text, "abt 22-03-1955x");

  ASSERT_EQ(conversion.fixed("Abt 03-1955"), State::waiting);
  EXPECT_EQ(person.event(2)->date(), "Abt Mar 1955");
  EXPECT_EQ(conversion.stop().owner, Owner::family);
  EXPECT_EQ(conversion.stop().field, 2);

  // A lone year is written alike in formats 2 and 1. This was the last bad date, so the run
  // finishes.
  EXPECT_EQ(conversion.fixed("1980"), State::done);
  EXPECT_EQ(family.divorceDate(), "1980");
}

// A person by number and name, a family by number and its spouses' names, each with the
// event whose date stopped the run.
TEST(DateConversion, TellsWhoseDateItStoppedAt) {
  Database db;
  Person& husband = named(addPerson(db, {"", "x"}), "Hans Jensen");
  Person& wife = named(addPerson(db), "Maren Olsen");
  // Takes up position 2 without holding a person, so the next one added is reported as person 4.
  ASSERT_TRUE(db.persons.appendAbsent());
  addPerson(db, {"", "", "", "later"});  // no name
  Family& both = addFamily(db, "once", "");
  ASSERT_TRUE(both.setHusband(husband));
  ASSERT_TRUE(both.setWife(wife));
  Family& wifeOnly = addFamily(db, "", "x");
  ASSERT_TRUE(wifeOnly.setWife(wife));
  // With neither spouse set, the description ends after the family's number.
  addFamily(db, "?", "");
  Family& husbandOnly = addFamily(db, "", "x");
  ASSERT_TRUE(husbandOnly.setHusband(husband));

  DateConversion conversion(db, 2, 1, kToday);
  const std::vector<Stop> stops = acceptAll(conversion);
  std::vector<std::string> whose;
  for (const Stop& stop : stops) whose.push_back(stop.whose);
  EXPECT_EQ(whose, (std::vector<std::string>{
                       "Christening of person 1, Hans Jensen",
                       "Burial of person 4",
                       "Marriage of family 1, Hans Jensen and Maren Olsen",
                       "Divorce of family 2, Maren Olsen",
                       "Marriage of family 3",
                       "Divorce of family 4, Hans Jensen",
                   }));
}

TEST(DateConversion, AStopOfADeletedSpousesFamilyNamesTheOtherSpouse) {
  Database db;
  Person& husband = named(addPerson(db), "Hans Jensen");
  Person& wife = named(addPerson(db), "Maren Olsen");
  Family& family = addFamily(db, "?", "");
  ASSERT_TRUE(family.setHusband(husband));
  ASSERT_TRUE(family.setWife(wife));
  // Writes through the reference into the list entry itself, so the wife set above is now an empty
  // person. Her name and the "and" before it must both drop out of the description.
  wife = Person(0);  // deleted in place, as the lists keep it

  DateConversion conversion(db, 2, 1, kToday);
  ASSERT_EQ(conversion.start(), State::waiting);
  EXPECT_EQ(whoseDate(conversion.stop()), "Marriage of family 1, Hans Jensen");
}

// With no families to go on to, accepting the last person's date has to end the run rather than
// leave it waiting.
TEST(DateConversion, EndsAfterTheLastPersonWithoutFamilies) {
  Database db;
  addPerson(db, {"22-03-1955"});
  Person& last = addPerson(db, {"", "", "", "x"});
  DateConversion conversion(db, 2, 1, kToday);

  ASSERT_EQ(conversion.start(), State::waiting);
  EXPECT_EQ(conversion.stop().position, 1);
  EXPECT_EQ(conversion.stop().field, 4);
  EXPECT_EQ(conversion.accept(), State::done);
  EXPECT_EQ(last.event(4)->date(), "x");
}

// start() gives up before it reaches the families: the readable marriage date is not converted,
// and the "?" does not cause a stop.
TEST(DateConversion, EmptyPersonListConvertsNothingButMarksTheDatabaseChanged) {
  Database db;
  Family& family = addFamily(db, "22-03-1955", "?");
  DateConversion conversion(db, 2, 1, kToday);

  EXPECT_EQ(conversion.start(), State::noPersons);
  EXPECT_TRUE(db.databaseChanged);
  EXPECT_EQ(family.marriageDate(), "22-03-1955");
}

// Skipped entries still count in the position: the family after the absent one is reported at
// position 1, not 0.
TEST(DateConversion, SkipsAbsentAndEmptyEntries) {
  Database db;
  ASSERT_TRUE(db.persons.appendAbsent());
  ASSERT_TRUE(db.persons.append(Person(0)));
  Person& person = addPerson(db, {"22-03-1955"});
  ASSERT_TRUE(db.families.appendAbsent());
  Family& family = addFamily(db, "bad", "");

  DateConversion conversion(db, 2, 1, kToday);
  ASSERT_EQ(conversion.start(), State::waiting);
  EXPECT_EQ(person.event(1)->date(), "22 Mar 1955");
  EXPECT_EQ(conversion.stop().owner, Owner::family);
  EXPECT_EQ(conversion.stop().position, 1);
  EXPECT_EQ(conversion.accept(), State::done);
  EXPECT_EQ(family.marriageDate(), "bad");
}

// Outside a stop both calls just return the current state. Before start() they must not mark the
// database as changed either.
TEST(DateConversion, AcceptAndFixedChangeNothingUnlessWaiting) {
  Database db;
  Person& person = addPerson(db, {"22-03-1955"});
  DateConversion conversion(db, 2, 1, kToday);

  EXPECT_EQ(conversion.accept(), State::notStarted);
  EXPECT_EQ(conversion.fixed("1900"), State::notStarted);
  EXPECT_FALSE(db.databaseChanged);
  EXPECT_EQ(person.event(1)->date(), "22-03-1955");

  ASSERT_EQ(conversion.start(), State::done);
  // After the end there is no current date, so the text must not land in the one converted last.
  EXPECT_EQ(conversion.fixed("1900"), State::done);
  EXPECT_EQ(person.event(1)->date(), "22 Mar 1955");
}

}  // namespace
}  // namespace kinvela
