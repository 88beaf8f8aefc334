/*
 * Looks up person numbers through linkedPerson and gives their names for display.
 */
#include "gui/editing/FamilyNames.h"

#include "core/editing/FamilyLinks.h"
#include "gui/platform/QtText.h"

namespace kinvela {

QString personNameOr(const Database& database, std::int16_t number) {
  const Person* person = linkedPerson(database, number);
  return person ? toQString(person->name()) : QStringLiteral("????");
}

QStringList childNames(const Database& database, const Family& family) {
  QStringList names;
  // Children count from 1; a number without a linked person is left out, so the list can be
  // shorter than childCount().
  for (int i = 1; i <= family.childCount(); ++i) {
    if (const Person* child = linkedPerson(database, family.child(i))) {
      names << toQString(child->name());
    }
  }
  return names;
}

}  // namespace kinvela
