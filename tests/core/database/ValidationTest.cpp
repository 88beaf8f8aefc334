/*
 * Tests the search for doubtful data in persons and families, and the text and value shown for a
 * finding. Builder makes a small database with chosen dates, sexes and links; validationFindings
 * then returns a record number, a person or family flag and a code for each problem. The tables
 * compare these codes in order, and several tests also compare the total, so that a finding on
 * another record cannot slip by. Codes have separate meanings for persons and families: 5 is a
 * wrong order of life events for one and a divorce before the marriage for the other.
 */
#include "core/database/Validation.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core/text/StringTable.h"

namespace kinvela {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// which searches the namespace of ValidationFinding itself.
void PrintTo(const ValidationFinding& f, std::ostream* os) {
  *os << (f.isPerson ? "person " : "family ") << f.number << " code " << f.code;
}

namespace {

// A fixed date keeps the results independent of the clock; a birth in 1997 is in the future and
// does not parse.
constexpr Today kToday{1996, 3, 5};
constexpr DateFormat kDayMonthYear = 1;

using Codes = std::vector<std::uint16_t>;
using Dates = std::array<const char*, 4>;  // birth, christening, death, burial
constexpr Dates kNoDates = {"", "", "", ""};

// A database built link by link, so that children and marriages stay in the order given.
struct Builder {
  Database database;

  std::int16_t person(Dates dates = kNoDates, bool male = true) {
    Person& p = *database.persons.addPerson();
    // Events are numbered from 1 and the array from 0, so birth is event 1 and dates[0].
    for (int k = 1; k <= Person::kEventCount; ++k) p.event(k)->setDate(dates[k - 1]);
    p.setMale(male);
    return p.number();
  }

  std::int16_t family(std::int16_t husband, std::int16_t wife, const char* marriage,
                      const char* divorce = "", std::initializer_list<std::int16_t> children = {}) {
    Family& f = *database.families.addFamily();
    f.setField(1, husband);
    f.setField(2, wife);
    f.setMarriageDate(marriage);
    f.setDivorceDate(divorce);
    for (std::int16_t child : children) f.setField(5, child);
    // The marriage is entered with each spouse too, since the order of marriages is judged per
    // person. A spouse of 0 or a number not in the list gives no record and is passed over.
    for (std::int16_t spouse : {husband, wife}) {
      if (Person* p = database.persons.personByNumber(spouse)) p->addMarriage(f.number());
    }
    return f.number();
  }

