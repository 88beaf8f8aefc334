#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/Database.h"
#include "core/database/FileBytes.h"
#include "core/database/Relations.h"
#include "core/dates/Today.h"
#include "core/shell/Profile.h"

namespace kinvela {

// What to include: the radio buttons 111..116 of the export dialog, less 110.
enum IncludeMode : int {
  kIncludeAllPersons = 1,
  kIncludeAncestors = 2,                     // "Ancestors of a person"
  kIncludeAncestorsAndDescendants = 3,       // "Anc. + descendants of these"
  kIncludeDescendantsWithSpouses = 4,        // "Descendants (incl. spouses)"
  kIncludeDescendantsAndSpousesParents = 5,  // "Descendants + spouses parents"
  kIncludeFamily = 6,                        // "Family (person + spouses + children)"
};

// What one export writes: persons and families in the order they were taken, and one
// mark per person and family number (index number - 1) over the whole database.
struct ExportSet {
  PersonSelection persons;
  FamilySelection families;
  std::vector<std::uint8_t> personMarks;
  std::vector<std::uint8_t> familyMarks;
};

// Clears every visited mark, then takes every person and family (mode 1) or walks the
// relatives of start (modes 2..6). nullopt for another mode or a walk without start.
std::optional<ExportSet> collectExportSet(Database& database, int includeMode, Person* start);

// The whole GEDCOM file of set: header, person records, family records, trailer; lines end
// in CR LF and texts are written as stored (Windows-1252, "1 CHAR ANSI"). fileName is the
// file's full path for the header's FILE line (turned to capitals there).
std::string gedcomText(const ExportSet& set, const Profile& profile, const Today& today,
                       std::string_view fileName);

// Writes gedcomText to path (made absolute for the FILE line), replacing an existing
// file only once the new one is complete.
std::optional<FileWriteError> writeGedcom(const std::string& path, const ExportSet& set,
                                          const Profile& profile, const Today& today);

}  // namespace kinvela
