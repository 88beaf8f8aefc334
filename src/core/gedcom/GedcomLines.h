#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/gedcom/GedcomTags.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kinvela {

// Reads a GEDCOM file line by line. A line ends at LF, CR LF or CR, whichever the writing
// program used; a UTF-8 byte-order mark at the start of the file is passed over.
class GedcomLineReader {
 public:
  // Longer lines are cut here (and reported by cut()): no text of a person is longer.
  static constexpr std::size_t kMaxLineLength = 65534;
  // Line ends are looked for this many bytes at a time.
  static constexpr std::size_t kBlockSize = 64;

  // Reads from the start of file, which stays open and owned by the caller.
  explicit GedcomLineReader(std::FILE* file);

  // Back to the start of the file for another pass; false when the file cannot seek.
  bool rewind();

  // The next line without its line end, valid until the next call; false at the end.
  // Inline for the usual line, whose end is in the block of line ends already found.
  bool next(std::string_view& line) {
    if (ends_ != 0) {
      const std::size_t at = block_ + static_cast<std::size_t>(std::countr_zero(ends_));
      const char* data = buffer_.data();
      const bool cr = data[at] == '\r';
      if (at >= begin_ && !(cr && at + 1 == end_)) {
        ends_ &= ends_ - 1;
        std::size_t after = at + 1;
        if (cr && data[after] == '\n') {
          if (after < block_ + kBlockSize) ends_ &= ends_ - 1;  // the LF's bit is the lowest
          ++after;
        }
        const std::size_t length = at - begin_;
        cut_ = length > kMaxLineLength;
        line = std::string_view(data + begin_, std::min(length, kMaxLineLength));
        begin_ = after;
        return true;
      }
    }
    return nextBeyondBlock(line);
  }

  bool cut() const { return cut_; }           // the last line was longer than the maximum
  bool failed() const { return failed_; }     // a read error ended the file early
  bool hadByteOrderMark() const { return hadByteOrderMark_; }

 private:
  bool nextBeyondBlock(std::string_view& line);
  bool refill();
  void loadBlock();
  const char* nextLineEnd();
  void keep(const char* from, std::size_t length);

  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  // The line ends are found 64 bytes at a time: ends_ has bit i set for a CR or LF at
  // block_ + i that no line has ended at yet.
  std::size_t block_ = 0;
  std::uint64_t ends_ = 0;
  bool atEnd_ = false;
  bool failed_ = false;
  bool skipLf_ = false;       // the buffer ended on a CR: a LF first in the next one belongs to it
  bool atStart_ = true;
  bool cut_ = false;
  bool hadByteOrderMark_ = false;
  std::string carry_;         // a line that runs over the end of the buffer
};

// Finding one of two bytes several bytes at a time.
namespace byteScan {

// The eight bytes at p as one word.
inline std::uint64_t word(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The high bit of each byte of word that is a or b is set. Above the lowest set bit, bits
// may also be set for bytes that are neither, so only that one counts; on a little-endian
// machine it is the first such byte.
inline std::uint64_t eitherIn(std::uint64_t word, char a, char b) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  const std::uint64_t xa = word ^ (kOnes * static_cast<unsigned char>(a));
  const std::uint64_t xb = word ^ (kOnes * static_cast<unsigned char>(b));
  return (((xa - kOnes) & ~xa) | ((xb - kOnes) & ~xb)) & kHighs;
}

#if defined(__SSE2__)
// Bit i is set when byte i of the sixteen at p is a or b.
inline unsigned eitherIn16(const char* p, char a, char b) {
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(a)),
                                    _mm_cmpeq_epi8(chunk, _mm_set1_epi8(b)));
  return static_cast<unsigned>(_mm_movemask_epi8(hits));
}
#endif

}  // namespace byteScan

// The first CR or LF in [from, end), or end; inline, as it runs for every line and every
// text written. Sixteen or eight bytes at a time; the last such piece is the one that ends
// at end, overlapping the one before (whose bytes held no line end), so no byte is looked
// at alone unless the whole text is shorter than eight.
inline const char* findLineEnd(const char* from, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
#if defined(__SSE2__)
    if (end - from >= 16) {
      for (const char* p = from;; p += 16) {
        if (end - p <= 16) p = end - 16;
        if (const unsigned hits = byteScan::eitherIn16(p, '\n', '\r'); hits != 0) {
          return p + std::countr_zero(hits);
        }
        if (p == end - 16) return end;
      }
    }
#endif
    if (end - from >= 8) {
      for (const char* p = from;; p += 8) {
        if (end - p <= 8) p = end - 8;
        if (const std::uint64_t hits = byteScan::eitherIn(byteScan::word(p), '\n', '\r');
            hits != 0) {
          return p + std::countr_zero(hits) / 8;
        }
        if (p == end - 8) return end;
      }
    }
  }
  for (const char* p = from; p < end; ++p) {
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
