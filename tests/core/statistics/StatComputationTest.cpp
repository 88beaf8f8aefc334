// The five statistics counted over small databases: classes, selections, rounding, the
// life-line axis and list, and the outcomes that make the setup show a message.

#include "core/statistics/StatComputation.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "StatFixture.h"
#include "core/database/Family.h"

namespace kinvela::test {
namespace {

// A full date on 1 January, so two of them lie a whole number of years apart and ages come out
// exact.
std::string dateOfYear(int year) { return "1 Jan " + std::to_string(year); }

// Families of 0, 2, 10, 11 and 12 children and one slot left empty by a dissolved family.
class ChildrenPerMarriage : public StatFixture {
 protected:
  // Numbers run on through next: husband 1 has no children, husband 2 has 3 and 4, husband 5 has 6
  // to 15, and so on up to 40. Person 41 then forms a family alone and leaves it, which sets that
  // family's number to 0 while its slot stays in the table.
  void SetUp() override {
    std::int16_t next = 1;
    for (const int children : {0, 2, 10, 11, 12}) {
      const std::int16_t husband = next++;
      Family& family = *db.families.familyByNumber(couple(husband, 0));
      for (int c = 0; c < children; ++c) {
        ASSERT_TRUE(family.addChild(person(next++), db.persons, 1, kToday));
      }
    }
    person(next);
    const std::int16_t dissolved = couple(next, 0);
    ASSERT_TRUE(db.families.familyByNumber(dissolved)->removeMember(db.persons, next));
    ASSERT_EQ(db.families.familyByNumber(dissolved)->number(), 0);
  }
};

TEST_F(ChildrenPerMarriage, CountsEveryFamilySlotWhateverTheSelection) {
  // The selection is ignored: neither the person nor "descendants of" narrows the count.
  ASSERT_EQ(compute(kChildrenPerMarriage, kDescendantsOf, 2), StatOutcome::computed);
  EXPECT_EQ(result.basis, 6);
  // Index 0 is skipped because classes count from 1; the twelve left must match in order.
  const std::vector<std::string> labels(result.classLabel.begin() + 1, result.classLabel.end());
  EXPECT_EQ(labels, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                              "10", "11>"}));
  // 2 of 6 (no child, the empty slot), 1 of 6 each for 2 and 10, and 11 and 12 in "11>".
  EXPECT_EQ(percentOf("0"), 33);
  EXPECT_EQ(percentOf("2"), 17);
  EXPECT_EQ(percentOf("10"), 17);
  EXPECT_EQ(percentOf("11>"), 33);
  EXPECT_EQ(percentOf("1"), 0);
  EXPECT_EQ(result.title, "Children pr. marriage");
}

struct AgeCase {
  int age;  // -1: no death date
  // Empty when the age falls outside the classes; the computation must then report noData, as
  // nobody else in the test can be counted.
  std::optional<std::string> label;
};

void PrintTo(const AgeCase& c, std::ostream* os) {
  *os << "age " << c.age << " -> " << c.label.value_or("not counted");
}

// StatFixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AgeAtDeath : public StatFixture, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeAtDeath, FallsInItsClassOrIsNotCounted) {
  const AgeCase& c = GetParam();
  born(1, dateOfYear(1700), c.age < 0 ? "" : dateOfYear(1700 + c.age));
  born(2, "", dateOfYear(1800));  // no birth: never counted
  const StatOutcome outcome = compute(kAgeAtDeath);
  if (!c.label) {
    EXPECT_EQ(outcome, StatOutcome::noData);
    return;
  }
  ASSERT_EQ(outcome, StatOutcome::computed);
  // A basis of 1 shows that person 2, who has a death but no birth, was left out; otherwise the
  // class could not reach 100 % either.
  EXPECT_EQ(result.basis, 1);
  EXPECT_EQ(percentOf(*c.label), 100);
}

// Both sides of the class limits are tried. The first class holds eleven ages, 0 to 10; classes
// then span ten years up to 60 and five years up to 85. The last one is open in its label but
// stops at 200, so 201 is not counted.
INSTANTIATE_TEST_SUITE_P(Boundaries, AgeAtDeath,
                         ::testing::Values(AgeCase{0, "0-10"}, AgeCase{10, "0-10"},
                                           AgeCase{11, "11-20"}, AgeCase{60, "51-60"},
                                           AgeCase{61, "61-65"}, AgeCase{85, "81-85"},
                                           AgeCase{86, "86>"}, AgeCase{200, "86>"},
                                           AgeCase{201, std::nullopt},
                                           AgeCase{-1, std::nullopt}));

