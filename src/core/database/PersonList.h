#pragma once

#include "core/database/Person.h"
#include "core/database/RecordList.h"

namespace kinvela {

// All persons of the open database; the person with number n sits at position n - 1.
// Deleted persons stay as empty records (number 0), so numbers are never reused.
class PersonList : public RecordList<Person> {
 public:
  Person* personByNumber(int n) { return byNumber(n); }
  const Person* personByNumber(int n) const { return byNumber(n); }

  // Appends a new person with number count + 1; nullptr when the list is full.
  Person* addPerson();
};

}  // namespace kinvela
