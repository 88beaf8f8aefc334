/*
 * Tests the list from which the user picks a person: which persons it takes, how its rows are
 * ordered and worded, and where typed text leads. The main fixture holds eight slots, one of them
 * deleted, and builds a list by choosing a mode and then calling rebuild, which fills the rows.
 * Parameterised tests run this same data through modes, filters and typed keys, so the row numbers
 * they expect depend on it. The last tests cover equal names, the preselected row, later changes
 * to the data and the starting sort order.
 */
#include "core/editing/PersonPickList.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/database/PersonList.h"
#include "core/shell/Profile.h"

namespace kinvela {
namespace {

using enum ListMode;

constexpr Today kToday{1996, 3, 5};

struct PersonData {
  std::string name;
  std::string birth = "";
  std::string death = "";
  std::string reference = "";
};

// The persons in number order; an entry without data becomes a deleted slot.
PersonList makePersons(const std::vector<std::optional<PersonData>>& data) {
  PersonList persons;
  for (const auto& d : data) {
    Person& person = *persons.addPerson();
    if (!d) {
      // The slot remains and gets number 0, so the entries after it keep the numbers their
      // positions give them.
      person = Person(0);
      continue;
    }
    person.setTextSlot(Person::kNameSlot, d->name);
    person.setTextSlot(Person::kReferenceSlot, d->reference);
    person.event(Person::kBirth)->setDate(d->birth);
    person.event(Person::kDeath)->setDate(d->death);
  }
  return persons;
}

std::vector<std::string> rowTexts(const PersonPickList& list) {
  std::vector<std::string> texts;
  for (int row = 0; row < list.rowCount(); ++row) texts.push_back(list.rowText(row));
  return texts;
}

std::vector<int> rowNumbers(const PersonPickList& list) {
  std::vector<int> numbers;
  // personAt is taken to give a person for each row, so the filters have already left out the
  // deleted slot.
  for (int row = 0; row < list.rowCount(); ++row) numbers.push_back(list.personAt(row)->number());
  return numbers;
}

// Names of every kind the order has to place: a first letter in lower case, one above
// 127, a person without a name, a deleted slot, a three-digit year.
class PickListOfSeveralPersons : public testing::Test {
 protected:
  PickListOfSeveralPersons() {
    profile.showIdInLists = true;
    profile.dateFormat = 1;
  }

  PersonPickList list(ListMode mode, PickFilter filter = PickFilter::inUse) {
    PersonPickList made(persons, profile, kToday, filter);
    made.setListMode(mode);
    // The rows belong to the mode that is set when rebuild runs, so the mode comes first.
    made.rebuild(0);
    return made;
  }

