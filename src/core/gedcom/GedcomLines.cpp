#include "core/gedcom/GedcomLines.h"

#include <algorithm>
#include <bit>

namespace kinvela {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::size_t kBlock = GedcomLineReader::kBlockSize;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kDeepestLevel = 9999;

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipSpaces(const char* p, const char* end) {
  while (p < end && isSpace(*p)) ++p;
  return p;
}

// The first space or tab in [p, end), or end. A tag is a few letters: when the line has
// eight bytes more, one word tells where it ends, without a loop whose end mispredicts.
const char* findSpace(const char* p, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    if (end - p >= 8) {
      const std::uint64_t hits = byteScan::eitherIn(byteScan::word(p), ' ', '\t');
      if (hits != 0) return p + std::countr_zero(hits) / 8;
      p += 8;
    }
  }
  while (p < end && !isSpace(*p)) ++p;
  return p;
}

std::string_view between(const char* from, const char* to) {
  return {from, static_cast<std::size_t>(to - from)};
}

// Bit i set: p[i] is a CR or a LF, for the 64 bytes from p.
std::uint64_t lineEndBits(const char* p) {
  std::uint64_t bits = 0;
#if defined(__SSE2__)
  for (std::size_t i = 0; i < kBlock; i += 16) {
    bits |= std::uint64_t{byteScan::eitherIn16(p + i, '\n', '\r')} << i;
  }
#else
  for (std::size_t i = 0; i < kBlock; ++i) {
    bits |= std::uint64_t{p[i] == '\n' || p[i] == '\r'} << i;
  }
#endif
  return bits;
}

}  // namespace

// The buffer has a block's room beyond what is read into it, so the last block is always
// whole; what lies past the bytes read is masked away.
GedcomLineReader::GedcomLineReader(std::FILE* file)
    : file_(file), buffer_(kBufferSize + kBlockSize) {}

bool GedcomLineReader::rewind() {
  begin_ = end_ = block_ = 0;
  ends_ = 0;
  atEnd_ = failed_ = skipLf_ = cut_ = false;
  atStart_ = true;
  carry_.clear();
  return std::fseek(file_, 0, SEEK_SET) == 0;
}

bool GedcomLineReader::refill() {
  if (atEnd_) return false;
  const std::size_t n = std::fread(buffer_.data(), 1, kBufferSize, file_);
  if (n == 0) {
    atEnd_ = true;
    failed_ = std::ferror(file_) != 0;
    return false;
  }
  begin_ = block_ = 0;
  end_ = n;
  loadBlock();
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

void GedcomLineReader::loadBlock() {
  ends_ = lineEndBits(buffer_.data() + block_);
  const std::size_t inBuffer = end_ - block_;
  if (inBuffer < kBlockSize) ends_ &= (std::uint64_t{1} << inBuffer) - 1;
}

// The first CR or LF at or after begin_, or nullptr when the rest of the buffer has none.
const char* GedcomLineReader::nextLineEnd() {
  for (;;) {
    while (ends_ != 0) {
      const std::size_t at = block_ + static_cast<std::size_t>(std::countr_zero(ends_));
      ends_ &= ends_ - 1;
      if (at >= begin_) return buffer_.data() + at;  // else the LF of a CR LF passed over
    }
    block_ += kBlockSize;
    if (block_ >= end_) return nullptr;
    loadBlock();
  }
}

void GedcomLineReader::keep(const char* from, std::size_t length) {
  const std::size_t room = kMaxLineLength - carry_.size();
  if (length > room) {
    cut_ = true;
    length = room;
  }
  carry_.append(from, length);
}

// Any line: also one that starts a new block or buffer or runs over into the next.
bool GedcomLineReader::nextBeyondBlock(std::string_view& line) {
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
    const char* stop = nextLineEnd();
    if (!stop) {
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
        // Its bit is the lowest one left when it lies in the same block.
        if (static_cast<std::size_t>(stop - data) < block_ + kBlockSize) {
          ends_ &= ends_ - 1;
        }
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

// Runs for every line read. The parts are gathered in locals and the line is made of them
// at the end: clearing a whole line first and filling it field by field costs more than
// the parsing.
GedcomLine parseGedcomLine(std::string_view text) {
  const char* const end = text.data() + text.size();
  const char* p = skipSpaces(text.data(), end);
  if (p == end || !isDigit(*p)) return GedcomLine{};
  int level = 0;
  for (; p < end && isDigit(*p); ++p) level = std::min(level * 10 + (*p - '0'), kDeepestLevel);
  p = skipSpaces(p, end);
  bool hasXref = false;
  std::string_view xref;
  if (p < end && *p == '@') {
    const char* close = std::find(p + 1, end, '@');
    if (close == end) {
      GedcomLine malformed;
      malformed.hasLevel = true;
      malformed.malformed = true;
      malformed.level = level;
      return malformed;
    }
    hasXref = true;
    xref = between(p + 1, close);
    p = skipSpaces(close + 1, end);
  }
  const char* tagEnd = findSpace(p, end);
  const std::string_view tagText = between(p, tagEnd);
  p = skipSpaces(tagEnd, end);
  // "@X@" is a pointer, "@#...@" an escape (a calendar before a date) that is passed over;
  // "@@" and an "@" without its closing one are plain text.
  bool hasPointer = false;
  std::string_view pointer;
  if (end - p >= 2 && p[0] == '@' && p[1] != '@') {
    const char* close = std::find(p + 1, end, '@');
    if (close != end) {
      if (p[1] != '#') {
        hasPointer = true;
        pointer = between(p + 1, close);
      }
      p = skipSpaces(close + 1, end);
    }
  }
  return GedcomLine{true,       false,   level,          hasXref, xref, tagText, tagCode(tagText),
                    hasPointer, pointer, between(p, end)};
}

}  // namespace kinvela
