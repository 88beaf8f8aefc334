/*
 * Checks that persons and families carry the right numbers and agree about their links, and
 * repairs persons when the user agrees. findIntegrityProblem first walks the persons, then the
 * families, and only then has findOneSidedLink compare the links, which relies on entries being
 * present and numbers matching positions. That last step gathers who is named by which family
 * once, in a sorted list, and looks up each person there. Repairs change the database in place and
 * set databaseChanged; the first problem left unrepaired ends the check and is shown by
 * integrityCheck.
 */
#include "core/database/IntegrityCheck.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kinvela {

namespace {

// Which families name which person: (person number, family number), sorted.
using Namings = std::vector<std::pair<int, int>>;

// Links may hold 0 or a negative number, so anything below 1 counts as no family before the list
// is asked.
const Family* familyInUse(const Database& database, int number) {
  const Family* family = number >= 1 ? database.families.byNumber(number) : nullptr;
  return family && family->isInUse() ? family : nullptr;
}

bool listsMarriage(const Person& person, int family) {
  // A stored count outside the range is cut to it, so the loop asks only for slots 1 to
  // kMaxMarriages; a negative count gives no rounds.
  const int count = std::clamp<int>(person.marriageCount(), 0, Person::kMaxMarriages);
  for (int i = 1; i <= count; ++i) {
    if (person.marriage(i) == family) return true;
  }
  return false;
}

bool namesSpouse(const Family& family, int person) {
  return family.husband() == person || family.wife() == person;
}

bool namesChild(const Family& family, int person) {
  const int count = std::clamp<int>(family.childCount(), 0, Family::kMaxChildren);
  for (int i = 1; i <= count; ++i) {
    if (family.child(i) == person) return true;
  }
  return false;
}

// The members of every family in use; a member that is no person number of the list ends
// the walk with the family's position.
std::optional<int> collectNamings(const Database& database, Namings& namings) {
  const int persons = database.persons.count();
  for (int n = 1; n <= database.families.count(); ++n) {
    const Family* family = familyInUse(database, n);
    if (!family) continue;
    std::vector<int> members{family->husband(), family->wife()};
    const int count = std::clamp<int>(family->childCount(), 0, Family::kMaxChildren);
    for (int i = 1; i <= count; ++i) members.push_back(family->child(i));
    for (const int member : members) {
      // 0 means that the place is empty, such as a family without a wife. With 10 persons in the
      // list, a member 11 or -1 ends the walk.
      if (member == 0) continue;
      if (member < 0 || member > persons) return n;
      namings.emplace_back(member, n);
    }
  }
  // Sorting puts a person's families next to each other for the lookup in familiesNaming. A person
  // named twice by one family, say as husband and as child, is then kept once.
  std::sort(namings.begin(), namings.end());
  namings.erase(std::unique(namings.begin(), namings.end()), namings.end());
  return std::nullopt;
}

// The families that name the person at number, as far as they still do.
std::vector<int> familiesNaming(const Database& database, const Namings& namings, int number) {
  std::vector<int> families;
  // The comparison looks at the person number alone, so the 0 in the key plays no part: for person
  // 7, the pairs (7, 2) and (7, 5) are both found.
  const auto range = std::equal_range(namings.begin(), namings.end(), std::pair{number, 0},
                                      [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = range.first; it != range.second; ++it) {
    const Family* family = familyInUse(database, it->second);
    // The list was made before any clean-up, so each family is asked again; one that has since
    // been dissolved or has dropped the person is left out.
    if (family && (namesSpouse(*family, number) || namesChild(*family, number))) {
      families.push_back(it->second);
    }
  }
  return families;
}

// Whether family names the person at number in a role the person does not name it back in.
bool namesOneSided(const Family& family, const Person* person, int number) {
  const bool inUse = person && person->isInUse();
  // Each role is tested by itself. If family 3 names person 7 as husband and as child, listing
  // marriage 3 answers only the first; parentFamily must be 3 as well. A person missing or not in
  // use answers neither.
  if (namesSpouse(family, number) && !(inUse && listsMarriage(*person, family.number()))) {
    return true;
  }
  return namesChild(family, number) && !(inUse && person->parentFamily() == family.number());
}

bool hasOneSidedLink(const Database& database, const Namings& namings, int number) {
  const Person* person = database.persons.byNumber(number);
  // First the links the person states, then below those that families state. The second part also
  // runs for a person not in use, whom no family may name.
  if (person && person->isInUse()) {
    if (person->parentFamily() != 0) {
      const Family* parents = familyInUse(database, person->parentFamily());
      if (!parents || !namesChild(*parents, number)) return true;
    }
    const int count = std::clamp<int>(person->marriageCount(), 0, Person::kMaxMarriages);
    for (int i = 1; i <= count; ++i) {
      const Family* marriage = familyInUse(database, person->marriage(i));
      if (!marriage || !namesSpouse(*marriage, number)) return true;
    }
  }
  for (const int f : familiesNaming(database, namings, number)) {
    // The pointer cannot be null here, since familiesNaming returns only families in use.
    if (namesOneSided(*familyInUse(database, f), person, number)) return true;
  }
  return false;
}

void cutOneSidedLinks(Database& database, const Namings& namings, int number) {
  Person* person = database.persons.byNumber(number);
  // The families are dealt with before the person's own links: removeMember may dissolve a family,
  // and the lookups further down must see that. The loop runs over a finished list of numbers, not
  // over the families being changed.
  for (const int f : familiesNaming(database, namings, number)) {
    Family* family = database.families.byNumber(f);
    if (namesOneSided(*family, person, number)) {
      family->removeMember(database.persons, static_cast<std::int16_t>(number));
    }
  }
  if (!person || !person->isInUse()) return;
  const Family* parents = familyInUse(database, person->parentFamily());
  if (person->parentFamily() != 0 && !(parents && namesChild(*parents, number))) {
    person->setParentFamily(0);
  }
  // Collected first and removed afterwards, so the marriage list does not change while it is
  // walked by index.
  std::vector<std::int16_t> unstated;
  const int count = std::clamp<int>(person->marriageCount(), 0, Person::kMaxMarriages);
  for (int i = 1; i <= count; ++i) {
    const Family* marriage = familyInUse(database, person->marriage(i));
    if (!marriage || !namesSpouse(*marriage, number)) unstated.push_back(person->marriage(i));
  }
  for (const std::int16_t f : unstated) person->removeMarriage(f);
}

// The links of each person, once the numbers are sound.
std::optional<IntegrityFinding> findOneSidedLink(Database& database, Prompts& prompts) {
  Namings namings;
  // A family naming an unknown person has no entry to offer for clean-up, so it ends the check at
  // once.
  if (const auto family = collectNamings(database, namings)) {
    return IntegrityFinding{*family, IntegrityFinding::familyLink};
  }
  for (int n = 1; n <= database.persons.count(); ++n) {
    if (!hasOneSidedLink(database, namings, n)) continue;
    // The entry can be used without a null test because findIntegrityProblem has already stopped
    // at any empty position.
    if (prompts.askCleanUp(database.persons.byNumber(n)->name()) ==
        Prompts::CleanUpAnswer::exit) {
      return IntegrityFinding{n, IntegrityFinding::personLink};
    }
    cutOneSidedLinks(database, namings, n);
    database.databaseChanged = true;
  }
  return std::nullopt;
}

}  // namespace

std::optional<IntegrityFinding> findIntegrityProblem(Database& database, Prompts& prompts) {
  for (int n = 1; n <= database.persons.count(); ++n) {
    const Person* person = database.persons.byNumber(n);
    if (!person) return IntegrityFinding{n, IntegrityFinding::personMissing};
    // Tested before the name is used, so the question below does not show a damaged text.
    if (person->checkMemory()) return IntegrityFinding{n, IntegrityFinding::personDamaged};
    // A number of 0 is accepted at any position; otherwise the person at position 5 must have
    // number 5.
    if (person->number() == 0 || person->number() == n) continue;
    if (prompts.askCleanUp(person->name()) == Prompts::CleanUpAnswer::exit) {
      return IntegrityFinding{n, IntegrityFinding::personNumber};
    }
    cleanUpPerson(database, n);
  }
  for (int n = 1; n <= database.families.count(); ++n) {
    const Family* family = database.families.byNumber(n);
    if (!family) return IntegrityFinding{n, IntegrityFinding::familyMissing};
    if (family->checkMemory()) return IntegrityFinding{n, IntegrityFinding::familyDamaged};
    if (family->number() != 0 && family->number() != n) {
      return IntegrityFinding{n, IntegrityFinding::familyNumber};
    }
  }
  // Comes last because the link tests treat a number as a list position, which holds only after
  // both walks have passed.
  return findOneSidedLink(database, prompts);
}

bool integrityCheck(Database& database, Prompts& prompts) {
  const auto finding = findIntegrityProblem(database, prompts);
  if (!finding) return true;
  prompts.showDataCorrupt(finding->position, finding->code);
  return false;
}

void cleanUpPerson(Database& database, int position) {
  Person* person = database.persons.byNumber(position);
  if (!person) return;
  // Read before setField replaces it, as the families are searched for the old number.
  const std::int16_t wrongNumber = person->number();
  for (const auto& family : database.families) {
    // Entries can still be null here: this runs during the walk over the persons, before that over
    // the families.
    if (family) family->removeMember(database.persons, wrongNumber);
  }
  person->clearLinks();
  person->setField(1, static_cast<std::int16_t>(position));
  database.databaseChanged = true;
}

}  // namespace kinvela
