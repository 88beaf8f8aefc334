#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/database/FamilyList.h"
#include "core/database/PersonList.h"

namespace kinvela {

// The open database: the program-wide state that every editing, walking and file
// operation is handed by reference.
struct Database {
  static constexpr std::size_t kFileNameCapacity = 45;
  static constexpr const char* kNoName = "NONAME.GEN";

  PersonList persons;   // capacity 10, growth 5 at start-up
  FamilyList families;  // likewise
  std::string fileName = kNoName;
  bool hasFileName = false;
  bool databaseChanged = false;       // unsaved changes
  std::int16_t updatesSinceSave = 0;  // accepted person changes since the last save
};

}  // namespace kinvela