  // The position gives the number: Hans is 1, the deleted slot 5, the person without a name 6 and
  // Gorm 8. Changing the order or adding an entry changes the rows expected by the tables below.
  PersonList persons = makePersons({
      PersonData{"Hans Peter Jensen", "12 Mar 1850", "1911", "J-2"},
      PersonData{"\xD8jvind Kj\xE6r", "1901", "", "K-1"},
      PersonData{"ane Berg"},
      PersonData{"Zacharias Lund", "15 May 1820", "", "L-1"},
      std::nullopt,
      PersonData{"", "1880"},
      PersonData{"Ole Hansen", "Abt 1850", "", "a-9"},
      PersonData{"Gorm", "955"},
  });
  Profile profile;
};

struct OrderCase {
  std::string name;
  ListMode mode;
  std::vector<std::string> rows;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class PickListOrder : public PickListOfSeveralPersons,
                      public testing::WithParamInterface<OrderCase> {};

TEST_P(PickListOrder, ShowsTheRowsOfItsModeInListOrder) {
  EXPECT_EQ(rowTexts(list(GetParam().mode)), GetParam().rows);
}

// Seven rows appear for eight slots, as number 5 is deleted. In the birth date mode the rows show
// names but are sorted by hidden keys: ane has "0", Zacharias 18200515, Ole 18500000 because only
// the year is known, Hans 18500312. Gorm's 9550000 is compared as text, and its 9 comes after
// every 1. In the reference mode persons without a reference start with a space and so come first.
INSTANTIATE_TEST_SUITE_P(
    Modes, PickListOrder,
    testing::Values(
        OrderCase{"FirstName",
                  firstName,
                  {" (6)   1880-?", "ane Berg (3)   ", "Gorm (8)   955-?",
                   "Hans Peter Jensen (1)   1850-1911", "Ole Hansen (7)   1850-?",
                   "Zacharias Lund (4)   1820-?", "\xD8jvind Kj\xE6r (2)   1901-?"}},
        OrderCase{"LastName",
                  lastName,
                  {" (6)   1880-?", "Berg, ane (3)   ", "Gorm (8)   955-?",
                   "Hansen, Ole (7)   1850-?", "Jensen, Hans Peter (1)   1850-1911",
                   "Kj\xE6r, \xD8jvind (2)   1901-?", "Lund, Zacharias (4)   1820-?"}},
        OrderCase{"Reference",
                  reference,
                  {" (3)   ", " (6)   1880-?", " (8)   955-?", "a-9 (7)   1850-?",
                   "J-2 (1)   1850-1911", "K-1 (2)   1901-?", "L-1 (4)   1820-?"}},
        // By the sort keys as text: "0" first, the three-digit year's short key last.
        OrderCase{"BirthDateShowsNames",
                  birthDate,
                  {"ane Berg", "Zacharias Lund", "Ole Hansen", "Hans Peter Jensen", "",
                   "\xD8jvind Kj\xE6r", "Gorm"}},
        OrderCase{"IdNumber",
                  idNumber,
                  {"00001 Hans Peter Jensen  1850-1911", "00002 \xD8jvind Kj\xE6r  1901-?",
                   "00003 ane Berg  ", "00004 Zacharias Lund  1820-?", "00006   1880-?",
                   "00007 Ole Hansen  1850-?", "00008 Gorm  955-?"}},
        OrderCase{"GenerationRowsShowNothing", generation, {"", "", "", "", "", "", ""}}),
    [](const auto& info) { return info.param.name; });

struct FilterCase {
  std::string name;
  PickFilter filter;
  std::vector<int> numbers;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class PickListFilter : public PickListOfSeveralPersons,
                       public testing::WithParamInterface<FilterCase> {};

TEST_P(PickListFilter, TakesThePersonsInUseThatItsFilterAllows) {
  // Number 5 is marked although it is deleted, to show that the mark alone does not bring a slot
  // into the list. Number 6 has no name and is taken all the same by the included filter.
  for (int n : {2, 5, 6}) persons.personByNumber(n)->includedMark = true;
  EXPECT_EQ(rowNumbers(list(idNumber, GetParam().filter)), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, PickListFilter,
    testing::Values(FilterCase{"NamedLeavesOutEmptyNames", PickFilter::named, {1, 2, 3, 4, 7, 8}},
                    FilterCase{"InUseTakesEmptyNames", PickFilter::inUse, {1, 2, 3, 4, 6, 7, 8}},
                    FilterCase{"IncludedTakesTheMarkedInUse", PickFilter::included, {2, 6}}),
    [](const auto& info) { return info.param.name; });

struct TypedCase {
  std::string name;
  ListMode mode;
  std::string typed;
  std::optional<int> row;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class PickListSearch : public PickListOfSeveralPersons,
                       public testing::WithParamInterface<TypedCase> {};

TEST_P(PickListSearch, TypedTextLeadsToItsRow) {
  EXPECT_EQ(list(GetParam().mode).findByTypedText(GetParam().typed), GetParam().row);
}

// A whole number is taken as a person number: "7" in first-name order finds Ole Hansen in row 4.
// If that person is not in the list, the first row is chosen, and so it is for empty text. Other
// text goes to the first row not less than it, so "Jz" passes Jensen and lands on Kj\xE6r in row
// 5, and "Z", which follows every last name, selects nothing. "00007 o" is text too, and finds its
// row through the padded number.
INSTANTIATE_TEST_SUITE_P(
    Typing, PickListSearch,
    testing::Values(TypedCase{"NamePrefixInLastNameOrder", lastName, "jen", 4},
                    TypedCase{"TextBetweenRowsLandsOnTheNextRow", lastName, "Jz", 5},
                    TypedCase{"TextAfterEveryRowSelectsNothing", lastName, "Z", std::nullopt},
                    TypedCase{"AccentedLetterAfterZ", firstName, "\xD8", 6},
                    TypedCase{"NumberJumpsToThatPerson", firstName, "7", 4},
                    TypedCase{"NumberInIdOrder", idNumber, "4", 3},
                    TypedCase{"NumberInBirthDateOrder", birthDate, "1", 3},
                    TypedCase{"NumberOfAPersonWithoutName", reference, "6", 1},
                    TypedCase{"NumberOfADeletedSlotGoesToTheFirstRow", lastName, "5", 0},
                    TypedCase{"NumberOfNoPersonGoesToTheFirstRow", lastName, "99", 0},
                    TypedCase{"NegativeNumberGoesToTheFirstRow", idNumber, "-2", 0},
                    TypedCase{"NothingTypedGoesToTheFirstRow", idNumber, "", 0},
                    TypedCase{"DigitsFollowedByLettersAreText", idNumber, "00007 o", 5}),
    [](const auto& info) { return info.param.name; });

TEST(PersonPickList, EqualNamesShowTheHigherNumberFirst) {
  const PersonList persons =
      makePersons({PersonData{"Bo"}, PersonData{"Hans Jensen"}, PersonData{"Hans Jensen"},
                   PersonData{"Ane"}, PersonData{"Hans Jensen"}});
  Profile profile;
  profile.showIdInLists = false;
  PersonPickList list(persons, profile, kToday, PickFilter::inUse);
  // A profile left at its defaults starts the list in first-name order.
  ASSERT_EQ(list.listMode(), firstName);
  list.rebuild(0);
  // Ane and Bo come first, then the three equal names with the highest number in front: 5, 3, 2.
  // The number is not shown in the rows, so the texts really are equal.
  EXPECT_EQ(rowNumbers(list), (std::vector<int>{4, 1, 5, 3, 2}));
  EXPECT_EQ(list.rowText(1), "Bo  ");
}

TEST_F(PickListOfSeveralPersons, RebuildPreselectsTheLastPickedRowWhenItExists) {
  PersonPickList picks(persons, profile, kToday, PickFilter::inUse);
  // A new list has no rows until rebuild is called.
  EXPECT_EQ(picks.rowCount(), 0);
  // The seven rows are numbered 0 to 6, so 6 is the last one that can be preselected. 7 and -1 lie
  // outside and give no row, and in an empty list even 0 does.
  EXPECT_EQ(picks.rebuild(6), 6);
  EXPECT_EQ(picks.rebuild(7), std::nullopt);
  EXPECT_EQ(picks.rebuild(-1), std::nullopt);
  const PersonList none;
  EXPECT_EQ(PersonPickList(none, profile, kToday, PickFilter::inUse).rebuild(0), std::nullopt);
}

TEST_F(PickListOfSeveralPersons, RebuildShowsThePersonsAsTheyAreNow) {
  PersonPickList picks = list(firstName);
  // The list was already built when a name, the number of persons and a profile setting change.
  // The next rebuild must show all three, so the list has to look at the fixture's own persons and
  // profile again and not at earlier copies.
  persons.personByNumber(8)->setTextSlot(Person::kNameSlot, "Aage");
  persons.addPerson()->setTextSlot(Person::kNameSlot, "Bent");
  profile.showIdInLists = false;
  picks.rebuild(0);
  EXPECT_EQ(rowTexts(picks).size(), 8u);
  // Row 0 is still the person without a name. Aage follows, then ane Berg, whose small letter does
  // not matter, then Bent in row 3.
  EXPECT_EQ(picks.rowText(1), "Aage  955-?");
  EXPECT_EQ(picks.rowText(3), "Bent  ");
}

TEST_F(PickListOfSeveralPersons, ASortChosenInOneListDoesNotCarryIntoTheNext) {
  // The profile gives a new list its first mode. setListMode changes only the list it is called
  // on, so the second list starts by last name again and the profile keeps its value.
  profile.listSortOrder = static_cast<std::int16_t>(lastName);
  PersonPickList first(persons, profile, kToday, PickFilter::inUse);
  first.setListMode(reference);
  first.rebuild(0);
  EXPECT_EQ(first.rowText(0), " (3)   ");

  PersonPickList next(persons, profile, kToday, PickFilter::inUse);
  next.rebuild(0);
  EXPECT_EQ(next.listMode(), lastName);
  EXPECT_EQ(next.rowText(1), "Berg, ane (3)   ");
  EXPECT_EQ(profile.listSortOrder, static_cast<std::int16_t>(lastName));
}

}  // namespace
}  // namespace kinvela
