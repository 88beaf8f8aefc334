/*
 * Gathers relatives by following family links depth first. The ancestor and descendant walks may
 * take a person more than once and cut a line only where it returns to someone already on it.
 * RelativesWalk relies on visited flags kept in the persons and families themselves, so each is
 * taken once, and the mode that reaches a person first decides how far the walk goes from there.
 * The walks write into the records they pass, so a later walk overwrites generations and numbers.
 */
#include "core/database/Relations.h"

#include <algorithm>

namespace kinvela {

namespace {

// Links to empty slots count as no link.
Person* linkedPerson(Database& database, std::int16_t number) {
  Person* person = database.persons.personByNumber(number);
  return person && person->isInUse() ? person : nullptr;
}

Family* linkedFamily(Database& database, std::int16_t number) {
  Family* family = database.families.familyByNumber(number);
  return family && family->isInUse() ? family : nullptr;
}

// The persons of the line being walked, to stop a line that comes back to itself.
using Line = std::vector<const Person*>;

bool onLine(const Line& line, const Person& person) {
  return std::find(line.begin(), line.end(), &person) != line.end();
}

// side is 0 for the father and 1 for the mother: the mother of number 5 gets 5 * 2 + 1 = 11. The
// doubling is done unsigned because signed overflow is undefined.
std::int32_t parentNumber(std::int32_t number, std::uint32_t side) {
  // Beyond 31 generations the number wraps, as a 32-bit value does.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(number) * 2u + side);
}

void walkAncestors(Database& database, PersonSelection& selection, std::int16_t generation,
                   std::int32_t number, Person& person, Line& line) {
  // Tested before anything is written, so a person met again on its own line keeps the values of
  // the first meeting.
  if (onLine(line, person)) return;
  person.setGeneration(generation);
  // A person reached along two lines stands in selection twice as the same pointer, so both
  // entries show the number and generation of the later visit.
  person.ancestorNumber = number;
  selection.push_back(&person);
  const Family* family = linkedFamily(database, person.parentFamily());
  // Returning before the push keeps push_back and pop_back in pairs.
  if (!family) return;
  line.push_back(&person);
  const auto next = static_cast<std::int16_t>(generation - 1);
  if (Person* father = linkedPerson(database, family->husband())) {
    walkAncestors(database, selection, next, parentNumber(number, 0), *father, line);
  }
  if (Person* mother = linkedPerson(database, family->wife())) {
    walkAncestors(database, selection, next, parentNumber(number, 1), *mother, line);
  }
  // line holds just the path from the start to the current person. Without the pop, an ancestor
  // shared by father and mother would be mistaken for a loop and left out the second time.
  line.pop_back();
}

void walkDescendants(Database& database, PersonSelection& selection, std::int16_t depth,
                     Person& person, Line& line) {
  if (onLine(line, person)) return;
  person.setGeneration(depth);
  selection.push_back(&person);
  line.push_back(&person);
  const auto next = static_cast<std::int16_t>(depth + 1);
  // Marriages and children are numbered from 1. The second limit in each loop stops a stored count
  // that is too high from asking for a slot beyond the maximum.
  for (int m = 1; m <= person.marriageCount() && m <= Person::kMaxMarriages; ++m) {
    const Family* family = linkedFamily(database, person.marriage(m));
    if (!family) continue;
    for (int c = 1; c <= family->childCount() && c <= Family::kMaxChildren; ++c) {
      if (Person* child = linkedPerson(database, family->child(c))) {
        walkDescendants(database, selection, next, *child, line);
      }
    }
  }
  line.pop_back();
}

void mark(std::vector<std::uint8_t>& marks, std::int16_t number) {
  if (number > 0 && static_cast<std::size_t>(number) <= marks.size()) marks[number - 1] = 1;
}

// Holds the targets of one walk as references, so the recursion passes only a mode and a person.
// The database, selections and mark arrays must outlive it.
class RelativesWalk {
 public:
  RelativesWalk(Database& database, PersonSelection& persons, FamilySelection& families,
                std::vector<std::uint8_t>& personMarks, std::vector<std::uint8_t>& familyMarks)
      : database_(database),
        persons_(persons),
        families_(families),
        personMarks_(personMarks),
        familyMarks_(familyMarks) {}

