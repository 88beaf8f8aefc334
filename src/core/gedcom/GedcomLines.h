#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gedcom/ByteScan.h"
#include "core/gedcom/GedcomTags.h"
#include "core/gedcom/WorkerPool.h"

namespace kinvela {

// A GEDCOM file read whole, so its lines can be taken apart where they lie, several parts
// of the file at once. A line ends at LF, CR LF or CR, whichever the writing program used;
// a UTF-8 byte-order mark at the start of the file is passed over.
class GedcomFileText {
 public:
  // What a scan of a part of the lines gives (see readInParts).
  template <class Scan>
  using ScanResult =
      decltype(std::declval<Scan&>()(std::string_view(), std::size_t{}, std::size_t{}));

  // Longer lines are cut here (see forEachLine): no text of a person is longer.
  static constexpr std::size_t kMaxLineLength = 65534;
  // Bytes beyond the end of the lines that may be read (zeros, never used), so line ends
  // can be looked for many bytes at a time.
  static constexpr std::size_t kPadding = 64;

  // The file from its start; nullopt when it cannot be read to its end. file stays open
  // and owned by the caller.
  static std::optional<GedcomFileText> read(std::FILE* file);
  // The size of an open file, which is then at its start; nullopt when it cannot be told.
  static std::optional<std::size_t> measure(std::FILE* file);
  // A large regular file, read in parts side by side on pool; then scan(lines, part,
  // parts) is made on the same threads for each of the parts of its lines. nullopt for
  // another file, or when a part cannot be read: read(file) reads it then.
  template <class Scan>
  static auto readInParts(std::FILE* file, WorkerPool& pool, Scan scan)
      -> std::optional<std::pair<GedcomFileText, std::vector<ScanResult<Scan>>>>;

  // The lines of the file, each with its line end; the last line is given a LF when it
  // has none.
  std::string_view lines() const { return {bytes_.get() + start_, size_ - start_}; }
  bool hadByteOrderMark() const { return start_ != 0; }

 private:
  // The file's size bytes, with room behind them for a LF and the padding.
  GedcomFileText(std::unique_ptr<char[]> bytes, std::size_t size);

