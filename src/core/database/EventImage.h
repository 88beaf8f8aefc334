#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/database/Bytes.h"
#include "core/database/TextSlot.h"

namespace kinvela {

// The stored image of one event, kept inside a record's image: date (16), quality (2),
// the slot of the place (6) and of the source (6). The place and source texts follow
// the images separately.
namespace eventImage {

constexpr std::size_t kSize = 30;
constexpr std::size_t kDateField = 16;
constexpr std::size_t kDateCapacity = kDateField - 1;
constexpr std::size_t kQualityAt = 16;
constexpr std::size_t kQualityField = 2;
// Where the slot (its length word first) of text 0 (place) or 1 (source) sits.
constexpr std::size_t slotAt(int text) {
  return 18 + kTextSlotImageSize * static_cast<std::size_t>(text);
}

// The event's fields, for the image that begins at at in bytes.
inline std::string_view date(std::string_view bytes, std::size_t at) {
  return beforeZero(bytes.substr(at, kDateField)).substr(0, kDateCapacity);
}
inline std::string_view quality(std::string_view bytes, std::size_t at) {
  return beforeZero(bytes.substr(at + kQualityAt, kQualityField)).substr(0, 1);
}
inline void setDate(std::string& bytes, std::size_t at, std::string_view text) {
  putTextField(bytes, at, kDateField, cutView(text, kDateCapacity));
}
inline void setQuality(std::string& bytes, std::size_t at, std::string_view text) {
  putTextField(bytes, at + kQualityAt, kQualityField, cutView(text, 1));
}

}  // namespace eventImage

}  // namespace kinvela
