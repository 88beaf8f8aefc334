/*
 * Tests the walks that collect ancestors, descendants and the relatives chosen for an export, on
 * small families linked by number. The walks return selections of pointers to the database's own
 * records and also write results into those records, such as ancestor number, generation and the
 * visited flag, so a later walk overwrites or depends on what an earlier one left. Ancestor and
 * descendant walks may list a person twice when two lines lead there, while the export walk takes
 * a person once. Damaged links, including loops, must end a line and not the program.
 */
#include "core/database/Relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CoupleBuilding.h"

namespace kinvela {
namespace {

constexpr Today kToday{1996, 3, 5};

// Builds small databases by person number; children are undated, so they stay in the
// order given.
class Relations : public ::testing::Test {
 protected:
  // Adds persons until number n exists, so asking for person 20 also creates the lower numbers not
  // yet there. Numbers start at 1.
  Person& person(std::int16_t n) {
    while (db.persons.count() < n) db.persons.addPerson();
    return *db.persons.personByNumber(n);
  }
  // A family of husband and wife (0 = none) with children; its number.
  std::int16_t couple(std::int16_t husband, std::int16_t wife,
                      std::initializer_list<std::int16_t> children = {}) {
    return test::addCouple(
        db, husband, wife, children, [this](std::int16_t n) -> Person& { return person(n); },
        kToday);
  }

  static std::vector<std::int16_t> numbers(const PersonSelection& selection) {
    std::vector<std::int16_t> result;
    for (const Person* p : selection) result.push_back(p->number());
    return result;
  }
  static std::vector<std::int16_t> numbers(const FamilySelection& selection) {
    std::vector<std::int16_t> result;
    for (const Family* f : selection) result.push_back(f->number());
    return result;
  }

  // The walk starts with generation 999 and ancestor number 1 for the person itself, and counts
  // generations down from there.
  PersonSelection ancestors(std::int16_t n) {
    PersonSelection selection;
    collectAncestors(db, selection, 999, 1, person(n));
    return selection;
  }
  // Generations count up from 0 here, the opposite direction to the ancestors' walk.
  PersonSelection descendants(std::int16_t n) {
    PersonSelection selection;
    collectDescendants(db, selection, 0, person(n));
    return selection;
  }

