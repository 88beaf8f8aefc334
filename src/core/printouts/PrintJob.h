#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/database/Person.h"
#include "core/draw/LogFont.h"
#include "core/draw/Surface.h"
#include "core/editing/PersonListItem.h"
#include "core/printouts/ReportKind.h"
#include "core/printouts/ReportRecords.h"

namespace kinvela {

struct StatResult;

// The "Data in printout" choices, in the order of their check boxes 131..148.
enum class DataChoice : std::uint8_t {
  sex,
  birth,
  christening,
  death,
  burial,
  birthName,
  occupation,
  reference,
  userField1,
  userField2,
  userField3,
  marriage,
  ancestorNumber,
  refMaterial,
  idNumber,
  sources,
  picture,
  age,
};
inline constexpr int kDataChoiceCount = 18;
// Check box id of the first choice; box id - kFirstDataBox is the choice.
inline constexpr int kFirstDataBox = 131;

// Which persons a person printout holds.
enum class Include : std::int16_t {
  none = 0,
  onePerson = 1,
  ancestors = 2,
  descendants = 3,
  allPersons = 4,
  treeIndex = 5,  // the printed tree's own list; adds nothing to the title
};

// One entry of a printed tree's index: the person and the page that holds its box.
struct TreeIndexEntry {
  PersonListItem item;
  std::int16_t treePage = 0;
};

// The records a printout prints, in print order. Person printouts hold PersonListItems
// (already sorted when the set was made sorted); the text search, the data validation and
// the tree index their own records.
using PrintSetEntries = std::variant<std::vector<PersonListItem>, std::vector<SearchHit>,
                                     std::vector<ValidationFinding>, std::vector<TreeIndexEntry>>;

struct PrintSet {
  PrintSetEntries entries;

  int count() const {
    return std::visit([](const auto& list) { return static_cast<int>(list.size()); }, entries);
  }
  bool empty() const { return count() == 0; }
  // The entries of type T; nullptr when the set holds another kind of record.
  template <class T>
  const std::vector<T>* as() const {
    return std::get_if<std::vector<T>>(&entries);
  }
};

// What the printout being shown prints and how its pages are measured. Filled by the
// printout setup and the other openers, and by the printout window; passed by reference
// to the page routines, which change only itemIndex.
struct PrintJob {
  // The printable area of the current printer.
  std::int16_t printerWidthMm = 0;
  std::int16_t printerHeightMm = 0;
  std::int16_t printerWidthPx = 0;
  std::int16_t printerHeightPx = 0;
  ReportKind kind = ReportKind::personIndex;
  // Output position of the printable area of the page being laid out.
  std::int16_t pageTop = 0;
  std::int16_t pageLeft = 0;
  // round(-1.2 x printoutFont.height), printer pixels.
  std::uint16_t printerLineHeight = 0;
  Include include = Include::none;
  std::int16_t pageCount = 0;
  // 1-based index into set of the record being laid out.
  std::int16_t itemIndex = 1;
  // ListMode of the set; 0 unsorted.
  std::int16_t sortKey = 0;
  // The person the selection starts from; not owned.
  const Person* person = nullptr;
  PrintSet set;
  bool previewMode = false;
  bool writeToFile = false;
  // What a run in file mode has written: Windows-1252, CR LF line ends.
  std::string textFile;
  // Output units per printer pixel.
  double scaleX = 1.0;
  double scaleY = 1.0;
  // Printer pixels per millimetre.
  double xPxPerMm = 1.0;
  double yPxPerMm = 1.0;
  // The printout font: a copy of the profile's, height negative in printer pixels.
  LogFont printoutFont;

  std::array<bool, kDataChoiceCount> dataFlags{};
  bool showHeader = false;
  bool showPageNumber = false;
  bool showDate = false;
  std::string customTitle;  // kind 99; at most 84 characters
  // The statistic kinds 96 and 99 draw; not owned.
  const StatResult* statistics = nullptr;

  // The blank person the blank worksheets print; made by the first such printout and
  // kept from then on, since sets may point at it.
  std::unique_ptr<Person> blankPerson;

  bool choice(DataChoice c) const { return dataFlags[static_cast<std::size_t>(c)]; }
  void setChoice(DataChoice c, bool on) { dataFlags[static_cast<std::size_t>(c)] = on; }
  void setHeadline(bool on) { showHeader = showPageNumber = showDate = on; }
};

}  // namespace kinvela
