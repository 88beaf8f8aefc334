#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kinvela {

// A logical font as the profile stores it: what the font chooser returns and the gui
// turns into a real font. Its stored form is 50 bytes, integers little-endian.
struct LogFont {
  static constexpr std::size_t kStoredSize = 50;
  static constexpr std::size_t kFaceNameCapacity = 31;  // in a 32-byte zero-terminated field

  std::int16_t height = 0;  // negative: character height in device pixels
  std::int16_t width = 0;
  std::int16_t escapement = 0;
  std::int16_t orientation = 0;
  std::int16_t weight = 0;  // 400 normal, 700 bold
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::string faceName;  // Windows-1252, at most 31 characters are stored

  // The face name is cut to 31 characters and zero-filled to 32 bytes.
  std::array<std::uint8_t, kStoredSize> storedForm() const;

  // The face name ends at its first zero byte, after 31 characters at the latest.
  static LogFont fromStoredForm(std::span<const std::uint8_t, kStoredSize> bytes);

  bool operator==(const LogFont&) const = default;
};

}  // namespace kinvela