// One in three is 33.3 %, shown as 33 in each month. The sum stays 99, as no class is raised to
// make it 100.
TEST_F(StatFixture, EachPercentageIsRoundedOnItsOwn) {
  born(1, "5 Jan 1900");
  born(2, "5 Feb 1900");
  born(3, "5 Mar 1900");
  born(4, "1900");  // no month: outside the classes, not in the basis
  ASSERT_EQ(compute(kMonthOfBirth), StatOutcome::computed);
  EXPECT_EQ(result.basis, 3);
  EXPECT_EQ(percentOf("Jan"), 33);
  EXPECT_EQ(percentOf("Feb"), 33);
  EXPECT_EQ(percentOf("Mar"), 33);
  EXPECT_EQ(percentOf("Apr"), 0);
  EXPECT_EQ(percentOf("Dec"), 0);
}

// All four births are in January, so a count that read the birth date would put 100 % there
// instead of 0.
TEST_F(StatFixture, MonthOfDeathReadsTheDeathDate) {
  born(1, "5 Jan 1900", "7 Aug 1950");
  born(2, "5 Jan 1900", "7 Aug 1960");
  born(3, "5 Jan 1900", "7 Nov 1960");
  born(4, "5 Jan 1900", "7 Nov 1960");
  ASSERT_EQ(compute(kMonthOfDeath), StatOutcome::computed);
  EXPECT_EQ(percentOf("Aug"), 50);
  EXPECT_EQ(percentOf("Nov"), 50);
  EXPECT_EQ(percentOf("Jan"), 0);
  EXPECT_EQ(result.title, "Month of death for all persons");
}

// C (1) is the child of F (2) and M (3), who are both children of G (4); P (5) stands apart.
class Collapse : public StatFixture {
 protected:
  // The parents of person 1 are brother and sister, so two lines join 1 and 4. That gives the
  // collapsed pedigree in both directions, while person 5 shows whether anyone outside the
  // selection slips in.
  void SetUp() override {
    born(1, "1 Jan 1950");
    born(2, "1 Feb 1920");
    born(3, "1 Mar 1922").setMale(false);
    born(4, "1 Apr 1890");
    born(5, "1 May 1900");
    couple(4, 0, {2, 3});
    couple(2, 3, {1});
  }
};

TEST_F(Collapse, AnAncestorReachedTwiceIsCountedTwice) {
  ASSERT_EQ(compute(kMonthOfBirth, kAncestorsOf, 1), StatOutcome::computed);
  // The chosen person counts too: 1, 2, 3 and person 4 once through each parent make 5, so April
  // has 2 of 5 or 40 %.
  EXPECT_EQ(result.basis, 5);
  EXPECT_EQ(percentOf("Apr"), 40);
  EXPECT_EQ(percentOf("Jan"), 20);
  EXPECT_EQ(percentOf("May"), 0);
  EXPECT_EQ(result.title, "Month of birth for ancestors of P1");
}

TEST_F(Collapse, ADescendantReachedTwiceIsCountedTwice) {
  ASSERT_EQ(compute(kMonthOfBirth, kDescendantsOf, 4), StatOutcome::computed);
  // Downwards it is person 1 who is met twice: 4, 2, 3, 1, 1, which gives January 2 of 5.
  EXPECT_EQ(result.basis, 5);
  EXPECT_EQ(percentOf("Jan"), 40);
  EXPECT_EQ(percentOf("Apr"), 20);
  EXPECT_EQ(result.title, "Month of birth for descendants of P4");
}

TEST_F(Collapse, AncestorsWithoutAPersonComputeNothing) {
  ASSERT_EQ(compute(kMonthOfBirth), StatOutcome::computed);
  // A copy, since compute writes into the same result; the checks below show that noPerson returns
  // before the earlier statistic is touched.
  const StatResult before = result;
  EXPECT_EQ(compute(kAgeAtDeath, kAncestorsOf, 0), StatOutcome::noPerson);
  EXPECT_EQ(result.statKind, before.statKind);
  EXPECT_EQ(result.classCount, before.classCount);
}

TEST_F(Collapse, GreyIncludeRadiosKeepTheEarlierChoice) {
  ASSERT_EQ(compute(kMonthOfBirth, kDescendantsOf, 4), StatOutcome::computed);
  ASSERT_EQ(compute(kChildrenPerMarriage, 0), StatOutcome::computed);
  // The include of 0 in the second request does not overwrite the stored choice, so the selection
  // survives a statistic that ignores it.
  EXPECT_EQ(result.statInclude, kDescendantsOf);
}

TEST_F(StatFixture, NothingCountedIsNoData) {
  born(1, "1900");
  EXPECT_EQ(compute(kMonthOfBirth), StatOutcome::noData);
  // Unlike noPerson, noData does replace the result: basis and title already belong to the new
  // statistic.
  EXPECT_EQ(result.basis, 0);
  EXPECT_EQ(result.title, "Month of birth for all persons");
}

