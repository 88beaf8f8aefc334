/*
 * Converts a LogFont to and from its 50 stored bytes: five 16-bit integers, eight single-byte
 * fields, then the face name. storedForm and fromStoredForm spell out the same offsets separately,
 * so a change to one needs the same change in the other.
 */
#include "core/draw/LogFont.h"

#include <algorithm>

namespace kinvela {

namespace {

constexpr std::size_t kFaceNameOffset = 18;

void putInt16(std::uint8_t* at, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  // Working on the unsigned bits keeps the byte order independent of the host: -12 is 0xFFF4 and
  // is stored as F4, FF.
  at[0] = static_cast<std::uint8_t>(bits & 0xFF);
  at[1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t getInt16(const std::uint8_t* at) {
  return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

}  // namespace

std::array<std::uint8_t, LogFont::kStoredSize> LogFont::storedForm() const {
  std::array<std::uint8_t, kStoredSize> bytes{};
  putInt16(&bytes[0], height);
  putInt16(&bytes[2], width);
  putInt16(&bytes[4], escapement);
  putInt16(&bytes[6], orientation);
  putInt16(&bytes[8], weight);
  const std::uint8_t flags[] = {italic,       underline,     strikeOut, charSet,
                                outPrecision, clipPrecision, quality,   pitchAndFamily};
  std::copy(std::begin(flags), std::end(flags), &bytes[10]);
  // Stopping at 31 leaves byte 49 at the zero it was initialised with, so even the longest stored
  // name stays terminated.
  const std::size_t length = std::min(faceName.size(), kFaceNameCapacity);
  std::copy_n(faceName.begin(), length, &bytes[kFaceNameOffset]);
  return bytes;
}

LogFont LogFont::fromStoredForm(std::span<const std::uint8_t, kStoredSize> bytes) {
  LogFont font;
  font.height = getInt16(&bytes[0]);
  font.width = getInt16(&bytes[2]);
  font.escapement = getInt16(&bytes[4]);
  font.orientation = getInt16(&bytes[6]);
  font.weight = getInt16(&bytes[8]);
  font.italic = bytes[10];
  font.underline = bytes[11];
  font.strikeOut = bytes[12];
  font.charSet = bytes[13];
  font.outPrecision = bytes[14];
  font.clipPrecision = bytes[15];
  font.quality = bytes[16];
  font.pitchAndFamily = bytes[17];
  const auto face = bytes.subspan(kFaceNameOffset, kFaceNameCapacity);
  // Without a zero among the 31 bytes, find gives face.end() and all 31 become the name.
  const auto end = std::find(face.begin(), face.end(), std::uint8_t{0});
  font.faceName.assign(face.begin(), end);
  return font;
}

}  // namespace kinvela
