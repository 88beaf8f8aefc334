#include "core/gedcom/GedcomLines.h"

#include <algorithm>
#include <utility>

#include "core/gedcom/CharacterSets.h"

namespace kinvela {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kDeepestLevel = 9999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The first position from at in text that holds no blank, or the end.
std::size_t afterBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// The first position from at in text that holds a blank, or the end.
std::size_t wordEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && !isBlank(text[at])) ++at;
  return at;
}

// The text between the "@" at at and the next "@".
std::string_view betweenAts(std::string_view text, std::size_t at, std::size_t close) {
  return text.substr(at + 1, close - at - 1);
}

GedcomLine malformedLine(int level) {
  GedcomLine line;
  line.hasLevel = true;
  line.malformed = true;
  line.level = level;
  return line;
}

}  // namespace

std::optional<GedcomFileText> GedcomFileText::read(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
  const long size = std::ftell(file);
  if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) return std::nullopt;
  // One byte more than the size, so the usual file is seen to end in the one read; a file
  // that grew since it was measured is read on.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  std::size_t got = 0;
  for (;;) {
    got += std::fread(bytes.data() + got, 1, bytes.size() - got, file);
    if (got < bytes.size() || std::ferror(file)) break;
    bytes.resize(2 * bytes.size());
  }
  if (std::ferror(file)) return std::nullopt;
  bytes.resize(got);
  return GedcomFileText(std::move(bytes));
}

bool looksLikeUtf16(std::string_view start) {
  if (start.size() < 2) return false;
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return true;
  return (start[0] == '\0') != (start[1] == '\0');
}

GedcomFileText::GedcomFileText(std::string bytes) : bytes_(std::move(bytes)) {
  if (looksLikeUtf16(bytes_)) {
    const bool bigEndian = bytes_.starts_with("\xFE\xFF") || bytes_[0] == '\0';
    bytes_ = utf16ToUtf8(bytes_, bigEndian);
    utf16_ = true;
  }
  if (bytes_.starts_with(kByteOrderMark)) start_ = kByteOrderMark.size();
  if (bytes_.size() > start_ && !isLineEnd(bytes_.back())) bytes_ += '\n';
}

// The line ends are found with find, which looks through many bytes at a time: a line ends
// at the next LF or the next CR, whichever comes first. Each is kept until the lines pass
// it, so a file without CRs (or without LFs) is looked through for them only once.
std::vector<FileLine> splitLines(std::string_view lines) {
  std::vector<FileLine> split;
  // Room for lines of 16 bytes, shorter than nearly every GEDCOM line; counting them first
  // would cost as much as the split itself.
  split.reserve(lines.size() / 16 + 1);
  // npos (the largest size) when there is none further on.
  std::size_t lf = lines.find('\n');
  std::size_t cr = lines.find('\r');
  for (std::size_t begin = 0; begin < lines.size();) {
    if (lf < begin) lf = lines.find('\n', begin);
    if (cr < begin) cr = lines.find('\r', begin);
    const std::size_t end = std::min({lf, cr, lines.size()});
    const std::size_t length = end - begin;
    split.push_back({lines.substr(begin, std::min(length, GedcomFileText::kMaxLineLength)),
                     length > GedcomFileText::kMaxLineLength});
    const bool crLf = end + 1 < lines.size() && lines[end] == '\r' && lines[end + 1] == '\n';
    begin = end + (crLf ? 2 : 1);
  }
  return split;
}

bool looksLikeGedcom(std::string_view start) {
  const std::string_view first = start.substr(0, 101);
  const bool lineEnds = first.find_first_of("\r\n") != std::string_view::npos;
  return lineEnds && start.substr(0, 128).find("HEAD") != std::string_view::npos;
}

// Positions into the line rather than views taken off it, and one GedcomLine made at the
// end: it runs for every line of the file.
GedcomLine parseGedcomLine(std::string_view text) {
  constexpr std::size_t npos = std::string_view::npos;
  std::size_t at = afterBlanks(text, 0);
  if (at == text.size() || !isDigit(text[at])) return GedcomLine{};
  int level = 0;
  for (; at < text.size() && isDigit(text[at]); ++at) {
    level = std::min(level * 10 + (text[at] - '0'), kDeepestLevel);
  }
  at = afterBlanks(text, at);
  bool hasXref = false;
  std::string_view xref;
  if (at < text.size() && text[at] == '@') {
    const std::size_t close = text.find('@', at + 1);
    if (close == npos) return malformedLine(level);
    hasXref = true;
    xref = betweenAts(text, at, close);
    at = afterBlanks(text, close + 1);
  }
  const std::size_t tagEnd = wordEnd(text, at);
  const std::string_view tagText = text.substr(at, tagEnd - at);
  at = afterBlanks(text, tagEnd);
  // "@X@" is a pointer, "@#...@" an escape (a calendar before a date) that is passed over;
  // "@@" and an "@" without its closing one are plain text.
  bool hasPointer = false;
  std::string_view pointer;
  if (text.size() - at >= 2 && text[at] == '@' && text[at + 1] != '@') {
    if (const std::size_t close = text.find('@', at + 1); close != npos) {
      hasPointer = text[at + 1] != '#';
      if (hasPointer) pointer = betweenAts(text, at, close);
      at = afterBlanks(text, close + 1);
    }
  }
  return GedcomLine{true,       false,   level,          hasXref, xref, tagText, tagCode(tagText),
                    hasPointer, pointer, text.substr(at)};
}

void appendDoubledAts(std::string& out, std::string_view text) {
  for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@')) {
    out += text.substr(0, at + 1);
    out += '@';
    text.remove_prefix(at + 1);
  }
  out += text;
}

std::string_view undoubledAts(std::string_view value, std::string& room) {
  std::size_t pair = value.find("@@");
  if (pair == std::string_view::npos) return value;
  room.clear();
  for (; pair != std::string_view::npos; pair = value.find("@@")) {
    room += value.substr(0, pair + 1);
    value.remove_prefix(pair + 2);
  }
  room += value;
  return room;
}

}  // namespace kinvela
