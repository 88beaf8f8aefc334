/*
 * Walks the links between the persons and families of a test database and describes those that the
 * other side does not confirm. oneSidedLinks runs checkFamily and checkPerson over the entries in
 * use, and both append to the same vector, so one broken link can be described from each of its
 * ends. ownAncestor looks for a cycle in the parent links instead. The LinkTest members build
 * small families for such tests, and expectSound joins both searches with the program's own
 * integrity check.
 */
#include "LinkTestSupport.h"

#include <algorithm>

#include "core/database/IntegrityCheck.h"

namespace kinvela::test {

namespace {

std::string where(const char* what, int number) {
  return std::string(what) + " " + std::to_string(number);
}

void checkFamily(const Database& database, const Family& family, std::vector<std::string>& found) {
  const auto spouseListsIt = [&](std::int16_t number, const char* role) {
    if (number == 0) return;
    const Person* spouse = linkedPerson(database, number);
    const std::vector<std::int16_t> marriages =
        spouse ? marriagesOf(*spouse) : std::vector<std::int16_t>{};
    // Counting instead of finding also catches a duplicate: a spouse who lists this family twice
    // is reported like one who lacks it. When linkedPerson gives null the list is empty, so the
    // count is 0 and that is reported too.
    if (std::count(marriages.begin(), marriages.end(), family.number()) != 1) {
      found.push_back(where("family", family.number()) + ": " + role + " " +
                      std::to_string(number) + " does not list it once");
    }
  };
  spouseListsIt(family.husband(), "husband");
  spouseListsIt(family.wife(), "wife");
  if (family.childCount() < 0 || family.childCount() > Family::kMaxChildren) {
    found.push_back(where("family", family.number()) + ": child count out of range");
  }
  for (const std::int16_t child : childrenOf(family)) {
    const Person* person = linkedPerson(database, child);
    if (!person || person->parentFamily() != family.number()) {
      found.push_back(where("family", family.number()) + ": child " + std::to_string(child) +
                      " does not name it");
    }
  }
  // A family must join at least two persons, one of them a spouse. A husband alone with child
  // count 0 is reported, the same husband with one child is not, and children without husband and
  // wife are reported however many they are.
  const bool hasSpouse = family.husband() != 0 || family.wife() != 0;
  const bool both = family.husband() != 0 && family.wife() != 0;
  if (!hasSpouse || (!both && family.childCount() == 0)) {
    found.push_back(where("family", family.number()) + ": too small to stay");
  }
}

void checkPerson(const Database& database, const Person& person, std::vector<std::string>& found) {
  if (person.parentFamily() != 0) {
    const Family* family = linkedFamily(database, person.parentFamily());
    const std::vector<std::int16_t> children =
        family ? childrenOf(*family) : std::vector<std::int16_t>{};
    // The opposite direction of the child loop in checkFamily: it finds a person who names a
    // family that does not list him, or lists him twice.
    if (std::count(children.begin(), children.end(), person.number()) != 1) {
      found.push_back(where("person", person.number()) + ": parent family does not list it once");
    }
  }
  if (person.marriageCount() < 0 || person.marriageCount() > Person::kMaxMarriages) {
    found.push_back(where("person", person.number()) + ": marriage count out of range");
    // Leaves before marriagesOf, which would otherwise read marriage slots up to the bad count.
    return;
  }
  for (const std::int16_t number : marriagesOf(person)) {
    const Family* family = linkedFamily(database, number);
    if (!family || (family->husband() != person.number() && family->wife() != person.number())) {
      found.push_back(where("person", person.number()) + ": marriage " + std::to_string(number) +
                      " does not name it");
    }
  }
  // No link back is looked for here: an adoptive parent only has to resolve to a person, and 0
  // means there is none.
  for (const std::int16_t adoptive : {person.adoptiveFather(), person.adoptiveMother()}) {
    if (adoptive != 0 && !linkedPerson(database, adoptive)) {
      found.push_back(where("person", person.number()) + ": adoptive parent not in use");
    }
  }
}

// Depth-first over parent links: 1 while on the path, 2 when done.
bool reachesItself(const Database& database, const Person& person, std::vector<int>& state) {
  // The state has one entry per person number, shifted by one, and is shared by the whole search.
  // Meeting a 1 means the path has come back to a person it is still following, which is a cycle.
  // Meeting a 2 is only an ancestor reached by a second way, already known to lead to no cycle.
  int& mark = state[person.number() - 1];
  if (mark == 1) return true;
  if (mark == 2) return false;
  mark = 1;
  // Natural and adoptive parents go into one list, so a cycle that mixes the two kinds is found as
  // well.
  std::vector<std::int16_t> parents{person.adoptiveFather(), person.adoptiveMother()};
  if (const Family* family = linkedFamily(database, person.parentFamily())) {
    parents.push_back(family->husband());
    parents.push_back(family->wife());
  }
  for (const std::int16_t number : parents) {
    const Person* parent = linkedPerson(database, number);
    if (parent && reachesItself(database, *parent, state)) return true;
  }
  state[person.number() - 1] = 2;
  return false;
}

}  // namespace

std::vector<std::int16_t> childrenOf(const Family& family) {
  std::vector<std::int16_t> numbers;
  for (int i = 1; i <= family.childCount(); ++i) numbers.push_back(family.child(i));
  return numbers;
}

std::vector<std::int16_t> marriagesOf(const Person& person) {
  std::vector<std::int16_t> numbers;
  for (int i = 1; i <= person.marriageCount(); ++i) numbers.push_back(person.marriage(i));
  return numbers;
}

std::vector<std::string> oneSidedLinks(const Database& database) {
  std::vector<std::string> found;
  for (const Family* family : database.families) {
    if (family && family->isInUse()) checkFamily(database, *family, found);
  }
  for (const Person* person : database.persons) {
    if (person && person->isInUse()) checkPerson(database, *person, found);
  }
  return found;
}

std::int16_t ownAncestor(const Database& database) {
  // The entries start at 0, not visited. The vector is kept across the start persons, so ancestors
  // finished for one of them are not walked again for the next.
  std::vector<int> state(static_cast<std::size_t>(database.persons.count()));
  for (const Person* person : database.persons) {
    if (person && person->isInUse() && reachesItself(database, *person, state)) {
      return person->number();
    }
  }
  return 0;
}

Person& LinkTest::person(const std::string& name, bool male, const std::string& birth) {
  Person& added = *database.persons.addPerson();
  added.setTextSlot(Person::kNameSlot, name);
  added.setMale(male);
  added.event(Person::kBirth)->setDate(birth);
  return added;
}

// None of these calls gets the prompts, so building a family leaves nothing in the messages that a
// test compares later.
Family& LinkTest::family(Person* husband, Person* wife, std::initializer_list<Person*> children) {
  Family& added = *database.families.addFamily();
  if (husband) added.setHusband(*husband);
  if (wife) added.setWife(*wife);
  for (Person* child : children) added.addChild(*child, database.persons, 1, context.today);
  return added;
}

std::vector<int> LinkTest::messages() const {
  std::vector<int> numbers;
  for (const auto& [n, beep] : prompts.messages) numbers.push_back(n);
  return numbers;
}

void LinkTest::expectSound() {
  // A separate set of prompts keeps whatever the check reports out of the fixture's own messages.
  ScriptedPrompts check;
  EXPECT_EQ(findIntegrityProblem(database, check), std::nullopt);
  EXPECT_EQ(oneSidedLinks(database), std::vector<std::string>{});
  EXPECT_EQ(ownAncestor(database), 0);
}

}  // namespace kinvela::test
