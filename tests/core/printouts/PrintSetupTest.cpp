/*
 * Builds small family databases, lets collectPrintSet choose the persons for a report and checks
 * who lands in job.set and in what order; a second group checks the wording that printoutTitle
 * gives. The fixture's job carries its state from one collect to the next within a test, so later
 * steps set just the fields that change. setNumbers reads the set back as person numbers and needs
 * a set of PersonListItem, which a successful collect leaves behind.
 */
#include "core/printouts/PrintSetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportFixture.h"

namespace kinvela {
namespace {

class PrintSet : public test::ReportFixture {
 protected:
  // The numbers of the persons in the set, in print order.
  std::vector<int> setNumbers() const {
    std::vector<int> numbers;
    for (const PersonListItem& item : *job.set.as<PersonListItem>()) {
      numbers.push_back(item.person->number());
    }
    return numbers;
  }
};

// The set records a walk up the tree, not distinct persons, so a marriage between relatives
// repeats a shared ancestor. The empty names use up numbers 2 to 4, so that the parents become 5
// and 6.
TEST_F(PrintSet, AnAncestorReachedOnBothSidesIsPrintedTwiceWithEachAncestorNumber) {
  // 5 and 6 are children of 7; they marry and have 1.
  for (const char* name : {"Ego", "", "", "", "Paul", "Paula", "Grandfather"}) addPerson(name);
  database.persons.personByNumber(6)->setMale(false);
  addFamily(5, 6, {1});
  addFamily(7, 0, {5, 6});
  job.kind = ReportKind::personList;
  job.include = Include::ancestors;
  job.person = database.persons.personByNumber(1);
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  // The father's line is followed to its end before the mother's: 1, father 5, his father 7, then
  // mother 6 and her father 7 again.
  EXPECT_EQ(setNumbers(), (std::vector<int>{1, 5, 7, 6, 7}));
  // The last walk through the grandfather numbered him as the mother's father.
  EXPECT_EQ(database.persons.personByNumber(6)->fieldText(27, false), "3");
  // A father has twice his child's ancestor number, a mother twice plus one. Through 5 (number 2)
  // the grandfather is 4, through 6 (number 3) he is 6, and the field keeps the later number.
  EXPECT_EQ(database.persons.personByNumber(7)->fieldText(27, false), "6");
}

TEST_F(PrintSet, EmptySlotsAreNeverPrintedAndSortKeysOrderTheSet) {
  // Index 2 is the third person: a person of number 0 in that slot makes it empty, and Carl stays
  // number 4.
  for (const char* name : {"Peter", "Anna", "Deleted", "Carl"}) addPerson(name);
  *database.persons.at(2) = Person(0);
  job.kind = ReportKind::personIndex;
  job.include = Include::allPersons;
  job.sortKey = 0;
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  EXPECT_EQ(setNumbers(), (std::vector<int>{1, 2, 4}));
  job.sortKey = static_cast<std::int16_t>(ListMode::firstName);
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  EXPECT_EQ(setNumbers(), (std::vector<int>{2, 4, 1}));

  // The descendant chart keeps the walk's order whatever sort was chosen.
  addFamily(1, 2, {4});
  // sortKey still holds firstName here; sorted by it, Carl (4) would come before Peter (1).
  job.kind = ReportKind::descendantChart;
  job.include = Include::descendants;
  job.person = database.persons.personByNumber(1);
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  EXPECT_EQ(setNumbers(), (std::vector<int>{1, 4}));
  // The collect itself puts the key back to 0, so an earlier choice has to be set again before the
  // next sorted report.
  EXPECT_EQ(job.sortKey, 0);
}

TEST_F(PrintSet, BlankWorksheetsAreTenTimesOneBlankPersonAndNeedNoPerson) {
  job.kind = ReportKind::blankWorksheets;
  job.include = Include::onePerson;
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  EXPECT_EQ(setNumbers(), std::vector<int>(10, 32767));
  ASSERT_TRUE(job.person);
  EXPECT_EQ(job.person->name(), " ");
  // job.person points at a person the job itself owns, so the pointer is good only as long as
  // blankPerson is kept.
  EXPECT_EQ(job.person, job.blankPerson.get());
}

TEST_F(PrintSet, ASelectionFromAPersonWithoutOneChangesNothing) {
  addPerson("Anna");
  job.kind = ReportKind::personList;
  job.include = Include::allPersons;
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  for (Include include : {Include::onePerson, Include::ancestors, Include::descendants}) {
    job.include = include;
    EXPECT_FALSE(collectPrintSet(job, database, profile, today));
    // The set of the earlier collect is still there: a refused collect must neither clear it nor
    // fill it halfway.
    EXPECT_EQ(setNumbers(), (std::vector<int>{1}));
  }
}

struct TitleCase {
  const char* name;
  ReportKind kind;
  Include include;
  const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class PrintoutTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(PrintoutTitle, KindWordsThenWhomItIsFor) {
  const TitleCase& c = GetParam();
  Person hans(3);
  hans.setTextSlot(Person::kNameSlot, "Hans Jensen");
  PrintJob job;
  job.kind = c.kind;
  job.include = c.include;
  job.person = &hans;
  // Person and custom title are set for every row, so a title without them shows that its kind
  // ignores them.
  job.customTitle = "Children per marriage";
  EXPECT_EQ(printoutTitle(job), c.title);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrintoutTitle,
    ::testing::Values(
        TitleCase{"listOfAncestors", ReportKind::personList, Include::ancestors,
                  "Person-list for ancestors of Hans Jensen"},
        TitleCase{"sheetOfOnePerson", ReportKind::personData, Include::onePerson,
                  "All data for Hans Jensen"},
        TitleCase{"chartOfDescendants", ReportKind::descendantChart, Include::descendants,
                  "Descendant sheet for descendants of Hans Jensen"},
        TitleCase{"groupsOfAll", ReportKind::familyGroup, Include::allPersons,
                  "Familygroups for all persons"},
        TitleCase{"blankWorksheetsAloneEvenForAPerson", ReportKind::blankWorksheets,
                  Include::onePerson, "10 blank worksheets"},
        TitleCase{"barChartIsItsOwnTitle", ReportKind::barChart, Include::allPersons,
                  "Children per marriage"},
        TitleCase{"treeIndexAddsNothing", ReportKind::treeIndex, Include::treeIndex,
                  "Index of tree"},
        TitleCase{"textSearchAddsNothing", ReportKind::textSearch, Include::none, "Text search"},
        TitleCase{"validation", ReportKind::validation, Include::none, "Data-validation"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