  std::vector<ValidationFinding> findings(DateFormat format = kDayMonthYear) const {
    return validationFindings(database, format, kToday);
  }
};

// The codes found for one record.
Codes codesOf(const std::vector<ValidationFinding>& findings, int number, bool isPerson) {
  Codes codes;
  for (const ValidationFinding& f : findings) {
    if (f.number == number && f.isPerson == isPerson) codes.push_back(f.code);
  }
  return codes;
}

struct PersonCase {
  std::string name;
  Dates dates;
  Codes expected;
  DateFormat format = kDayMonthYear;
};

void PrintTo(const PersonCase& c, std::ostream* os) { *os << c.name; }

class PersonValidation : public testing::TestWithParam<PersonCase> {};

TEST_P(PersonValidation, FindsTheDoubtfulDatesOfOnePerson) {
  Builder b;
  b.person({"1800", "", "", ""});  // a sound neighbour before ...
  const std::int16_t n = b.person(GetParam().dates);
  b.person();  // ... and after
  const auto findings = b.findings(GetParam().format);
  EXPECT_EQ(codesOf(findings, n, true), GetParam().expected);
  // The neighbours have nothing wrong, so the total must equal this person's codes.
  EXPECT_EQ(findings.size(), GetParam().expected.size());
}

// A date is compared with the latest valid one before it, not just with its neighbour: for 1900,
// 1890, 1895 the death is later than the christening but earlier than the birth, which gives 5
// twice. A date that does not parse gets its own code and drops out of the order. An age of
// exactly 130 years passes, and 131 gives 6.
INSTANTIATE_TEST_SUITE_P(
    Dates, PersonValidation,
    testing::Values(
        PersonCase{"NoDates", {"", "", "", ""}, {}},
        PersonCase{"OnlyABurial", {"", "", "", "3 Jan 1900"}, {}},
        PersonCase{"InOrder", {"1850", "2 Feb 1850", "1911", "1911"}, {}},
        PersonCase{"ChristeningAndDeathBeforeBirth", {"1850", "1849", "3 Mar 1845", ""}, {5, 5}},
        PersonCase{"BurialBeforeDeathAfterAnUndatedDeath", {"1850", "", "", "1849"}, {5}},
        PersonCase{"BurialBeforeALaterDeath", {"1850", "", "1900", "1899"}, {5}},
        PersonCase{
            "EarlierEventsCountEvenWhenTheNextIsEarlier", {"1900", "1890", "1895", ""}, {5, 5}},
        PersonCase{"BirthAfterThisYearDoesNotParse", {"1997", "", "", ""}, {1}},
        PersonCase{"EachBadDateHasItsCode",
                   {"32 Jan 1850", "Feb 1850x", "13 13 1900", "xyz"},
                   {1, 2, 3, 4}},
        PersonCase{"ABadBirthDoesNotOrderTheOthers", {"32 Apr 1850", "1840", "1830", ""}, {1, 5}},
        PersonCase{"OlderThan130", {"1 Jan 1700", "", "2 Jan 1831", ""}, {6}},
        PersonCase{"Exactly130", {"2 Jan 1700", "", "2 Jan 1830", ""}, {}},
        PersonCase{"SoundDatesInTheDanishFormat", {"22-03-1850", "", "31-12-1851", ""}, {}, 2},
        PersonCase{"BadDateInTheDanishFormat", {"22 Mar 1850", "", "", ""}, {1}, 2},
        PersonCase{"FreeFormatFindsNothing", {"32 Jan 1850", "1840", "xyz", "1997"}, {}, 0}),
    [](const auto& info) { return info.param.name; });

struct MarriageCase {
  std::string name;
  std::vector<const char*> marriages;
  Codes expected;
};

void PrintTo(const MarriageCase& c, std::ostream* os) { *os << c.name; }

class MarriageOrder : public testing::TestWithParam<MarriageCase> {};

TEST_P(MarriageOrder, EqualDatesAreOutOfOrder) {
  Builder b;
  const std::int16_t husband = b.person();
  // Each marriage gets a new wife with one marriage, so the order of dates can matter for the
  // husband alone.
  for (const char* date : GetParam().marriages) b.family(husband, b.person(kNoDates, false), date);
  EXPECT_EQ(codesOf(b.findings(), husband, true), GetParam().expected);
}

// Marriage dates must strictly increase, and again the latest so far counts: after 1890, both 1870
// and 1880 are too early and give 7 twice. Undated marriages are left out of the comparison.
INSTANTIATE_TEST_SUITE_P(
    Marriages, MarriageOrder,
    testing::Values(MarriageCase{"InOrder", {"1870", "1 Jan 1880", "1890"}, {}},
                    MarriageCase{"OnTheSameDate", {"3 May 1870", "3 May 1870"}, {7}},
                    MarriageCase{"SecondBeforeFirst", {"1880", "1870"}, {7}},
                    MarriageCase{"EachLaterOneBeforeTheLatest", {"1890", "1870", "1880"}, {7, 7}},
                    MarriageCase{"UndatedPass", {"1880", "", "1890", ""}, {}},
                    MarriageCase{"AnUndatedFirstOrdersNothing", {"", "1870"}, {}}),
    [](const auto& info) { return info.param.name; });

struct FamilyCase {
  std::string name;
  bool husbandMale;
  bool wifeMale;
  const char* marriage;
  const char* divorce;
  std::vector<const char*> childBirths;
  Codes expected;
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

class FamilyValidation : public testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyValidation, FindsTheDoubtfulDataOfOneFamily) {
  const FamilyCase& c = GetParam();
  Builder b;
  const std::int16_t husband = b.person(kNoDates, c.husbandMale);
  const std::int16_t wife = b.person(kNoDates, c.wifeMale);
  const std::int16_t family = b.family(husband, wife, c.marriage, c.divorce);
  for (const char* birth : c.childBirths) {
    // The children are created after the family and added in the order of the case, which is the
    // order their births are checked in.
    b.database.families.familyByNumber(family)->setField(5, b.person({birth, "", "", ""}));
  }
  const auto findings = b.findings();
  EXPECT_EQ(codesOf(findings, family, false), c.expected);
  EXPECT_EQ(findings.size(), c.expected.size());
}

// Unlike marriages, equal dates are accepted here: twins may share a birthday, and a divorce may
// fall on the wedding day. An undated child does not restart the order, so 1875, undated, 1871
// still gives one 6.
INSTANTIATE_TEST_SUITE_P(
    Families, FamilyValidation,
    testing::Values(
        FamilyCase{"Sound", true, false, "1870", "1880", {"1871", "", "1875"}, {}},
        FamilyCase{"HusbandNotMale", false, false, "", "", {}, {1}},
        FamilyCase{"WifeNotFemale", true, true, "", "", {}, {2}},
        FamilyCase{"BothSpousesOfTheWrongSex", false, true, "", "", {}, {1, 2}},
        FamilyCase{"BadMarriageAndDivorceDates", true, false, "1870x", "1880-", {}, {3, 4}},
        FamilyCase{"DivorcedBeforeMarried", true, false, "1880", "1879", {}, {5}},
        FamilyCase{"DivorcedOnTheWeddingDay", true, false, "2 Jun 1880", "2 Jun 1880", {}, {}},
        FamilyCase{"DivorceWithoutAMarriageDate", true, false, "", "1879", {}, {}},
        FamilyCase{
            "TwoChildrenBornOnOneDay", true, false, "", "", {"4 Jul 1871", "4 Jul 1871"}, {}},
        FamilyCase{
            "ChildrenOutOfOrder", true, false, "", "", {"1875", "1871", "1873", "1876"}, {6, 6}},
        FamilyCase{"AnUndatedChildOrdersNothing", true, false, "", "", {"1875", "", "1871"}, {6}}),
    [](const auto& info) { return info.param.name; });

TEST(ValidationFindings, SpouseChecksSkipMissingAndDeletedPersons) {
  // The first husband is created as not male and would give code 1 if the deleted record were
  // still checked.
  Builder b;
  const std::int16_t deleted = b.person(kNoDates, false);
  *b.database.persons.personByNumber(deleted) = Person(0);
  b.family(deleted, 0, "");
  b.family(0, 99, "");  // a wife that is not in the list
  EXPECT_EQ(b.findings(), std::vector<ValidationFinding>{});
}

TEST(ValidationFindings, ListsPersonsInOrderThenFamiliesAndSkipsEmptyEntries) {
  Builder b;
  const std::int16_t first = b.person({"1850", "1849", "", ""});
  const std::int16_t gone = b.person({"xyz", "", "", ""});
  *b.database.persons.personByNumber(gone) = Person(0);  // a deleted slot finds nothing
  // The death in 1700 gives no 5, because the birth date does not parse and so orders nothing.
  const std::int16_t wife = b.person({"32 Jan 1850", "", "1 Jan 1700", ""}, false);
  // Being not male and marrying twice on equal dates, this person causes code 7 for itself and
  // code 1 in both families.
  const std::int16_t husband = b.person(kNoDates, false);
  const std::int16_t family = b.family(husband, wife, "1880", "1870");
  b.family(husband, 0, "1880");
  const std::vector<ValidationFinding> expected = {{first, true, 5},   {wife, true, 1},
                                                   {husband, true, 7}, {family, false, 1},
                                                   {family, false, 5}, {family + 1, false, 1}};
  EXPECT_EQ(b.findings(), expected);
}

struct TextCase {
  std::string name;
  ValidationFinding finding;
  std::string text;
  std::string value;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class FindingText : public testing::TestWithParam<TextCase> {};

TEST_P(FindingText, ShowsTheTextAndTheDataConcerned) {
  Builder b;
  // The new database numbers its records from 1, so the cases can refer to persons 1 and 2 and
  // family 1 directly.
  b.person({"32 Jan 1850", "1849x", "1 Jan 1990", "Jan 1991x"});
  b.person({"1 Jan 1700", "", "1 Jan 1840", ""});
  b.family(1, 2, "1870x", "1880y");
  const ValidationFinding& f = GetParam().finding;
  EXPECT_EQ(text(findingTextId(f)), GetParam().text);
  // For a bad date the value is the text as entered; for the age it is computed, 1700 to 1840
  // giving 140 years.
  EXPECT_EQ(findingValue(f, b.database, kDayMonthYear, kToday), GetParam().value);
}

// Findings about an order or a sex have no single value to show, so theirs is empty. Person 9 does
// not exist: the text depends on the code alone and remains, while the value is empty.
INSTANTIATE_TEST_SUITE_P(
    Codes, FindingText,
    testing::Values(TextCase{"BirthDate", {1, true, 1}, "Error in date of birth :", "32 Jan 1850"},
                    TextCase{
                        "ChristeningDate", {1, true, 2}, "Error in date of christ. :", "1849x"},
                    TextCase{"BurialDate", {1, true, 4}, "Error in date of burial :", "Jan 1991x"},
                    TextCase{"Sequence",
                             {1, true, 5},
                             "Error in the sequence of birth, christening, death and burial",
                             ""},
                    TextCase{"Age", {2, true, 6}, "Very high age :", "140 years"},
                    TextCase{"Marriages", {2, true, 7}, "Error in the sequence of marriages", ""},
                    TextCase{"WifeMale", {1, false, 2}, "The wife is not female", ""},
                    TextCase{"MarriageDate", {1, false, 3}, "Error in date of marriage :", "1870x"},
                    TextCase{"DivorceDate", {1, false, 4}, "Error in date of divorce :", "1880y"},
                    TextCase{"Children", {1, false, 6}, "Error in the sequence of children", ""},
                    TextCase{"PersonGone", {9, true, 1}, "Error in date of birth :", ""}),
    [](const auto& info) { return info.param.name; });

// Person codes run from 1 to 7 and family codes from 1 to 6; the values just outside give text
// number 0.
TEST(ValidationFindings, OtherCodesHaveNoText) {
  for (const ValidationFinding& f : {ValidationFinding{1, true, 0}, ValidationFinding{1, true, 8},
                                     ValidationFinding{1, false, 7}}) {
    EXPECT_EQ(findingTextId(f), 0) << f.code;
  }
}

}  // namespace
}  // namespace kinvela
