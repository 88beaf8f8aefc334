/*
 * Builds the information lines from two sources: the persons and families counts come from the
 * lists in memory, the other four from the file's path and the file system at the time of the
 * call. Each wording is looked up by number and filled in by filledText, so the arguments are cast
 * to long to fit the %li conversions.
 */
#include "core/database/DatabaseInfo.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "core/text/StringTable.h"

namespace kinvela {

namespace {

namespace fs = std::filesystem;

constexpr int kNameLine = 90;      // "Filename : %s"
constexpr int kFolderLine = 91;    // "Directory : %s"
constexpr int kSizeLine = 92;      // "Size : %li bytes"
constexpr int kSavedLine = 93;     // "Last saved : %02li %s %li at %02li.%02li.%02li"
constexpr int kPersonsLine = 88;   // "Number of persons : %li"
constexpr int kFamiliesLine = 89;  // "Number of families : %li"

// An entry that is null or no longer in use is skipped, so the result can be smaller than the
// list.
template <class List>
long countInUse(const List& list) {
  long inUse = 0;
  for (const auto& entry : list) inUse += entry && entry->isInUse() ? 1 : 0;
  return inUse;
}

std::string sizeLine(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  return ec ? std::string() : filledText(kSizeLine, static_cast<long>(size));
}

std::string lastSavedLine(const fs::path& file) {
  std::error_code ec;
  const fs::file_time_type stamp = fs::last_write_time(file, ec);
  if (ec) return {};
  // The file clock may count from another epoch, so the stamp is converted to system time before
  // it becomes a time_t.
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(stamp));
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  // tm_mon counts from 0, so January takes text 1; tm_year counts from 1900, so 95 is shown as
  // 1995.
  return filledText(kSavedLine, static_cast<long>(local.tm_mday), text(local.tm_mon + 1).c_str(),
                    static_cast<long>(local.tm_year + 1900), static_cast<long>(local.tm_hour),
                    static_cast<long>(local.tm_min), static_cast<long>(local.tm_sec));
}

}  // namespace

std::array<std::optional<std::string>, 6> databaseInfoLines(const Database& database) {
  std::array<std::optional<std::string>, 6> lines;
  lines[4] = filledText(kPersonsLine, countInUse(database.persons));
  lines[5] = filledText(kFamiliesLine, countInUse(database.families));
  if (!database.hasFileName) return lines;

  // The name is shown as the file system spells it, not cut down to Windows-1252.
  std::error_code ec;
  // Made absolute first, because a bare file name has an empty parent path and would show no
  // directory.
  const fs::path file = fs::absolute(fs::path(database.fileName), ec);
  lines[0] = filledText(kNameLine, file.filename().string().c_str());
  lines[1] = filledText(kFolderLine, file.parent_path().string().c_str());
  lines[2] = sizeLine(file);
  lines[3] = lastSavedLine(file);
  return lines;
}

}  // namespace kinvela