  Database db;
};

TEST_F(Relations, APersonWithoutParentsIsItsOwnOnlyAncestor) {
  const PersonSelection selection = ancestors(1);
  ASSERT_EQ(numbers(selection), (std::vector<std::int16_t>{1}));
  EXPECT_EQ(selection[0]->ancestorNumber, 1);
  EXPECT_EQ(selection[0]->generation(), 999);
}

TEST_F(Relations, AncestorsComeInPreOrderWithTheirAncestorNumbers) {
  // Person numbers are not the ancestor numbers, so the test can tell them apart.
  couple(20, 30, {10});
  couple(40, 50, {20});
  couple(60, 70, {30});
  const PersonSelection selection = ancestors(10);
  // The father's whole line comes before the mother: 10, then 20 with 40 and 50, then 30 with 60
  // and 70.
  EXPECT_EQ(numbers(selection), (std::vector<std::int16_t>{10, 20, 40, 50, 30, 60, 70}));
  std::vector<std::int32_t> ahnentafel;
  std::vector<std::int16_t> generations;
  for (const Person* p : selection) {
    ahnentafel.push_back(p->ancestorNumber);
    generations.push_back(p->generation());
  }
  // A father has twice his child's number and a mother one more than that: 20 is 2, his parents
  // are 4 and 5, and 30 is 3 with parents 6 and 7.
  EXPECT_EQ(ahnentafel, (std::vector<std::int32_t>{1, 2, 4, 5, 3, 6, 7}));
  EXPECT_EQ(generations, (std::vector<std::int16_t>{999, 998, 997, 997, 998, 997, 997}));
  EXPECT_EQ(person(70).fieldText(27, true), "Anc. # : 7");
}

TEST_F(Relations, AFamilyWithOneParentGivesThatLineOnly) {
  couple(0, 3, {1});
  const PersonSelection selection = ancestors(1);
  EXPECT_EQ(numbers(selection), (std::vector<std::int16_t>{1, 3}));
  // The mother keeps number 2 * 1 + 1 = 3 even though there is no father to take 2.
  EXPECT_EQ(selection[1]->ancestorNumber, 3);
}

// Grandparents 1 and 2 have children 3 (married to 5) and 4 (married to 6); the first
// cousins 7 and 8 married each other and have child 9.
class CousinMarriage : public Relations {
 protected:
  void SetUp() override {
    couple(1, 2, {3, 4});
    couple(3, 5, {7});
    couple(6, 4, {8});
    couple(7, 8, {9});
  }
};

TEST_F(CousinMarriage, CommonAncestorsAppearOncePerLine) {
  const PersonSelection selection = ancestors(9);
  // Persons 1 and 2 are reached first through 3 (numbers 8 and 9) and again through 4 (14 and 15).
  EXPECT_EQ(numbers(selection), (std::vector<std::int16_t>{9, 7, 3, 1, 2, 5, 8, 6, 4, 1, 2}));
  // The number lives in the person record, so both entries in the selection point at the same
  // record and show the later value.
  EXPECT_EQ(person(1).ancestorNumber, 14);  // the line walked last
  EXPECT_EQ(person(2).ancestorNumber, 15);
  EXPECT_EQ(person(1).generation(), 996);
}

TEST_F(CousinMarriage, DescendantsReachedTwiceAppearTwice) {
  const PersonSelection selection = descendants(1);
  // Child 9 is reached through 7 and again through 8. Both paths have three steps, so its
  // generation is 3 either way.
  EXPECT_EQ(numbers(selection), (std::vector<std::int16_t>{1, 3, 7, 9, 4, 8, 9}));
  EXPECT_EQ(person(9).generation(), 3);
  EXPECT_EQ(person(3).generation(), 1);
}

TEST_F(Relations, DescendantsFollowTheMarriagesInOrder) {
  couple(1, 2, {3, 4});
  couple(1, 5, {6});
  couple(3, 8, {7});
  const PersonSelection selection = descendants(1);
  EXPECT_EQ(numbers(selection), (std::vector<std::int16_t>{1, 3, 7, 4, 6}));
  std::vector<std::int16_t> depths;
  for (const Person* p : selection) depths.push_back(p->generation());
  EXPECT_EQ(depths, (std::vector<std::int16_t>{0, 1, 2, 1, 1}));
  bool changed = false;
  // Moves the second marriage to first place, so child 6 now comes before 3 and 4.
  person(1).moveMarriage(2, 1, changed);
  EXPECT_EQ(numbers(descendants(1)), (std::vector<std::int16_t>{1, 6, 3, 7, 4}));
}

TEST_F(Relations, BrokenLinksThatMakeAPersonItsOwnAncestorEndTheLine) {
  couple(2, 3, {1});
  couple(1, 0, {2});  // person 2 is now a child of its own child
  // The walk goes from 1 to father 2, whose father is 1 again, so that line stops and mother 3
  // follows. The stop must concern the current line alone, because the cousin marriage needs
  // repeats across different lines.
  EXPECT_EQ(numbers(ancestors(1)), (std::vector<std::int16_t>{1, 2, 3}));
  EXPECT_EQ(numbers(descendants(2)), (std::vector<std::int16_t>{2, 1}));

  // A person listed as its own parent and child.
  const std::int16_t self = couple(9, 0, {});
  // The loop is closed from both sides: the family lists 9 as a child for the descendants' walk,
  // and 9 names the family as its parents for the ancestors' walk.
  db.families.familyByNumber(self)->setField(5, std::int16_t{9});
  person(9).setParentFamily(self);
  EXPECT_EQ(numbers(ancestors(9)), (std::vector<std::int16_t>{9}));
  EXPECT_EQ(numbers(descendants(9)), (std::vector<std::int16_t>{9}));
}

TEST_F(Relations, LinksToMissingOrEmptyRecordsAreNoLinks) {
  person(1).setParentFamily(40);  // beyond the family list
  person(1).addMarriage(41);
  person(2);
  // Position 1 holds person number 2. Person(0) keeps the entry but marks it as not in use, so
  // links by number still find a record there.
  db.persons.replace(1, Person(0));  // person 2 deleted
  const std::int16_t f = couple(0, 0, {});
  // The husband is the deleted person and the wife's number is beyond the list, so both kinds of
  // dead link are tried in one family.
  db.families.familyByNumber(f)->setField(1, std::int16_t{2});
  db.families.familyByNumber(f)->setField(2, std::int16_t{300});
  person(3).setParentFamily(f);
  EXPECT_EQ(numbers(ancestors(1)), (std::vector<std::int16_t>{1}));
  EXPECT_EQ(numbers(descendants(1)), (std::vector<std::int16_t>{1}));
  EXPECT_EQ(numbers(ancestors(3)), (std::vector<std::int16_t>{3}));
}

// Person 1 has parents 10 and 11 (family 1); married to 2 (family 2: children 3, 4) and
// to 5 (family 3: child 6); 2 has parents 20 and 21 (family 4); child 3 is married to 7
// (family 5: child 8), whose parents are 22 and 23 (family 6).
class ExportWalk : public Relations {
 protected:
  void SetUp() override {
    couple(10, 11, {1});
    couple(1, 2, {3, 4});
    couple(1, 5, {6});
    couple(20, 21, {2});
    couple(3, 7, {8});
    couple(22, 23, {7});
  }