  void walk(int mode, Person& person) {
    if (person.visited) return;
    persons_.push_back(&person);
    mark(personMarks_, person.number());
    // Set before any link is followed, so a walk that comes back here ends at the test above.
    person.visited = true;
    switch (mode) {
      case kRelativesAncestors:
        if (Family* parents = take(person.parentFamily())) walkSpouses(*parents, 0, mode);
        break;
      case kRelativesAncestorsAndDescendants:
        // The parents' family is looked up but not taken. The father's own walkMarriages must
        // still find it unvisited, or it would skip the family and never reach the brothers and
        // sisters.
        if (Family* parents = linkedFamily(database_, person.parentFamily())) {
          walkSpouses(*parents, 0, mode);
        }
        walkMarriages(person, kRelativesPersonOnly, mode);
        break;
      case kRelativesDescendantsWithSpouses:
        walkMarriages(person, kRelativesPersonOnly, mode);
        break;
      case kRelativesDescendantsWithSpousesParents:
        // Children go on in the same mode, while a spouse adds only its parents' family and the
        // parents themselves.
        walkMarriages(person, kRelativesSpouseWithParents, mode);
        break;
      case kRelativesFamily:
        walkMarriages(person, kRelativesPersonOnly, kRelativesPersonOnly);
        break;
      case kRelativesSpouseWithParents:
        if (Family* parents = take(person.parentFamily())) {
          walkSpouses(*parents, 0, kRelativesPersonOnly);
        }
        break;
      default:
        break;
    }
  }

 private:
  // A family that exists and is not yet visited is taken; nullptr otherwise.
  Family* take(std::int16_t number) {
    Family* family = linkedFamily(database_, number);
    if (!family || family->visited) return nullptr;
    family->visited = true;
    families_.push_back(family);
    mark(familyMarks_, family->number());
    return family;
  }

  // Husband and wife of family except the person numbered self.
  void walkSpouses(Family& family, std::int16_t self, int mode) {
    for (std::int16_t number : {family.husband(), family.wife()}) {
      // With self 0 neither parent is left out, as 0 is no person's number.
      if (number == self) continue;
      if (Person* spouse = linkedPerson(database_, number)) walk(mode, *spouse);
    }
  }

  void walkMarriages(Person& person, int spouseMode, int childMode) {
    for (int m = 1; m <= person.marriageCount() && m <= Person::kMaxMarriages; ++m) {
      // A family taken earlier, for instance through the other spouse, is skipped together with
      // its children.
      Family* family = take(person.marriage(m));
      if (!family) continue;
      walkSpouses(*family, person.number(), spouseMode);
      for (int c = 1; c <= family->childCount() && c <= Family::kMaxChildren; ++c) {
        if (Person* child = linkedPerson(database_, family->child(c))) walk(childMode, *child);
      }
    }
  }

  Database& database_;
  PersonSelection& persons_;
  FamilySelection& families_;
  std::vector<std::uint8_t>& personMarks_;
  std::vector<std::uint8_t>& familyMarks_;
};

}  // namespace

void collectAncestors(Database& database, PersonSelection& selection, std::int16_t generation,
                      std::int32_t number, Person& person) {
  Line line;
  walkAncestors(database, selection, generation, number, person, line);
}

void collectDescendants(Database& database, PersonSelection& selection, std::int16_t depth,
                        Person& person) {
  Line line;
  walkDescendants(database, selection, depth, person, line);
}

void collectRelatives(Database& database, int mode, PersonSelection& persons,
                      FamilySelection& families, std::vector<std::uint8_t>& personMarks,
                      std::vector<std::uint8_t>& familyMarks, Person& person) {
  RelativesWalk(database, persons, families, personMarks, familyMarks).walk(mode, person);
}

}  // namespace kinvela
