#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kinvela {

// The compressed form of the distribution files: the "SZDD" LZ format of the classic
// compress/expand tools. A 14-byte header (the magic, mode 'A', the last character of the
// original name that the stored name replaced by '_', the original length as 32-bit
// little-endian), then LZSS data over a 4096-byte window filled with spaces and written
// from position 4096 - 16: a control byte whose bits (lowest first) say literal (1) or
// match (0); a match is two bytes, a 12-bit window position and a 4-bit length - 3.

enum class SzddError : std::uint8_t {
  none,
  badMagic,        // not a compressed file
  badMode,         // a compressed file, but not of mode 'A'
  truncated,       // the data ends before the original length is reached
  lengthMismatch,  // the data goes on past the original length
};

struct SzddExpansion {
  std::vector<std::uint8_t> data;  // the original bytes; empty on an error
  std::uint8_t missingChar = 0;    // from the header, 0 when the compressor did not say
  SzddError error = SzddError::none;
  std::size_t errorOffset = 0;  // byte offset in the stored file where it went wrong

  bool ok() const { return error == SzddError::none; }
};

// A few words for the user: "truncated", "not a compressed file", ...
const char* szddErrorText(SzddError error);

// True when the stored bytes begin with the full 8-byte magic.
bool hasSzddMagic(std::span<const std::uint8_t> stored);

SzddExpansion expandSzdd(std::span<const std::uint8_t> stored);

// The compressed form of `original`; `missingChar` goes into the header as is.
std::vector<std::uint8_t> compressSzdd(std::span<const std::uint8_t> original,
                                       std::uint8_t missingChar = 0);

}  // namespace kinvela
