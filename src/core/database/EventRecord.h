#pragma once

#include <cstddef>
#include <string>

#include "core/database/TextSlot.h"

namespace kinvela {

// One event of a person (birth, christening, death, burial) or the marriage of a family.
struct EventRecord {
  static constexpr std::size_t kDateCapacity = 15;
  static constexpr std::size_t kQualityCapacity = 1;

  std::string date;           // "" = no date
  std::string quality = "0";  // data quality, one character
  TextSlot place;
  TextSlot source;  // multi-line

  bool operator==(const EventRecord&) const = default;
};

}  // namespace kinvela
