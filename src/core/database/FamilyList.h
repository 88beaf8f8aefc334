#pragma once

#include "core/database/Family.h"
#include "core/database/RecordList.h"

namespace kinvela {

// All families of the open database; the family with number n sits at position n - 1.
// Dissolved families stay as empty records (number 0), so numbers are never reused.
class FamilyList : public RecordList<Family> {
 public:
  Family* familyByNumber(int n) { return byNumber(n); }
  const Family* familyByNumber(int n) const { return byNumber(n); }

  // Appends a new family with number count + 1; nullptr when the list is full.
  Family* addFamily();
};

}  // namespace kinvela
