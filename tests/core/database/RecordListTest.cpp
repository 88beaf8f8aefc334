#include "core/database/RecordList.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/database/Person.h"
#include "core/database/PersonList.h"

namespace kinvela {
namespace {

TEST(RecordList, RecordsStayWhereTheyAreWhileTheListGrows) {
  PersonList persons;
  Person* first = persons.addPerson();
  first->setTextSlot(Person::kNameSlot, "First");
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
  EXPECT_FALSE(persons.replace(2, Person(3)));
  EXPECT_FALSE(persons.makeAbsent(-1));
  EXPECT_EQ(persons.count(), 2);
}

}  // namespace
}  // namespace kinvela
