#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/database/Bytes.h"

namespace kinvela {

// One event (birth, christening, death, burial of a person; the marriage of a family).
// Its stored image is 30 bytes: date (16), quality (2), place slot (6), source slot (6);
// the place and source texts follow the images separately.
class EventRecord {
 public:
  static constexpr std::size_t kImageSize = 30;
  static constexpr std::size_t kDateCapacity = 15;

  const std::string& date() const { return date_; }
  const std::string& quality() const { return quality_; }
  const std::string& place() const { return place_; }
  const std::string& source() const { return source_; }

  void setDate(std::string_view text);     // cut to 15 characters
  void setQuality(std::string_view text);  // its first character only
  void setPlace(std::string_view text);
  void setSource(std::string_view text);
  void appendSource(std::string_view text);  // a new line (CR LF) behind the old source

  void writeImage(ByteWriter& out) const;
  void writeImage(ByteCursor& out) const;
  void writeTexts(ByteWriter& out) const;
  void writeTexts(ByteCursor& out) const;
  // The bytes writeTexts appends.
  std::size_t storedTextSize() const;

  // Reading is in two steps, as the texts of all images follow the images.
  struct Image {
    std::uint16_t placeLength = 0;
    std::uint16_t sourceLength = 0;
  };
  Image readImage(ByteReader& in);
  void readTexts(ByteReader& in, const Image& image);

  bool operator==(const EventRecord&) const = default;

 private:
  std::string date_;
  std::string quality_ = "0";
  std::string place_;
  std::string source_;
};

}  // namespace kinvela
