#include "core/gedcom/GedcomLines.h"

#include <utility>

namespace kinvela {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
constexpr int kDeepestLevel = 9999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// text without the blanks it begins with.
std::string_view skipBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

// The name between the "@" text begins with and the next "@"; rest becomes what follows
// the closing "@". nullopt when there is no closing "@".
std::optional<std::string_view> betweenAts(std::string_view text, std::string_view& rest) {
  const std::size_t close = text.find('@', 1);
  if (close == std::string_view::npos) return std::nullopt;
  rest = text.substr(close + 1);
  return text.substr(1, close - 1);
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

GedcomFileText::GedcomFileText(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.starts_with(kByteOrderMark)) start_ = kByteOrderMark.size();
  if (bytes_.size() > start_ && !isLineEnd(bytes_.back())) bytes_ += '\n';
}

bool looksLikeGedcom(std::string_view start) {
  const std::string_view first = start.substr(0, 101);
  const bool lineEnds = first.find_first_of("\r\n") != std::string_view::npos;
  return lineEnds && start.substr(0, 128).find("HEAD") != std::string_view::npos;
}

GedcomLine parseGedcomLine(std::string_view text) {
  GedcomLine line;
  std::string_view rest = skipBlanks(text);
  if (rest.empty() || !isDigit(rest.front())) return line;
  line.hasLevel = true;
  for (; !rest.empty() && isDigit(rest.front()); rest.remove_prefix(1)) {
    line.level = std::min(line.level * 10 + (rest.front() - '0'), kDeepestLevel);
  }
  rest = skipBlanks(rest);
  if (rest.starts_with('@')) {
    const std::optional<std::string_view> xref = betweenAts(rest, rest);
    if (!xref) {
      line.malformed = true;
      return line;
    }
    line.hasXref = true;
    line.xref = *xref;
    rest = skipBlanks(rest);
  }
  line.tagText = rest.substr(0, std::min(rest.find_first_of(kBlanks), rest.size()));
  line.tag = tagCode(line.tagText);
  rest = skipBlanks(rest.substr(line.tagText.size()));
  // "@X@" is a pointer, "@#...@" an escape (a calendar before a date) that is passed over;
  // "@@" and an "@" without its closing one are plain text.
  if (rest.size() >= 2 && rest[0] == '@' && rest[1] != '@') {
    std::string_view after;
    if (const std::optional<std::string_view> pointer = betweenAts(rest, after)) {
      if (!pointer->starts_with('#')) {
        line.hasPointer = true;
        line.pointer = *pointer;
      }
      rest = skipBlanks(after);
    }
  }
  line.value = rest;
  return line;
}

}  // namespace kinvela
