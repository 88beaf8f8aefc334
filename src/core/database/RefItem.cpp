/*
 * Builds the names of reference items' object files, turns a stored name into a path beneath the
 * database's own subfolder, and deletes such files through that same path check.
 */
#include "core/database/RefItem.h"

#include <cstdio>
#include <system_error>

namespace kinvela {

std::string makeObjectName(std::int16_t personNumber, std::int16_t refCounter) {
  char name[32];
  std::snprintf(name, sizeof name, "KNP%05d.%03d", personNumber, refCounter);
  // Counters up to 999 give 12 characters and 1000 gives 13, the most that fits beside the
  // terminating zero; longer names lose their tail.
  return std::string(name).substr(0, RefItem::kObjectNameField - 1);
}

std::filesystem::path objectFilePath(const RefItem& item, const std::filesystem::path& folder,
                                     std::string_view databaseFileName) {
  const std::filesystem::path name(item.objectName);
  // "." and ".." equal their own filename(), so the comparison alone would let them through.
  if (name.empty() || name != name.filename() || name == "." || name == "..") return {};
  const auto stem = std::filesystem::path(std::string(databaseFileName)).stem();
  return folder / stem / name;
}

void deleteObjectFile(const RefItem& item, std::string_view databaseFileName) {
  std::error_code ignored;
  const auto folder = std::filesystem::current_path(ignored);
  if (ignored || item.objectName.empty()) return;
  // A refused name arrives as an empty path, which removes nothing; errors end up in the ignored
  // code instead of throwing.
  std::filesystem::remove(objectFilePath(item, folder, databaseFileName), ignored);
}

}  // namespace kinvela
