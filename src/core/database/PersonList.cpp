/*
 * Appends persons numbered by the count after appending, so the first gets 1.
 */
#include "core/database/PersonList.h"

namespace kinvela {

Person* PersonList::addPerson() {
  Person* person = appendNew();
  if (person) *person = Person(static_cast<std::int16_t>(count()));
  return person;
}

}  // namespace kinvela
