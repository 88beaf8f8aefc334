/*
 * Builds small family databases and runs one statistic over them. born() and couple() get their
 * people through person(), which creates missing ones, so tests may name numbers in any order.
 * compute() leaves its outcome in the shared result, which percentOf() then reads, so a later
 * compute() can replace what an earlier one left.
 */
#include "StatFixture.h"

#include "../database/CoupleBuilding.h"

namespace kinvela::test {

Person& StatFixture::person(std::int16_t n) {
  // Also creates the numbers below n, since persons are numbered as they are added.
  while (db.persons.count() < n) {
    Person& added = *db.persons.addPerson();
    added.setTextSlot(Person::kNameSlot, "P" + added.numberText());
  }
  return *db.persons.personByNumber(n);
}

Person& StatFixture::born(std::int16_t n, const std::string& birth, const std::string& death) {
  Person& p = person(n);
  p.event(Person::kBirth)->setDate(birth);
  // Written even when empty, so a second born() clears an earlier death date.
  p.event(Person::kDeath)->setDate(death);
  return p;
}

std::int16_t StatFixture::couple(std::int16_t husband, std::int16_t wife,
                                 std::initializer_list<std::int16_t> children) {
  return addCouple(
      db, husband, wife, children, [this](std::int16_t n) -> Person& { return person(n); }, kToday);
}

StatOutcome StatFixture::compute(std::int16_t kind, std::int16_t include,
                                 std::int16_t personNumber) {
  StatRequest request;
  request.kind = kind;
  request.include = include;
  request.person = personNumber != 0 ? db.persons.personByNumber(personNumber) : nullptr;
  return computeStatistic(db, request, profile, kToday, result);
}

int StatFixture::percentOf(const std::string& label) const {
  for (int i = 1; i <= kStatClasses; ++i) {
    if (result.classLabel[static_cast<std::size_t>(i)] == label) {
      return result.classCount[static_cast<std::size_t>(i)];
    }
  }
  return -1;
}

}  // namespace kinvela::test