  static std::unique_ptr<char[]> roomFor(std::size_t size);
  static bool isRegularFile(std::FILE* file);
  // Reads at the offsets given, whatever the file's position, so parts can be read at once.
  static bool readPart(std::FILE* file, std::size_t from, std::size_t size, char* to);

  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
  std::size_t start_ = 0;  // after the byte-order mark
};

template <class Scan>
auto GedcomFileText::readInParts(std::FILE* file, WorkerPool& pool, Scan scan)
    -> std::optional<std::pair<GedcomFileText, std::vector<ScanResult<Scan>>>> {
  constexpr std::size_t kLeastPart = 128 * 1024;
  const std::optional<std::size_t> measured = measure(file);
  if (!measured || pool.threads() == 0 || *measured < 2 * kLeastPart || !isRegularFile(file)) {
    return std::nullopt;
  }
  const std::size_t size = *measured;
  std::unique_ptr<char[]> bytes = roomFor(size);
  const std::size_t parts = std::min(size / kLeastPart, 4 * pool.threads());
  std::vector<char> read(parts, 0);  // not vector<bool>: each part sets its own
  std::optional<GedcomFileText> text;
  auto scanned = pool.makeAllInTwoSteps(
      parts,
      [&](std::size_t i) {
        const std::size_t from = size * i / parts;
        read[i] = readPart(file, from, size * (i + 1) / parts - from, bytes.get() + from);
      },
      [&] {
        if (std::find(read.begin(), read.end(), 0) == read.end()) {
          text.emplace(GedcomFileText(std::move(bytes), size));
        }
      },
      [&](std::size_t i) { return text ? scan(text->lines(), i, parts) : ScanResult<Scan>{}; });
  // A file that changed its size meanwhile is read again in turn.
  if (!text || measure(file) != size) return std::nullopt;
  return std::pair{std::move(*text), std::move(scanned)};
}

// The first CR or LF in [from, end), or end; inline, as it runs for every text written.
// Sixteen or eight bytes at a time; the last such piece is the one that ends at end,
// overlapping the one before (whose bytes held no line end), so no byte is looked at alone
// unless the whole text is shorter than eight.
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

// One line of a GedcomFileText: its text without the line end, cut to
// kMaxLineLength, and where the line after it begins.
struct LineAt {
  std::string_view text;
  bool cut = false;  // the line was longer than kMaxLineLength
  const char* next = nullptr;
};

// The text of a line of length bytes at from, cut to the longest a line may be.
inline std::string_view lineText(const char* from, std::size_t length) {
  return {from, std::min(length, GedcomFileText::kMaxLineLength)};
}

// The line that begins at from, which is the start of a line of a GedcomFileText whose
// lines end at end.
inline LineAt lineAt(const char* from, const char* end) {
  const char* stop = findLineEnd(from, end);
  const auto length = static_cast<std::size_t>(stop - from);
  const char* next = stop + (stop[0] == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
  return {lineText(from, length), length > GedcomFileText::kMaxLineLength, next};
}

// Calls visit(text, cut) for every line of lines, whole lines of a GedcomFileText, as
// lineAt gives it. The
// line ends are found 64 bytes at a time, before the lines are looked at, so taking one
// line apart does not wait for the end of the one before to be found.
template <class Visit>
void forEachLine(std::string_view lines, Visit visit) {
  const char* const data = lines.data();
  const std::size_t size = lines.size();
  std::size_t begin = 0;
  std::uint64_t crBefore = 0;  // 1: the block before ended with a CR
  for (std::size_t block = 0; block < size; block += 64) {
    // Reads into the padding.
    const byteScan::LineEndBits bits = byteScan::lineEndBits(data + block);
    const std::uint64_t lfOfCrLf = bits.lf & (bits.cr << 1 | crBefore);
    crBefore = bits.cr >> 63;
    std::uint64_t ends = (bits.cr | bits.lf) & ~lfOfCrLf;
    if (size - block < 64) ends &= (std::uint64_t{1} << (size - block)) - 1;
    while (ends != 0) {
      const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(ends));
      ends &= ends - 1;
      const std::size_t length = at - begin;
      visit(lineText(data + begin, length), length > GedcomFileText::kMaxLineLength);
      // Lines given in parts of the file are whole, so the LF of a CR LF is never the
      // first byte of the next part.
      const bool crLf = (data[at] == '\r') & (data[at + 1] == '\n');
      begin = at + 1 + static_cast<std::size_t>(crLf);
    }
  }
}

// The first line at or after from (the start of a line of a GedcomFileText, whose lines go
// on to end or further) whose first byte is "0", a space or a tab: the only lines that can be of
// level 0. end when there is none.
const char* findLineStartingWithZeroOrBlank(const char* from, const char* end);

// The format test on the first 128 bytes of a file: a line end within the first 101 bytes
// and the text "HEAD" among them.
bool looksLikeGedcom(std::string_view start);

// One line taken apart: level, an optional cross-reference before the tag, the tag, and an
// optional pointer at the start of the value.
struct GedcomLine {
  bool hasLevel = false;   // false: after leading spaces the line does not begin with a digit
  bool malformed = false;  // an "@" before the tag without its closing "@"
  int level = 0;           // several digits are read; very deep levels stay at 9999
  bool hasXref = false;
  std::string_view xref;  // "@I1@ INDI" gives I1
  std::string_view tagText;
  GedcomTag tag = GedcomTag::unknown;
  bool hasPointer = false;
  std::string_view pointer;  // "FAMS @F2@" gives F2
  std::string_view value;    // the rest after the spaces that follow the tag (or pointer)
};

// The pieces of taking a line apart. They may read the byte at the end of the line: a
// line is always followed by more (see parseGedcomLine).
namespace lineParts {

inline bool isSpace(char c) { return (c == ' ') | (c == '\t'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One condition per byte: a line that ends where its value would begin is then no
// different from one whose value begins there.
inline const char* skipSpaces(const char* p, const char* end) {
  while ((p < end) & isSpace(*p)) ++p;
  return p;
}

inline std::string_view between(const char* from, const char* to) {
  return {from, static_cast<std::size_t>(to - from)};
}

// The first "@" in [p, end), or end. A cross-reference is a few letters and digits: one
// word usually holds its end.
inline const char* findAt(const char* p, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    if (const std::uint64_t hits = byteScan::eitherIn(byteScan::word(p), '@', '@'); hits != 0) {
      return std::min(p + std::countr_zero(hits) / 8, end);
    }
    if (end - p <= 8) return end;
    p += 8;
  }
  while (p < end && *p != '@') ++p;
  return p;
}

// The line of the parts before the value, with the pointer and the value after the tag,
// which lies in the line that ends at end.
inline GedcomLine withValue(int level, bool hasXref, std::string_view xref,
                            std::string_view tagText, GedcomTag tag, const char* end) {
  // A tag is followed by a blank unless the line ends with it.
  const char* const tagEnd = tagText.data() + tagText.size();
  const char* p = skipSpaces(tagEnd + (tagEnd != end ? 1 : 0), end);
  // "@X@" is a pointer, "@#...@" an escape (a calendar before a date) that is passed over;
  // "@@" and an "@" without its closing one are plain text.
  bool hasPointer = false;
  std::string_view pointer;
  if (*p == '@' && end - p >= 2 && p[1] != '@') {
    const char* close = findAt(p + 1, end);
    if (close != end) {
      if (p[1] != '#') {
        hasPointer = true;
        pointer = between(p + 1, close);
      }
      p = skipSpaces(close + 1, end);
    }
  }
  return GedcomLine{true,    false, level,      hasXref, xref,
                    tagText, tag,   hasPointer, pointer, between(p, end)};
}

// Any line: leading spaces, a level of several digits, a cross-reference before the tag.
GedcomLine parseAnyLine(std::string_view line);

}  // namespace lineParts

// line lies in the lines of a GedcomFileText, or has at least eight bytes after
// it that may be read; they do not change the result.
//
// Inline, as it runs for every line, and the caller seldom needs all of what it gives.
// Nearly every line is one digit, one space, perhaps a cross-reference and one space, and
// a tag of fewer than eight letters: one word, read past the end of a short line, then
// tells where the tag ends, without a loop whose end the processor cannot foresee.
inline GedcomLine parseGedcomLine(std::string_view line) {
  using namespace lineParts;
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  if constexpr (std::endian::native == std::endian::little) {
    if (line.size() >= 3 && isDigit(begin[0]) && begin[1] == ' ' && !isSpace(begin[2])) {
      const char* tag = begin + 2;
      std::string_view xref;
      if (*tag == '@') {
        const char* close = findAt(tag + 1, end);
        if (end - close < 2 || close[1] != ' ' || isSpace(close[2])) return parseAnyLine(line);
        xref = between(tag + 1, close);
        tag = close + 2;
      }
      const auto room = static_cast<std::size_t>(end - tag);
      const std::uint64_t letters = byteScan::word(tag);
      const std::uint64_t blanks = byteScan::eitherIn(letters, ' ', '\t');
      const std::size_t length =
          std::min(static_cast<std::size_t>(std::countr_zero(blanks)) / 8, room);
      if (length < 8 || length == room) {
        return withValue(begin[0] - '0', xref.data() != nullptr, xref, {tag, length},
                         tagCode(letters, length), end);
      }
    }
  }
  return parseAnyLine(line);
}

}  // namespace kinvela
