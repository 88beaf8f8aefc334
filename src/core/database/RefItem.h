#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kinvela {

// One reference-material item of a person. Its stored form (21 bytes and the description)
// is written and read by Person.
struct RefItem {
  static constexpr std::size_t kObjectNameField = 14;  // zero-terminated

  std::uint8_t kind = 1;
  std::string description;
  std::string objectName;  // "KNP%05i.%03i": the person's number and refCounter

  // The person sheets print the picture of the first item whose description starts with *.
  bool isMarkedForPrint() const { return !description.empty() && description.front() == '*'; }

  bool operator==(const RefItem&) const = default;
};

// "KNP00012.003" for person 12 and refCounter 3.
std::string makeObjectName(std::int16_t personNumber, std::int16_t refCounter);

// Where an item's object file lives: folder / the database's file name without folder
// and extension / objectName. Empty when objectName is not a plain file name (it comes
// from the database file), so no item reaches a file outside that folder.
std::filesystem::path objectFilePath(const RefItem& item, const std::filesystem::path& folder,
                                     std::string_view databaseFileName);

// Deletes the item's object file in the current folder; a missing file is no error.
void deleteObjectFile(const RefItem& item, std::string_view databaseFileName);

}  // namespace kinvela
