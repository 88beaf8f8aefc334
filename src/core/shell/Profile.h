#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/dates/DateParser.h"
#include "core/draw/LogFont.h"

namespace kinvela {

// A window's rectangle in screen coordinates.
struct WindowRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;

  bool operator==(const WindowRect&) const = default;
};

// The machine values some installation values depend on; start-up knows them before the
// profile is made. The defaults stand in when there is no printer or screen (tools, tests).
struct InstallationContext {
  int logPixelsY = 300;  // vertical resolution of the measuring printer, pixels per inch
  int screenWidth = 640;
  int screenHeight = 480;

  bool operator==(const InstallationContext&) const = default;
};

// The windows that keep their place in windowRects; windowRects[k - 1] is window k.
constexpr int kMainWindowRect = 1;
constexpr int kStatisticsWindowRect = 2;
constexpr int kPrintoutWindowRect = 3;
constexpr int kTreeWindowRect = 4;
constexpr int kTreePrintWindowRect = 5;

// Every setting that outlives a program run. Stored (type 1002) as exactly 369 bytes.
struct Profile {
  static constexpr std::size_t kStoredSize = 369;
  static constexpr std::size_t kAutoOpenFileCapacity = 40;
  static constexpr std::size_t kUserFieldLabelCapacity = 15;

  // A profile with the installation values.
  explicit Profile(const InstallationContext& machine = {});

  // The installation values over every field, fonts, placements and labels included.
  void setInstallationValues();

  // Texts longer than their field are cut; reserved bytes are 0.
  std::array<std::uint8_t, kStoredSize> storedForm() const;

  // The stored bytes that follow the type number in the file, as many as it holds: the
  // installation values are set first and the bytes laid over the record from offset 0,
  // so a shorter record from an older version keeps installation values for the rest.
  // Bytes beyond 369 are ignored.
  void readStoredForm(std::span<const std::uint8_t> bytes);

  // The first user field 1..3 whose GEDCOM meaning is tag (1..7), or 0 when none;
  // 0 ("not used") is no meaning and also gives 0.
  int userFieldWithTag(std::int16_t tag) const;

  std::array<bool, 18> treeOptions{};  // [i - 1]: check box 150 + i of the tree setup
  LogFont treeFont;
  LogFont printoutFont;
  std::array<std::int16_t, 30> printoutChoices{};
  bool useBackup = false;
  bool saveAtExit = false;
  bool autoOpen = false;
  bool maximizeTrees = false;
  bool maximizePrintouts = false;
  bool maximizeStatistics = false;
  bool showIdInLists = false;
  std::string autoOpenFile;  // at most 40 characters are stored
  std::array<WindowRect, 7> windowRects{};  // [k - 1]: window k (kMainWindowRect ..)
  std::array<std::string, 3> userFieldLabels;  // at most 15 characters each are stored
  std::int16_t listSortOrder = 0;              // ListMode 1..5
  std::array<std::int16_t, 3> userFieldTag{};  // GEDCOM meaning of user field i + 1
  DateFormat dateFormat = kFreeFormat;
  std::int16_t saveAfterUpdates = 0;  // 0 = never

  // Where the machine-dependent installation values come from; not stored.
  InstallationContext machine;

  bool operator==(const Profile&) const = default;
};

// Unless the window is maximized or minimized, windowRects k := rect. k outside 1..7 is
// ignored.
void storePlacement(Profile& profile, int k, const WindowRect& rect, bool maximizedOrMinimized);

// The GEDCOM meanings a user field can carry, in value order: the rows of the list on
// the "Im/Export" page.
struct UserFieldTagRow {
  std::int16_t value;
  std::string_view tag;  // "" for 0, not used
  int meaningText;       // string-table number of the meaning
};

inline constexpr std::array<UserFieldTagRow, 8> kUserFieldTags = {{
    {0, "", 62},      // "Not used"
    {1, "CAUS", 49},  // "Cause of death"
    {2, "NATI", 50},  // "Nationality"
    {3, "RELI", 51},  // "Religion"
    {4, "SSN", 52},   // "Social security number"
    {5, "PHON", 53},  // "Telephone number"
    {6, "TITL", 54},  // "Title"
    {7, "EDUC", 55},  // "Education"
}};

// The tag of a value ("CAUS" for 1); "" for 0 and numbers outside the table.
std::string_view userFieldTagName(int value);

// The value whose tag is exactly tag; 0 when none has it (the empty tag included).
std::int16_t userFieldTagValue(std::string_view tag);

// A list row: the tag, a tab, the meaning ("CAUS\tCause of death"); "" outside 0..7.
std::string userFieldTagRowText(int value);

}  // namespace kinvela
