#include "core/database/IntegrityCheck.h"

namespace kinvela {

std::optional<IntegrityFinding> findIntegrityProblem(Database& database, Prompts& prompts) {
  for (int n = 1; n <= database.persons.count(); ++n) {
    const Person* person = database.persons.byNumber(n);
    if (!person) return IntegrityFinding{n, IntegrityFinding::personMissing};
    if (person->checkMemory()) return IntegrityFinding{n, IntegrityFinding::personDamaged};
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
  return std::nullopt;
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
  const std::int16_t wrongNumber = person->number();
  for (const auto& family : database.families) {
    if (family) family->removeMember(database.persons, wrongNumber);
  }
  person->clearLinks();
  person->setField(1, static_cast<std::int16_t>(position));
  database.databaseChanged = true;
}

}  // namespace kinvela
