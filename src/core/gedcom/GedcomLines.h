#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gedcom/GedcomTags.h"

namespace kinvela {

// A GEDCOM file read whole in one go, so the import's passes go over memory, not the disk.
// A UTF-8 byte-order mark at the start of the file is passed over; a file in UTF-16 (either
// byte order, with or without its mark) is turned into UTF-8 as it is read.
class GedcomFileText {
 public:
  // Longer lines are cut here (see splitLines): no text of a person is longer.
  static constexpr std::size_t kMaxLineLength = 65534;

  // The file from its start; nullopt when it cannot be read to its end. file stays open
  // and owned by the caller.
  static std::optional<GedcomFileText> read(std::FILE* file);

  // The lines of the file, each with its line end; the last line is given a LF when it
  // has none.
  std::string_view lines() const { return std::string_view(bytes_).substr(start_); }
  bool hadByteOrderMark() const { return start_ != 0; }
  bool wasUtf16() const { return utf16_; }
  // The first bytes of the file for the format test (of a UTF-16 file: as UTF-8).
  std::string_view start() const { return std::string_view(bytes_).substr(0, 128); }

 private:
  explicit GedcomFileText(std::string bytes);

  std::string bytes_;
  std::size_t start_ = 0;  // after the byte-order mark
  bool utf16_ = false;
};

// Whether a file that begins with start is in UTF-16: its byte-order mark, or a zero byte
// beside the first character (the level digit of "0 HEAD").
bool looksLikeUtf16(std::string_view start);

// What follows the line of text that is length bytes long: the rest after its CR, LF or
// CR LF; nothing when the line is the whole text.
inline std::string_view afterLine(std::string_view text, std::size_t length) {
  if (length >= text.size()) return {};
  const bool crLf = text[length] == '\r' && length + 1 < text.size() && text[length + 1] == '\n';
  return text.substr(length + (crLf ? 2 : 1));
}

// The length of the first line of text: up to its first CR or LF, or all of it.
// (find_first_of would call memchr for every byte.)
inline std::size_t firstLineLength(std::string_view text) {
  const auto end =
      std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
  return static_cast<std::size_t>(end - text.begin());
}

// One line of a file, without its line end, cut to kMaxLineLength.
struct FileLine {
  std::string_view text;
  bool cut = false;  // the line was longer
};

// The lines of lines, which end at a LF, a CR LF or a CR, whichever the writing program
// used. The lines are found once and then gone over by each pass of the import.
std::vector<FileLine> splitLines(std::string_view lines);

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

// Spaces and tabs count alike between the parts of a line.
GedcomLine parseGedcomLine(std::string_view line);

// A line value's "@" is written doubled, so that no text can be read back as a pointer.
void appendDoubledAts(std::string& out, std::string_view text);

// The value with each "@@" read back as one "@": value itself when it has none, otherwise
// the text made in room.
std::string_view undoubledAts(std::string_view value, std::string& room);

}  // namespace kinvela
