#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/gedcom/GedcomTags.h"

namespace kinvela {

// Reads a GEDCOM file line by line. A line ends at LF, CR LF or CR, whichever the writing
// program used; a UTF-8 byte-order mark at the start of the file is passed over.
class GedcomLineReader {
 public:
  // Longer lines are cut here (and reported by cut()): no text of a person is longer.
  static constexpr std::size_t kMaxLineLength = 65534;

  // Reads from the start of file, which stays open and owned by the caller.
  explicit GedcomLineReader(std::FILE* file);

  // Back to the start of the file for another pass; false when the file cannot seek.
  bool rewind();

  // The next line without its line end, valid until the next call; false at the end.
  bool next(std::string_view& line);

  bool cut() const { return cut_; }           // the last line was longer than the maximum
  bool failed() const { return failed_; }     // a read error ended the file early
  bool hadByteOrderMark() const { return hadByteOrderMark_; }

 private:
  bool refill();
  void keep(const char* from, std::size_t length);

  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool failed_ = false;
  bool skipLf_ = false;       // the buffer ended on a CR: a LF first in the next one belongs to it
  bool atStart_ = true;
  bool cut_ = false;
  bool hadByteOrderMark_ = false;
  std::string carry_;         // a line that runs over the end of the buffer
};

// The first CR or LF in [from, end), or end; inline, as it runs for every line. Eight bytes
// at a time: a byte of a word that equals one of them shows as a set high bit (the lowest
// such bit is exact on a little-endian machine); the last few bytes one by one.
inline const char* findLineEnd(const char* from, const char* end) {
  const char* p = from;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    for (; end - p >= 8; p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t lf = word ^ (kOnes * '\n');
      const std::uint64_t cr = word ^ (kOnes * '\r');
      const std::uint64_t hits = (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighs;
      if (hits != 0) return p + std::countr_zero(hits) / 8;
    }
  }
  for (; p < end; ++p) {
    if (*p == '\n' || *p == '\r') return p;
  }
  return end;
}

// The format test on the first 128 bytes of a file: a line end within the first 101 bytes
// and the text "HEAD" among them.
bool looksLikeGedcom(std::string_view start);

// One line taken apart: level, an optional cross-reference before the tag, the tag, and an
// optional pointer at the start of the value.
struct GedcomLine {
  bool hasLevel = false;    // false: after leading spaces the line does not begin with a digit
  bool malformed = false;   // an "@" before the tag without its closing "@"
  int level = 0;            // several digits are read; very deep levels stay at 9999
  bool hasXref = false;
  std::string_view xref;    // "@I1@ INDI" gives I1
  std::string_view tagText;
  GedcomTag tag = GedcomTag::unknown;
  bool hasPointer = false;
  std::string_view pointer; // "FAMS @F2@" gives F2
  std::string_view value;   // the rest after the spaces that follow the tag (or pointer)
};

GedcomLine parseGedcomLine(std::string_view line);

}  // namespace kinvela
