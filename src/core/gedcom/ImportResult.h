#pragma once

#include <string>
#include <vector>

#include "core/gedcom/CharacterSets.h"

namespace kinvela {

// What one import did, as the result window shows it.
struct ImportResult {
  int persons = 0;                      // INDI records of the file ("Persons :")
  int families = 0;                     // FAM records ("Families :")
  int linesNotHandled = 0;              // "Unknown tags :"
  std::vector<std::string> notHandled;  // those lines, as in the file but in Windows-1252
  std::string sentBy = "???";           // the submitter's NAME ("Sent by :")
  int personsInDatabase = 0;            // "Persons :" under "Totally in the database :"
  int familiesInDatabase = 0;
  // Characters of the stored values that Windows-1252 cannot hold: each became "?".
  int unrepresentable = 0;
  GedcomCharset charset = GedcomCharset::ansi;  // the set the values were read in
};

// Why an import did not run. In every case the database is as it was.
struct ImportFailure {
  enum class Kind {
    cannotOpen,       // message 5, "The file cannot be opened"
    notGedcom,        // message 17, "The file is not in GEDCOM-format"
    tooManyPersons,   // the database would pass its limit of persons
    tooManyFamilies,  // ... of families
    cannotRead,       // the file could not be read to its end
  };
  Kind kind = Kind::cannotOpen;
  int inFile = 0;      // tooMany...: the records of the file
  int inDatabase = 0;  // tooMany...: the entries the database keeps beside them
  int limit = 0;       // tooMany...: what the database can hold

  bool operator==(const ImportFailure&) const = default;
};

// One line of English for a tool or a message box.
std::string describe(const ImportFailure& failure);

}  // namespace kinvela