TEST_F(StatFixture, LifeLinesOf1812And1907RunFrom1800To1950InStepsOf15) {
  born(1, "3 Mar 1812", "");
  born(2, "", "9 Sep 1907");
  born(3, "", "");
  ASSERT_EQ(compute(kLifeLines), StatOutcome::computed);
  // The axis ends on multiples of 50: 1812 goes down to 1800 and 1907 up to 1950. The two years
  // come from different persons, one a birth and one a death, so both kinds must be searched. The
  // span of 150 in ten steps gives 15.
  EXPECT_EQ(result.minYear, 1800);
  EXPECT_EQ(result.maxYear, 1950);
  EXPECT_EQ(result.yearSpan, 150);
  EXPECT_EQ(result.yearStep, 15);
  EXPECT_EQ(birthYear(*db.persons.personByNumber(1)), 1812);
  // A missing date reads as year 0, so 0 must be treated as unknown and kept out of the search for
  // the earliest year.
  EXPECT_EQ(deathYear(*db.persons.personByNumber(1)), 0);
  EXPECT_EQ(deathYear(*db.persons.personByNumber(2)), 1907);
  EXPECT_EQ(result.title, "Lifelines for all persons");
}

TEST_F(StatFixture, LifeLinesWithoutAnyYearAreNoDates) {
  born(1, "");
  // Text without a year in it counts as no date, and the outcome is noDates, not the noData of the
  // bar charts.
  born(2, "sometime");
  EXPECT_EQ(compute(kLifeLines), StatOutcome::noDates);
}

// Keeps list order and repeats, so the tests can check sorting and collapsed ancestors with one
// comparison.
std::vector<int> listedPersons(const StatResult& result) {
  std::vector<int> numbers;
  for (const PersonListItem& item : result.lifeLineList) numbers.push_back(item.person->number());
  return numbers;
}

TEST_F(StatFixture, LifeLinesOfAllPersonsAreInNameOrderWithoutUnnamedPersons) {
  born(1, "1900").setTextSlot(Person::kNameSlot, "Carl");
  born(2, "1901").setTextSlot(Person::kNameSlot, "");
  born(3, "1902").setTextSlot(Person::kNameSlot, "Anna");
  born(4, "1903").setTextSlot(Person::kNameSlot, "Bo");
  ASSERT_EQ(compute(kLifeLines), StatOutcome::computed);
  // Anna, Bo, Carl; person 2 has a usable birth year and is dropped only for the empty name.
  EXPECT_EQ(listedPersons(result), (std::vector<int>{3, 4, 1}));
  EXPECT_EQ(result.lifeLineInclude, kAllPersons);
}

TEST_F(StatFixture, EqualNamesInTheLifeLinesGoByTheirPickListRows) {
  // Must be set before compute, as the row texts are built from the profile. With the number in
  // the row, "(1)" sorts before "(2)"; by birth year person 2 would come ahead of person 1.
  profile.showIdInLists = true;
  born(1, "1 Jan 1901", "1950").setTextSlot(Person::kNameSlot, "Anna");
  born(2, "1 Jan 1900").setTextSlot(Person::kNameSlot, "Anna");
  born(3, "", "1880").setTextSlot(Person::kNameSlot, "Anna");
  ASSERT_EQ(compute(kLifeLines), StatOutcome::computed);
  for (const PersonListItem& item : result.lifeLineList) {
    // Rebuilds the row in first-name mode with the same profile and day, so the sort text is tied
    // to what the pick list shows.
    EXPECT_EQ(item.text, PersonListItem(ListMode::firstName, *item.person, profile, kToday).text);
  }
  // "Anna (1)  1901-1950", "Anna (2)  1900-?", "Anna (3)  ?-1880".
  EXPECT_EQ(listedPersons(result), (std::vector<int>{1, 2, 3}));
}

TEST_F(Collapse, AncestorLifeLinesGoByGenerationAndRepeatACollapsedAncestor) {
  ASSERT_EQ(compute(kLifeLines, kAncestorsOf, 1), StatOutcome::computed);
  // Oldest generation first; the grandfather is there once for each line.
  EXPECT_EQ(listedPersons(result), (std::vector<int>{4, 4, 3, 2, 1}));
  EXPECT_EQ(result.lifeLineInclude, kAncestorsOf);
  EXPECT_EQ(result.minYear, 1850);
  // The latest year is 1950, itself a multiple of 50, and the axis still moves on to 2000, so the
  // end lies above the last known year.
  EXPECT_EQ(result.maxYear, 2000);
}

}  // namespace
}  // namespace kinvela::test
