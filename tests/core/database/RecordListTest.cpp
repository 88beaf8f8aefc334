/*
 * Exercises the record list through PersonList: records keep their addresses as the list grows,
 * copies are deep, and absent entries hold a position without a record. The tests compare pointers
 * where identity matters and names or numbers where content does. For appendAll, a second list
 * filled one entry at a time serves as the model for contents and capacity, and a refused call
 * must leave both lists as they were.
 */
#include "core/database/RecordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/database/Person.h"
#include "core/database/PersonList.h"

namespace kinvela {
namespace {

TEST(RecordList, RecordsStayWhereTheyAreWhileTheListGrows) {
  PersonList persons;
  Person* first = persons.addPerson();
  first->setTextSlot(Person::kNameSlot, "First");
  // These addresses are taken before later additions, so a list that moved its records when
  // growing would fail the comparison below.
  std::vector<const Person*> seen{first};
  for (int i = 0; i < 1000; ++i) seen.push_back(persons.addPerson());
  ASSERT_EQ(persons.count(), 1001);
  for (int position = 0; position < persons.count(); ++position) {
    ASSERT_EQ(persons.at(position), seen[static_cast<std::size_t>(position)]) << position;
  }
  EXPECT_EQ(persons.at(0)->name(), "First");
}

TEST(RecordList, ACopyHoldsRecordsOfItsOwnAndKeepsAbsentEntries) {
  PersonList persons;
  persons.addPerson()->setTextSlot(Person::kNameSlot, "Anna");
  persons.appendAbsent();
  persons.addPerson();
  persons.setShape(40, 7);
  PersonList copy = persons;
  copy.at(0)->setTextSlot(Person::kNameSlot, "Berta");
  EXPECT_EQ(persons.at(0)->name(), "Anna");
  EXPECT_EQ(copy.at(0)->name(), "Berta");
  EXPECT_EQ(copy.at(1), nullptr);
  // The absent entry uses up number 2, so the person at position 2 has number 3.
  EXPECT_EQ(copy.at(2)->number(), 3);
  EXPECT_EQ(copy.capacity(), 40);
  EXPECT_EQ(copy.delta(), 7);
}

TEST(RecordList, ReplaceFillsAnAbsentEntryAndMakeAbsentEmptiesOne) {
  PersonList persons;
  persons.appendAbsent();
  persons.addPerson();
  EXPECT_TRUE(persons.replace(0, Person(1)));
  ASSERT_NE(persons.at(0), nullptr);
  EXPECT_EQ(persons.at(0)->number(), 1);
  EXPECT_TRUE(persons.makeAbsent(1));
  EXPECT_EQ(persons.at(1), nullptr);
  // With two entries the valid positions are 0 and 1. Position 2 is just past the end and is
  // refused, not appended, which the final count confirms.
  EXPECT_FALSE(persons.replace(2, Person(3)));
  EXPECT_FALSE(persons.makeAbsent(-1));
  EXPECT_EQ(persons.count(), 2);
}

// A list of count persons named by prefix and position, every fifth entry absent, in the
// given shape.
PersonList namedPersons(int count, const std::string& prefix, int capacity, int delta) {
  PersonList persons;
  // The shape is set before filling, so the resulting capacity reflects growth from the given
  // capacity and delta.
  persons.setShape(capacity, delta);
  for (int i = 0; i < count; ++i) {
    if (i % 5 == 4) {
      persons.appendAbsent();
    } else {
      persons.addPerson()->setTextSlot(Person::kNameSlot, prefix + std::to_string(i));
    }
  }
  return persons;
}

// Collects addresses, with nullptr for absent entries, so comparing two results tests whether the
// very same records are in the same order.
std::vector<const Person*> entriesOf(const PersonList& persons) {
  std::vector<const Person*> entries;
  for (const Person* person : persons) entries.push_back(person);
  return entries;
}

struct AppendAllCase {
  int count, capacity, delta, otherCount;
};

void PrintTo(const AppendAllCase& c, std::ostream* os) {
  *os << "count " << c.count << " capacity " << c.capacity << " delta " << c.delta << " other "
      << c.otherCount;
}

class RecordListAppendAll : public ::testing::TestWithParam<AppendAllCase> {};

// The records of the other list move over as they are, after the list's own, and the
// capacity is what appending them one by one would give.
TEST_P(RecordListAppendAll, TakesTheOtherListsRecordsWhereTheyAre) {
  const AppendAllCase& c = GetParam();
  PersonList persons = namedPersons(c.count, "own ", c.capacity, c.delta);
  PersonList other = namedPersons(c.otherCount, "other ", 10, 5);
  // A separate list with the same start and shape; its records are copies, so it is compared by
  // name and capacity, never by address.
  PersonList oneByOne = namedPersons(c.count, "own ", c.capacity, c.delta);
  for (const Person* person : other) {
    if (person) {
      ASSERT_TRUE(oneByOne.append(*person));
    } else {
      ASSERT_TRUE(oneByOne.appendAbsent());
    }
  }
  // The expected addresses must be gathered before the move, because the other list is empty
  // afterwards.
  std::vector<const Person*> expected = entriesOf(persons);
  const std::vector<const Person*> moved = entriesOf(other);
  expected.insert(expected.end(), moved.begin(), moved.end());

  ASSERT_TRUE(persons.appendAll(std::move(other)));
  EXPECT_EQ(entriesOf(persons), expected);
  EXPECT_EQ(persons.capacity(), oneByOne.capacity());
  EXPECT_EQ(persons.delta(), c.delta);
  EXPECT_EQ(other.count(), 0);
  for (int i = 0; i < persons.count(); ++i) {
    const Person* person = persons.at(i);
    const Person* same = oneByOne.at(i);
    ASSERT_EQ(person == nullptr, same == nullptr) << i;
    if (person) {
      EXPECT_EQ(person->name(), same->name()) << i;
    }
  }
  // The list grows on with fresh records.
  const Person* added = persons.addPerson();
  ASSERT_NE(added, nullptr);
  // The new record must not share an address with a record that was moved in, as it would if the
  // list reused storage now holding those records.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), added), 0);
  EXPECT_EQ(persons.at(persons.count() - 1), added);
  expected.push_back(added);
  EXPECT_EQ(entriesOf(persons), expected);
}

// The cases cover an empty other list, a full list that takes one more, and room that suffices
// without growth (300 into 1000). In the last, 257 and 256 make 513 entries against a capacity of
// 300 with delta 0, so the list must take them even without a growth step.
INSTANTIATE_TEST_SUITE_P(Table, RecordListAppendAll,
                         ::testing::Values(AppendAllCase{0, 10, 5, 0}, AppendAllCase{0, 10, 5, 1},
                                           AppendAllCase{3, 10, 5, 600},
                                           AppendAllCase{10, 10, 5, 1},
                                           AppendAllCase{40, 40, 7, 13},
                                           AppendAllCase{0, 1000, 5, 300},
                                           AppendAllCase{257, 300, 0, 256}));

TEST(RecordList, AppendAllPastTheMostEntriesChangesNeitherList) {
  const int most = PersonList::kMaxCount;
  // Together the lists would hold most - 380 + 381 = most + 1 entries, one too many.
  PersonList persons = namedPersons(most - 380, "own ", 10, 5);
  PersonList other = namedPersons(381, "other ", 10, 5);
  const std::vector<const Person*> before = entriesOf(persons);
  const std::vector<const Person*> otherBefore = entriesOf(other);
  const int capacity = persons.capacity();
  const int otherCapacity = other.capacity();

  EXPECT_FALSE(persons.appendAll(std::move(other)));
  // std::move is just a cast, so the other list may still be read here; the refused call must not
  // have taken anything from it.
  EXPECT_EQ(entriesOf(persons), before);
  EXPECT_EQ(entriesOf(other), otherBefore);
  EXPECT_EQ(persons.capacity(), capacity);
  EXPECT_EQ(other.capacity(), otherCapacity);
  // Position 380 holds a person, since 380 % 5 is 0 and absent entries fall where the remainder is
  // 4.
  EXPECT_EQ(other.at(380)->name(), "other 380");

  // One fewer fills the list exactly.
  PersonList fewer = namedPersons(380, "other ", 10, 5);
  EXPECT_TRUE(persons.appendAll(std::move(fewer)));
  EXPECT_EQ(persons.count(), most);
  EXPECT_EQ(persons.capacity(), most);
  EXPECT_TRUE(persons.isFull());
  EXPECT_FALSE(persons.appendAll(namedPersons(1, "more ", 10, 5)));
  EXPECT_EQ(persons.count(), most);
}

}  // namespace
}  // namespace kinvela
