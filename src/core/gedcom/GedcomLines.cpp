#include "core/gedcom/GedcomLines.h"

#include <algorithm>
#include <bit>

namespace kinvela {

namespace {

using namespace lineParts;

// Each read appends this much to the buffer.
constexpr std::size_t kReadSize = 1 << 16;
// The most of a line without its end that is kept: one byte more than a line may have.
constexpr std::size_t kMaxKept = GedcomLineReader::kMaxLineLength + 1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kDeepestLevel = 9999;

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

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

#if defined(__SSE2__)
// Bit i is set when p[i] begins a line with "0", a space or a tab: p[i - 1] is a line end.
std::uint64_t zeroOrBlankLineStarts(const char* p) {
  const auto load = [](const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  };
  const auto is = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  std::uint64_t starts = 0;
  for (int i = 0; i < 64; i += 16) {
    const __m128i before = load(p + i - 1);
    const __m128i bytes = load(p + i);
    const __m128i afterEnd = _mm_or_si128(is(before, '\n'), is(before, '\r'));
    const __m128i zeroOrBlank =
        _mm_or_si128(_mm_or_si128(is(bytes, '0'), is(bytes, ' ')), is(bytes, '\t'));
    const int hits = _mm_movemask_epi8(_mm_and_si128(afterEnd, zeroOrBlank));
    starts |= std::uint64_t{static_cast<unsigned>(hits)} << i;
  }
  return starts;
}
#endif

bool isZeroOrBlank(char c) { return c == '0' || isSpace(c); }

}  // namespace

// The buffer holds the start of a line whose end is not read yet, a read after it, the LF
// given to a last line without one, and the padding.
GedcomLineReader::GedcomLineReader(std::FILE* file)
    : file_(file), buffer_(kMaxKept + kReadSize + 1 + kPadding) {}

bool GedcomLineReader::rewind() {
  filled_ = rest_ = 0;
  atEnd_ = failed_ = skipLf_ = dropping_ = false;
  atStart_ = true;
  return std::fseek(file_, 0, SEEK_SET) == 0;
}

bool GedcomLineReader::nextLines(std::string_view& lines) {
  keepUnendedLine();
  for (;;) {
    // What is kept has no line end; only the read after it is looked through.
    const std::size_t kept = filled_;
    std::size_t start = 0;
    if (!readMore(start)) return lastLine(lines);
    const std::size_t end = afterLastLineEnd(std::max(start, kept));
    if (end == 0) {
      rest_ = start;
      keepUnendedLine();
      continue;
    }
    // A CR last of all may be followed by the LF of a CR LF in the next read; the byte
    // after the lines given must not look like one.
    if (end == filled_) {
      skipLf_ = buffer_[end - 1] == '\r';
      buffer_[end] = '\0';
    }
    rest_ = end;
    lines = std::string_view(buffer_.data() + start, end - start);
    return true;
  }
}

// The bytes after the lines given last, a line without its end so far, go to the front of
// the buffer; of a line too long only the start is kept.
void GedcomLineReader::keepUnendedLine() {
  std::size_t kept = filled_ - rest_;
  if (kept > kMaxKept) {
    kept = kMaxKept;
    dropping_ = true;
  }
  if (rest_ != 0) std::memmove(buffer_.data(), buffer_.data() + rest_, kept);
  filled_ = kept;
  rest_ = 0;
}

// Appends a read to the buffer; start is where the lines begin: after a byte-order mark or
// the LF of a CR LF that the last lines given ended with (nothing is kept then). false at
// the end of the file.
bool GedcomLineReader::readMore(std::size_t& start) {
  if (atEnd_) return false;
  const std::size_t fresh = filled_;
  const std::size_t got = std::fread(buffer_.data() + fresh, 1, kReadSize, file_);
  if (got == 0) {
    atEnd_ = true;
    failed_ = std::ferror(file_) != 0;
    return false;
  }
  filled_ += got;
  const std::string_view read(buffer_.data() + fresh, got);
  if (atStart_) {
    atStart_ = false;
    if (read.starts_with(kByteOrderMark)) {
      hadByteOrderMark_ = true;
      start = kByteOrderMark.size();
    }
  }
  if (skipLf_) {
    skipLf_ = false;
    if (read.front() == '\n') start = 1;
  }
  if (dropping_) dropRestOfLongLine(fresh);
  return true;
}

// Removes the bytes read from fresh on up to the end of the line too long.
void GedcomLineReader::dropRestOfLongLine(std::size_t fresh) {
  char* const from = buffer_.data() + fresh;
  char* const end = buffer_.data() + filled_;
  const char* stop = findLineEnd(from, end);
  if (stop != end) {
    dropping_ = false;
    std::memmove(from, stop, static_cast<std::size_t>(end - stop));
  }
  filled_ -= static_cast<std::size_t>(stop - from);
}

// One past the last line end in the buffer from from on, or 0 when it has none there.
std::size_t GedcomLineReader::afterLastLineEnd(std::size_t from) const {
  for (std::size_t i = filled_; i > from; --i) {
    if (isLineEnd(buffer_[i - 1])) return i;
  }
  return 0;
}

// What is kept at the end of the file: its last line, which had no line end.
bool GedcomLineReader::lastLine(std::string_view& lines) {
  if (filled_ == 0) return false;
  buffer_[filled_] = '\n';
  buffer_[filled_ + 1] = '\0';
  lines = std::string_view(buffer_.data(), filled_ + 1);
  rest_ = filled_ = 0;
  return true;
}

const char* findLineStartingWithZeroOrBlank(const char* from, const char* end) {
  if (from == end || isZeroOrBlank(*from)) return from;
  const char* p = from + 1;
#if defined(__SSE2__)
  // 64 bytes at a time, into the padding beyond end.
  for (; p < end; p += 64) {
    if (const std::uint64_t starts = zeroOrBlankLineStarts(p); starts != 0) {
      return std::min(p + std::countr_zero(starts), end);
    }
  }
  return end;
#else
  for (; p < end; ++p) {
    if (isLineEnd(p[-1]) && isZeroOrBlank(*p)) return p;
  }
  return end;
#endif
}

bool looksLikeGedcom(std::string_view start) {
  const std::string_view first = start.substr(0, 101);
  const bool lineEnds = first.find_first_of("\r\n") != std::string_view::npos;
  return lineEnds && start.substr(0, 128).find("HEAD") != std::string_view::npos;
}

// Runs for the lines parseGedcomLine does not take at once: a few in most files.
GedcomLine lineParts::parseAnyLine(std::string_view text) {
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
  const std::string_view tagText = between(p, findSpace(p, end));
  return withValue(level, hasXref, xref, tagText, tagCode(tagText), end);
}

}  // namespace kinvela
