#include "core/gedcom/GedcomLines.h"

#include <algorithm>

namespace kinvela {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kDeepestLevel = 9999;

bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::size_t skipSpaces(std::string_view text, std::size_t pos) {
  while (pos < text.size() && isSpace(text[pos])) ++pos;
  return pos;
}

}  // namespace

GedcomLineReader::GedcomLineReader(std::FILE* file) : file_(file), buffer_(kBufferSize) {}

bool GedcomLineReader::rewind() {
  begin_ = end_ = 0;
  atEnd_ = failed_ = skipLf_ = cut_ = false;
  atStart_ = true;
  carry_.clear();
  return std::fseek(file_, 0, SEEK_SET) == 0;
}

bool GedcomLineReader::refill() {
  if (atEnd_) return false;
  const std::size_t n = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  if (n == 0) {
    atEnd_ = true;
    failed_ = std::ferror(file_) != 0;
    return false;
  }
  begin_ = 0;
  end_ = n;
  if (atStart_) {
    atStart_ = false;
    const std::string_view head(buffer_.data(), n);
    if (head.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      hadByteOrderMark_ = true;
      begin_ = kByteOrderMark.size();
    }
  }
  return true;
}

void GedcomLineReader::keep(const char* from, std::size_t length) {
  const std::size_t room = kMaxLineLength - carry_.size();
  if (length > room) {
    cut_ = true;
    length = room;
  }
  carry_.append(from, length);
}

bool GedcomLineReader::next(std::string_view& line) {
  cut_ = false;
  carry_.clear();
  bool inCarry = false;
  for (;;) {
    if (begin_ == end_ && !refill()) {
      if (!inCarry) return false;
      line = carry_;
      return true;
    }
    const char* data = buffer_.data();
    if (skipLf_) {
      skipLf_ = false;
      if (data[begin_] == '\n') {
        ++begin_;
        continue;
      }
    }
    const char* from = data + begin_;
    const char* end = data + end_;
    const char* stop = findLineEnd(from, end);
    if (stop == end) {
      keep(from, static_cast<std::size_t>(end - from));
      inCarry = true;
      begin_ = end_;
      continue;
    }
    const auto length = static_cast<std::size_t>(stop - from);
    if (*stop == '\r') {
      if (stop + 1 == end) {
        skipLf_ = true;
      } else if (stop[1] == '\n') {
        ++stop;
      }
    }
    begin_ = static_cast<std::size_t>(stop + 1 - data);
    if (inCarry) {
      keep(from, length);
      line = carry_;
    } else {
      cut_ = length > kMaxLineLength;
      line = std::string_view(from, std::min(length, kMaxLineLength));
    }
    return true;
  }
}

bool looksLikeGedcom(std::string_view start) {
  const std::string_view first = start.substr(0, 101);
  const bool lineEnds = first.find_first_of("\r\n") != std::string_view::npos;
  return lineEnds && start.substr(0, 128).find("HEAD") != std::string_view::npos;
}

GedcomLine parseGedcomLine(std::string_view text) {
  GedcomLine line;
  std::size_t pos = skipSpaces(text, 0);
  if (pos == text.size() || text[pos] < '0' || text[pos] > '9') return line;
  line.hasLevel = true;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    line.level = std::min(line.level * 10 + (text[pos] - '0'), kDeepestLevel);
  }
  pos = skipSpaces(text, pos);
  if (pos < text.size() && text[pos] == '@') {
    const std::size_t close = text.find('@', pos + 1);
    if (close == std::string_view::npos) {
      line.malformed = true;
      return line;
    }
    line.hasXref = true;
    line.xref = text.substr(pos + 1, close - pos - 1);
    pos = skipSpaces(text, close + 1);
  }
  std::size_t tagEnd = pos;
  while (tagEnd < text.size() && !isSpace(text[tagEnd])) ++tagEnd;
  line.tagText = text.substr(pos, tagEnd - pos);
  line.tag = tagCode(line.tagText);
  pos = skipSpaces(text, tagEnd);
  // "@X@" is a pointer, "@#...@" an escape (a calendar before a date) that is passed over;
  // "@@" and an "@" without its closing one are plain text.
  if (pos + 1 < text.size() && text[pos] == '@' && text[pos + 1] != '@') {
    const std::size_t close = text.find('@', pos + 1);
    if (close != std::string_view::npos) {
      const std::string_view inside = text.substr(pos + 1, close - pos - 1);
      if (inside[0] != '#') {
        line.hasPointer = true;
        line.pointer = inside;
      }
      pos = skipSpaces(text, close + 1);
    }
  }
  line.value = text.substr(pos);
  return line;
}

}  // namespace kinvela
