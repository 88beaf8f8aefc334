#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/database/Database.h"
#include "core/dates/DateParser.h"
#include "core/printouts/ReportRecords.h"

namespace kinvela {

// The codes of a person finding.
struct PersonFinding {
  enum Code : std::uint16_t {
    badBirthDate = 1,
    badChristeningDate = 2,
    badDeathDate = 3,
    badBurialDate = 4,
    eventsOutOfOrder = 5,  // one finding per event dated before an earlier event
    veryHighAge = 6,       // more than 130 years at death
    marriagesOutOfOrder = 7,
  };
};

// The codes of a family finding.
struct FamilyFinding {
  enum Code : std::uint16_t {
    husbandNotMale = 1,
    wifeNotFemale = 2,
    badMarriageDate = 3,
    badDivorceDate = 4,
    divorcedBeforeMarried = 5,
    childrenOutOfOrder = 6,
  };
};

// Every doubtful date and order of the database with dates read in format: each person
// in list order, then each family. Nothing in the database changes.
std::vector<ValidationFinding> validationFindings(const Database& database, DateFormat format,
                                                  const Today& today);

// The string number of the finding's text; 0 for a code that has none.
int findingTextId(const ValidationFinding& finding);

// The data a finding shows beside its text (the bad date, the age with " years"); "" for
// the findings that show none, and for a record that is gone.
std::string findingValue(const ValidationFinding& finding, const Database& database,
                         DateFormat format, const Today& today);

}  // namespace kinvela
