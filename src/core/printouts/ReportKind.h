#pragma once

#include <cstdint>

namespace kinvela {

// The printout kinds, each with its own page routine.
enum class ReportKind : std::uint16_t {
  personData = 1,       // the person data dialog's print: a person data sheet
  personList = 2,       // "Person data in listform"
  personSheets = 3,     // "Person data (1 per. page)"
  worksheet = 4,        // "Person worksheet"
  missingData = 5,      // "Missing person data"
  personIndex = 6,      // "Person index"
  descendantChart = 7,  // "Descendantchart"
  blankWorksheets = 8,  // "10 blank worksheets"
  familyGroup = 9,      // "Family group"
  textSearch = 95,
  lifeLines = 96,
  treeIndex = 97,
  validation = 98,
  barChart = 99,
};

// Worksheets rule their pages down to the bottom and charts draw: neither has a text form.
constexpr bool canWriteToFile(ReportKind kind) {
  return kind != ReportKind::worksheet && kind != ReportKind::blankWorksheets &&
         kind != ReportKind::lifeLines && kind != ReportKind::barChart;
}

}  // namespace kinvela
