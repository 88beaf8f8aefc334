/*
 * Turns the program's settings into a fixed 369-byte little-endian record and back, and supplies
 * the values a fresh installation starts with. Construction fills the fields from the machine
 * values. storedForm writes each field at its offset, while readStoredForm lays the given bytes
 * over an encoded set of installation values and decodes the result. Both directions share the
 * offsets and the flag list, so a new field needs a change in the encoder, the decoder and the
 * installation values alike. The free functions keep window placements and look up user-field
 * tags.
 */
#include "core/shell/Profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/StringTable.h"

namespace kinvela {

namespace {

using Bytes = std::array<std::uint8_t, Profile::kStoredSize>;

// Offsets in the stored form.
constexpr std::size_t kTreeOptionsAt = 0;
// The 18 tree options take one byte each, 0 to 17. The fonts start 50 bytes apart, and the 30
// two-byte choices run from 118 to 177. These offsets are the file format: moving one makes
// existing records decode wrongly.
constexpr std::size_t kTreeFontAt = 18;
constexpr std::size_t kPrintoutFontAt = 68;
constexpr std::size_t kPrintoutChoicesAt = 118;
// The seven flags take 178 to 184. Bytes 185 to 195 belong to no field, nor do 293 to 300 after
// the seven rectangles or 361 to 368 at the end; storedForm leaves them 0.
constexpr std::size_t kFlagsAt = 178;
constexpr std::size_t kAutoOpenFileAt = 196;
constexpr std::size_t kWindowRectsAt = 237;
constexpr std::size_t kUserFieldLabelsAt = 301;
constexpr std::size_t kListSortOrderAt = 349;
constexpr std::size_t kUserFieldTagAt = 351;
constexpr std::size_t kDateFormatAt = 357;
constexpr std::size_t kSaveAfterUpdatesAt = 359;

constexpr std::size_t kWindowRectSize = 8;
constexpr std::size_t kUserFieldLabelSize = Profile::kUserFieldLabelCapacity + 1;

// The one-byte flags from kFlagsAt on, in stored order.
constexpr std::array<bool Profile::*, 7> kFlags = {
    &Profile::useBackup,         &Profile::saveAtExit,         &Profile::autoOpen,
    &Profile::maximizeTrees,     &Profile::maximizePrintouts,  &Profile::maximizeStatistics,
    &Profile::showIdInLists,
};

constexpr int kFirstUserFieldLabelText = 59;  // "My choice 1 :" .. "My choice 3 :"
constexpr WindowRect kMainWindowInstallationRect = {60, 60, 548, 340};
constexpr int kScreenMargin = 20;  // the other windows fill the screen but this margin

void putInt16(Bytes& b, std::size_t at, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  b[at] = static_cast<std::uint8_t>(bits & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t getInt16(const Bytes& b, std::size_t at) {
  // The bytes are joined as an int and then narrowed, which restores the sign: FF FF gives 65535
  // and becomes -1.
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

// A zero-terminated text in a field of size bytes: at most size - 1 characters.
void putText(Bytes& b, std::size_t at, std::size_t size, const std::string& text) {
  // No terminator is written here. The field's last byte stays untouched, so the text ends
  // properly only because storedForm starts from an all-zero array.
  const std::size_t length = std::min(text.size(), size - 1);
  std::copy_n(text.begin(), length, b.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string getText(const Bytes& b, std::size_t at, std::size_t size) {
  const auto first = b.begin() + static_cast<std::ptrdiff_t>(at);
  // The search stops one byte before the field's end, so a field without a zero yields size - 1
  // characters and never runs into the next field.
  const auto end = std::find(first, first + static_cast<std::ptrdiff_t>(size - 1), 0);
  return std::string(first, end);
}

void putFont(Bytes& b, std::size_t at, const LogFont& font) {
  const auto form = font.storedForm();
  std::copy(form.begin(), form.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

LogFont getFont(const Bytes& b, std::size_t at) {
  return LogFont::fromStoredForm(std::span(b).subspan(at).first<LogFont::kStoredSize>());
}

std::int16_t toInt16(long value) {
  // Clamping keeps an oversized screen or font value at the nearest limit; a plain cast would wrap
  // 40000 to -25536.
  return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

// A 10-point Arial in the measuring printer's pixels.
LogFont installationFont(const InstallationContext& machine) {
  LogFont font;
  // A point is 1/72 inch, so at 300 pixels per inch this is 300 * 10 / 72 = 41.67, stored as -42.
  // In a Windows logical font a negative height means the character height without internal
  // leading.
  font.height = toInt16(-std::lround(machine.logPixelsY * 10.0 / 72.0));
  font.weight = 400;
  font.faceName = "Arial";
  return font;
}

// Every stored field of p from b; p.machine stays.
void decodeInto(Profile& p, const Bytes& b) {
  for (std::size_t i = 0; i < p.treeOptions.size(); ++i) {
    p.treeOptions[i] = b[kTreeOptionsAt + i] != 0;
  }
  p.treeFont = getFont(b, kTreeFontAt);
  p.printoutFont = getFont(b, kPrintoutFontAt);
  for (std::size_t i = 0; i < p.printoutChoices.size(); ++i) {
    p.printoutChoices[i] = getInt16(b, kPrintoutChoicesAt + 2 * i);
  }
  for (std::size_t i = 0; i < kFlags.size(); ++i) p.*kFlags[i] = b[kFlagsAt + i] != 0;
  p.autoOpenFile = getText(b, kAutoOpenFileAt, Profile::kAutoOpenFileCapacity + 1);
  for (std::size_t k = 0; k < p.windowRects.size(); ++k) {
    const std::size_t at = kWindowRectsAt + kWindowRectSize * k;
    p.windowRects[k] = {getInt16(b, at), getInt16(b, at + 2), getInt16(b, at + 4),
                        getInt16(b, at + 6)};
  }
  for (std::size_t i = 0; i < p.userFieldLabels.size(); ++i) {
    p.userFieldLabels[i] = getText(b, kUserFieldLabelsAt + kUserFieldLabelSize * i,
                                   kUserFieldLabelSize);
  }
  p.listSortOrder = getInt16(b, kListSortOrderAt);
  for (std::size_t i = 0; i < p.userFieldTag.size(); ++i) {
    p.userFieldTag[i] = getInt16(b, kUserFieldTagAt + 2 * i);
  }
  p.dateFormat = getInt16(b, kDateFormatAt);
  p.saveAfterUpdates = getInt16(b, kSaveAfterUpdatesAt);
}

}  // namespace

Profile::Profile(const InstallationContext& machineValues) : machine(machineValues) {
  setInstallationValues();
}

void Profile::setInstallationValues() {
  treeOptions = {};
  treeOptions[0] = true;  // ID #
  treeOptions[1] = true;  // birth date
  treeOptions[5] = true;  // death date
  treeFont = installationFont(machine);
  printoutFont = installationFont(machine);
  printoutChoices = {};
  // Clearing through the table covers each stored flag, so the two that start switched on must be
  // set after this loop.
  for (const auto flag : kFlags) this->*flag = false;
  useBackup = true;
  showIdInLists = true;
  autoOpenFile.clear();
  // With the default 640 by 480 screen this is 20, 20, 620, 460. The main window's own rectangle
  // has to follow the fill, which would otherwise overwrite it.
  const WindowRect screenRect = {kScreenMargin, kScreenMargin,
                                 toInt16(long{machine.screenWidth} - kScreenMargin),
                                 toInt16(long{machine.screenHeight} - kScreenMargin)};
  windowRects.fill(screenRect);
  windowRects[kMainWindowRect - 1] = kMainWindowInstallationRect;
  for (std::size_t i = 0; i < userFieldLabels.size(); ++i) {
    // The three labels use consecutive string-table numbers, 59, 60 and 61.
    userFieldLabels[i] = text(kFirstUserFieldLabelText + static_cast<int>(i));
  }
  listSortOrder = 1;  // first name
  userFieldTag = {};
  dateFormat = kFreeFormat;
  saveAfterUpdates = 0;
}

std::array<std::uint8_t, Profile::kStoredSize> Profile::storedForm() const {
  Bytes b{};
  for (std::size_t i = 0; i < treeOptions.size(); ++i) b[kTreeOptionsAt + i] = treeOptions[i];
  putFont(b, kTreeFontAt, treeFont);
  putFont(b, kPrintoutFontAt, printoutFont);
  for (std::size_t i = 0; i < printoutChoices.size(); ++i) {
    putInt16(b, kPrintoutChoicesAt + 2 * i, printoutChoices[i]);
  }
  for (std::size_t i = 0; i < kFlags.size(); ++i) b[kFlagsAt + i] = this->*kFlags[i];
  putText(b, kAutoOpenFileAt, kAutoOpenFileCapacity + 1, autoOpenFile);
  for (std::size_t k = 0; k < windowRects.size(); ++k) {
    const std::size_t at = kWindowRectsAt + kWindowRectSize * k;
    const WindowRect& r = windowRects[k];
    putInt16(b, at, r.left);
    putInt16(b, at + 2, r.top);
    putInt16(b, at + 4, r.right);
    putInt16(b, at + 6, r.bottom);
  }
  for (std::size_t i = 0; i < userFieldLabels.size(); ++i) {
    putText(b, kUserFieldLabelsAt + kUserFieldLabelSize * i, kUserFieldLabelSize,
            userFieldLabels[i]);
  }
  putInt16(b, kListSortOrderAt, listSortOrder);
  for (std::size_t i = 0; i < userFieldTag.size(); ++i) {
    putInt16(b, kUserFieldTagAt + 2 * i, userFieldTag[i]);
  }
  putInt16(b, kDateFormatAt, dateFormat);
  putInt16(b, kSaveAfterUpdatesAt, saveAfterUpdates);
  return b;
}

void Profile::readStoredForm(std::span<const std::uint8_t> bytes) {
  // Laid over the installation values byte by byte, as the record is read in place: a
  // field the bytes end inside keeps the installation value's remaining bytes.
  setInstallationValues();
  // Starting from a full record makes a short input harmless to the fields it does not reach. With
  // 350 bytes, the low byte of listSortOrder at 349 comes from the input and its high byte from
  // the installation value.
  Bytes b = storedForm();
  std::copy_n(bytes.begin(), std::min(bytes.size(), kStoredSize), b.begin());
  decodeInto(*this, b);
}

int Profile::userFieldWithTag(std::int16_t tag) const {
  // Unused fields carry 0 themselves, so without this test a search for 0 would return the first
  // unused field.
  if (tag == 0) return 0;
  for (std::size_t i = 0; i < userFieldTag.size(); ++i) {
    // The lowest field wins when two share a tag: with {0, 3, 3}, tag 3 gives 2.
    if (userFieldTag[i] == tag) return static_cast<int>(i) + 1;
  }
  return 0;
}

void storePlacement(Profile& profile, int k, const WindowRect& rect, bool maximizedOrMinimized) {
  // Skipping a maximized or minimized window preserves the last normal rectangle.
  if (maximizedOrMinimized || k < 1 || k > static_cast<int>(profile.windowRects.size())) return;
  profile.windowRects[static_cast<std::size_t>(k - 1)] = rect;
}

std::string_view userFieldTagName(int value) {
  return value >= 0 && value < static_cast<int>(kUserFieldTags.size())
             ? kUserFieldTags[static_cast<std::size_t>(value)].tag
             : std::string_view{};
}

std::int16_t userFieldTagValue(std::string_view tag) {
  if (tag.empty()) return 0;
  for (const auto& row : kUserFieldTags) {
    if (row.tag == tag) return row.value;
  }
  return 0;
}

std::string userFieldTagRowText(int value) {
  if (value < 0 || value >= static_cast<int>(kUserFieldTags.size())) return {};
  // Indexed by value as in userFieldTagName. Row 0 is a valid row whose tag is empty, so its text
  // starts with the tab.
  const auto& row = kUserFieldTags[static_cast<std::size_t>(value)];
  return std::string(row.tag) + '\t' + text(row.meaningText);
}

}  // namespace kinvela