  // A fresh walk, prepared as the export prepares it.
  void walk(int mode, std::int16_t start, std::size_t marks = 16000) {
    // The visited flags are stored in the database, so without clearing them a second walk would
    // skip those taken by the first.
    for (auto& p : db.persons) p->visited = false;
    for (auto& f : db.families) f->visited = false;
    persons.clear();
    families.clear();
    personMarks.assign(marks, 0);
    familyMarks.assign(marks, 0);
    collectRelatives(db, mode, persons, families, personMarks, familyMarks, person(start));
  }

  PersonSelection persons;
  FamilySelection families;
  std::vector<std::uint8_t> personMarks;
  std::vector<std::uint8_t> familyMarks;
};

struct RelativesCase {
  const char* name;
  int mode;
  std::int16_t start;
  std::vector<std::int16_t> persons;
  std::vector<std::int16_t> families;
};

void PrintTo(const RelativesCase& c, std::ostream* os) { *os << c.name; }

class ExportWalkModes : public ExportWalk, public ::testing::WithParamInterface<RelativesCase> {};

TEST_P(ExportWalkModes, TakeTheRelativesOfTheMode) {
  const RelativesCase& c = GetParam();
  walk(c.mode, c.start);
  EXPECT_EQ(numbers(persons), c.persons);
  EXPECT_EQ(numbers(families), c.families);
  // Marked and visited are exactly those taken.
  std::vector<std::uint8_t> expectedPersonMarks(personMarks.size(), 0);
  // Gathered by ascending number, whereas the case lists the walk's order, hence the sort before
  // comparing.
  std::vector<std::int16_t> visited;
  // Number n has its mark at index n - 1, for persons and families alike.
  for (std::int16_t n : c.persons) expectedPersonMarks[n - 1] = 1;
  for (std::int16_t n = 1; n <= db.persons.count(); ++n) {
    if (person(n).visited) visited.push_back(n);
  }
  std::vector<std::int16_t> taken = c.persons;
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(personMarks, expectedPersonMarks);
  EXPECT_EQ(visited, taken);
  std::vector<std::uint8_t> expectedFamilyMarks(familyMarks.size(), 0);
  for (std::int16_t n : c.families) expectedFamilyMarks[n - 1] = 1;
  EXPECT_EQ(familyMarks, expectedFamilyMarks);
}

// The walk goes depth first. In mode 4 from person 1, spouse 2 comes first, then child 3 with
// spouse 7 and child 8, and then 4. Mode 5 takes the same persons and adds the spouses' parents
// 20, 21, 22 and 23, with families 4 and 6. Mode 15 starts at the spouse and takes her parents but
// not her husband.
INSTANTIATE_TEST_SUITE_P(
    Table, ExportWalkModes,
    ::testing::Values(
        RelativesCase{"personOnly", 0, 1, {1}, {}},
        RelativesCase{"ancestors", 2, 3, {3, 1, 10, 11, 2, 20, 21}, {2, 1, 4}},
        RelativesCase{
            "ancestorsAndTheirDescendants", 3, 3, {3, 1, 10, 11, 2, 4, 5, 6, 7, 8}, {1, 2, 3, 5}},
        RelativesCase{"descendantsWithSpouses", 4, 1, {1, 2, 3, 7, 8, 4, 5, 6}, {2, 5, 3}},
        RelativesCase{"descendantsWithSpousesParents",
                      5,
                      1,
                      {1, 2, 20, 21, 3, 7, 22, 23, 8, 4, 5, 6},
                      {2, 4, 5, 6, 3}},
        RelativesCase{"family", 6, 1, {1, 2, 3, 4, 5, 6}, {2, 3}},
        RelativesCase{"spouseWithParents", 15, 2, {2, 20, 21}, {4}},
        RelativesCase{"unknownModeTakesThePersonOnly", 9, 1, {1}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportWalk, AVisitedPersonIsNotTakenAgain) {
  walk(6, 1);
  // The flags are not cleared between these calls. Person 3 was already taken, so the walk stops
  // at once and never reaches spouse 7 or child 8.
  collectRelatives(db, 6, persons, families, personMarks, familyMarks, person(3));
  collectRelatives(db, 4, persons, families, personMarks, familyMarks, person(1));
  EXPECT_EQ(numbers(persons), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(numbers(families), (std::vector<std::int16_t>{2, 3}));
}

TEST_F(ExportWalk, MarksBeyondTheArraysAreLeftOut) {
  walk(6, 1, 3);
  EXPECT_EQ(numbers(persons), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
  // Persons 4 to 6 are still collected, but their marks would fall at indexes 3 to 5, outside the
  // three-entry array, and are dropped.
  EXPECT_EQ(personMarks, (std::vector<std::uint8_t>{1, 1, 1}));
  EXPECT_EQ(familyMarks, (std::vector<std::uint8_t>{0, 1, 1}));
}

struct BrokenLinkCase {
  const char* name;
  int mode;
  std::int16_t start;
};

void PrintTo(const BrokenLinkCase& c, std::ostream* os) { *os << c.name; }

class ExportWalkBrokenLinks : public ExportWalk,
                              public ::testing::WithParamInterface<BrokenLinkCase> {};

TEST_P(ExportWalkBrokenLinks, DoNotMakeTheWalkEndless) {
  // 1 becomes a child of its own grandchild's family.
  db.families.familyByNumber(5)->setField(5, std::int16_t{1});
  person(1).setParentFamily(5);
  walk(GetParam().mode, GetParam().start);
  const std::set<Person*> distinct(persons.begin(), persons.end());
  // A set drops repeated pointers, so equal sizes mean that no person was taken twice.
  EXPECT_EQ(distinct.size(), persons.size());
  EXPECT_TRUE(distinct.contains(&person(1)));
}

INSTANTIATE_TEST_SUITE_P(Table, ExportWalkBrokenLinks,
                         ::testing::Values(BrokenLinkCase{"ancestors", 2, 8},
                                           BrokenLinkCase{"ancestorsAndTheirDescendants", 3, 8},
                                           BrokenLinkCase{"descendantsWithSpouses", 4, 3},
                                           BrokenLinkCase{"descendantsWithSpousesParents", 5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
