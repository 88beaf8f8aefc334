#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

}  // namespace kinvela
