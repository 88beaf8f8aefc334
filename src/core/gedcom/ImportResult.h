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
  // Those lines, as in the file but in Windows-1252, in file order. Among them are the links
  // that only one side states (a family's CHIL without the child's FAMC, a FAMS whose
  // family does not name the person, either side of a link the other side could not take)
  // and a later occurrence of an event the record already has, with its lines.
  std::vector<std::string> notHandled;
  std::string sentBy = "???";           // the submitter's NAME ("Sent by :")
  int personsInDatabase = 0;            // "Persons :" under "Totally in the database :"
  int familiesInDatabase = 0;
  // Characters of the stored values that Windows-1252 cannot hold: each became "?".
  int unrepresentable = 0;
  GedcomCharset charset = GedcomCharset::ansi;  // the set the values were read in
  // Values longer than their field (a date of more than 15 characters), kept cut: each as
  // "Person 12 (@I5@): " or "Family 3 (@F3@): " followed by the line.
  std::vector<std::string> cutValues;
  // The file ends before its trailer record (0 TRLR): it may be incomplete.
  bool mayBeIncomplete = false;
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

// What the result says of a file without its trailer.
inline constexpr const char* kMayBeIncomplete =
    "The file ends before its trailer (0 TRLR): it may be incomplete.";

// One line of English for a tool or a message box.
std::string describe(const ImportFailure& failure);

}  // namespace kinvela
