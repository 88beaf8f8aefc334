/*
 * Checks the text that a person gets in a list, and the name turning behind the last-name order.
 * Each ListTextCase holds the person's data, the two profile settings that matter and the expected
 * row; the test body builds a fresh person and profile from it and calls listText once. A second,
 * smaller table drives lastWordFirst directly with names that are hard to split. Spaces are part
 * of the expected texts, trailing ones included.
 */
#include "core/editing/ListText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/database/Person.h"
#include "core/shell/Profile.h"

namespace kinvela {
namespace {

constexpr Today kToday{1996, 3, 5};

struct ListTextCase {
  std::string name;
  ListMode mode;
  bool showIdInLists;
  DateFormat dateFormat;
  std::int16_t number;
  std::string personName;
  std::string birth;
  std::string death;
  std::string expected;
  // These two stand last and have defaults, so that the cases of other modes can leave them out.
  std::string reference = "";
  std::int16_t generation = 0;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw content.
void PrintTo(const ListTextCase& c, std::ostream* os) { *os << c.name; }

class ListTextTest : public testing::TestWithParam<ListTextCase> {};

TEST_P(ListTextTest, BuildsTheRowTextOfItsMode) {
  const ListTextCase& c = GetParam();
  Person person(c.number);
  person.setTextSlot(Person::kNameSlot, c.personName);
  person.setTextSlot(Person::kReferenceSlot, c.reference);
  person.event(Person::kBirth)->setDate(c.birth);
  person.event(Person::kDeath)->setDate(c.death);
  person.setGeneration(c.generation);
  Profile profile;
  profile.showIdInLists = c.showIdInLists;
  profile.dateFormat = c.dateFormat;
  EXPECT_EQ(listText(c.mode, person, profile, kToday), c.expected);
}

using enum ListMode;

// A row is the name, the number in brackets if asked for, two spaces and the years. The number
// brings a space of its own, so three spaces stand before the years with it and two without it.
// One missing year becomes "?", while two missing years leave nothing after the spaces. The birth
// date mode gives a bare key: 12 Mar 1850 becomes 18500312, a year alone 18500000, and the
// impossible day 32 gives "0".
INSTANTIATE_TEST_SUITE_P(
    Modes, ListTextTest,
    testing::Values(
        ListTextCase{"FirstNameWithIdAndBirthYear", firstName, true, 1, 12, "Hans Jensen",
                     "12 Mar 1850", "", "Hans Jensen (12)   1850-?"},
        ListTextCase{"FirstNameWithoutIdOrYearsEndsInTwoSpaces", firstName, false, 1, 12,
                     "Hans Jensen", "", "", "Hans Jensen  "},
        ListTextCase{"OnlyTheDeathYear", firstName, false, 1, 3, "Ane", "", "1911", "Ane  ?-1911"},
        ListTextCase{"FreeFormatReadsNoYears", firstName, false, 0, 3, "Ane", "1850", "1911",
                     "Ane  "},
        ListTextCase{"LastNameFirst", lastName, false, 1, 5, "Hans Peter Jensen", "1850", "1911",
                     "Jensen, Hans Peter  1850-1911"},
        ListTextCase{"LastNameFirstWithId", lastName, true, 2, 5, "Hans Peter Jensen", "22-03-1850",
                     "", "Jensen, Hans Peter (5)   1850-?"},
        ListTextCase{"OneWordNameStaysInLastNameOrder", lastName, false, 1, 5, "Jensen", "", "",
                     "Jensen  "},
        ListTextCase{"Reference", reference, true, 1, 12, "Hans Jensen", "1850", "",
                     "R-7 (12)   1850-?", "R-7"},
        ListTextCase{"EmptyReference", reference, false, 1, 12, "Hans Jensen", "", "", "  "},
        ListTextCase{"IdNumberHasNoIdPart", idNumber, true, 7, 7, "Bo", "01011901", "",
                     "00007 Bo  1901-?"},
        ListTextCase{"IdNumberOfAnEmptyName", idNumber, false, 1, 42, "", "", "", "00042   "},
        ListTextCase{"BirthDateIsTheSortKeyAlone", birthDate, true, 1, 12, "Hans Jensen",
                     "12 Mar 1850", "1911", "18500312"},
        ListTextCase{"BirthDateOfAYearOnly", birthDate, true, 1, 12, "Hans Jensen", "Abt 1850", "",
                     "18500000"},
        ListTextCase{"NoValidBirthDateGivesZero", birthDate, true, 1, 12, "Hans Jensen",
                     "32 Mar 1850", "", "0"},
        ListTextCase{"GenerationRightAligned", generation, true, 1, 12, "Hans Jensen", "1850", "",
                     "  4", "", 4},
        ListTextCase{"NoModeGivesNothing", none, true, 1, 12, "Hans Jensen", "1850", "", ""},
        ListTextCase{"UnknownModeGivesNothing", static_cast<ListMode>(6), true, 1, 12,
                     "Hans Jensen", "1850", "", ""}),
    [](const auto& info) { return info.param.name; });

struct LastWordFirstCase {
  std::string name;
  std::string text;
  std::string expected;
};

void PrintTo(const LastWordFirstCase& c, std::ostream* os) { *os << c.name; }

class LastWordFirstTest : public testing::TestWithParam<LastWordFirstCase> {};

TEST_P(LastWordFirstTest, PutsTheLastWordFirst) {
  EXPECT_EQ(lastWordFirst(GetParam().text), GetParam().expected);
}

// The split takes away exactly one space, the one right before the last word: "Hans  Jensen" has
// two, so one stays behind "Hans". Trailing spaces do not start a new word and travel with
// "Jensen". With nothing but a space in front of the only word, the text comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Names, LastWordFirstTest,
    testing::Values(
        LastWordFirstCase{"ThreeWords", "Hans Peter Jensen", "Jensen, Hans Peter"},
        LastWordFirstCase{"OneWord", "Jensen", "Jensen"},
        LastWordFirstCase{"TwoSpacesKeepOneBeforeTheComma", "Hans  Jensen", "Jensen, Hans "},
        LastWordFirstCase{"TrailingSpacesStayWithTheLastWord", "Hans Jensen  ", "Jensen  , Hans"},
        LastWordFirstCase{"OnlySpaceInFront", " Jensen", " Jensen"},
        LastWordFirstCase{"OnlySpaces", "   ", "   "}, LastWordFirstCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela
