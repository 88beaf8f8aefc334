#include "core/gedcom/GedcomLines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>

namespace kinvela {

namespace {

using namespace lineParts;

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

std::optional<std::size_t> GedcomFileText::measure(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return std::nullopt;
  const long measured = std::ftell(file);
  if (measured < 0 || std::fseek(file, 0, SEEK_SET) != 0) return std::nullopt;
  return static_cast<std::size_t>(measured);
}

// Room for size bytes, the LF a last line may be given and the padding.
std::unique_ptr<char[]> GedcomFileText::roomFor(std::size_t size) {
  return std::make_unique_for_overwrite<char[]>(size + 1 + GedcomFileText::kPadding);
}

bool GedcomFileText::isRegularFile(std::FILE* file) {
  struct stat status;
  return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

// Whether the part [from, from + size) of the file came into to.
bool GedcomFileText::readPart(std::FILE* file, std::size_t from, std::size_t size, char* to) {
  const int descriptor = fileno(file);
  for (std::size_t done = 0; done < size;) {
    const ssize_t got = pread(descriptor, to + done, size - done, static_cast<off_t>(from + done));
    if (got == 0 || (got < 0 && errno != EINTR)) return false;  // the file got shorter
    if (got > 0) done += static_cast<std::size_t>(got);
  }
  return true;
}

std::optional<GedcomFileText> GedcomFileText::read(std::FILE* file) {
  const std::optional<std::size_t> measured = measure(file);
  if (!measured) return std::nullopt;
  // One byte more than measured, so the usual file is seen to end in the first read.
  std::size_t room = *measured + 1;
  auto bytes = roomFor(room);
  std::size_t size = 0;
  for (;;) {
    size += std::fread(bytes.get() + size, 1, room - size, file);
    if (std::ferror(file)) return std::nullopt;
    if (size < room) break;
    // The file grew since it was measured.
    auto more = roomFor(2 * room);
    std::memcpy(more.get(), bytes.get(), size);
    bytes = std::move(more);
    room *= 2;
  }
  return GedcomFileText(std::move(bytes), size);
}

// Passes over a byte-order mark, gives the last line a LF and clears the padding.
GedcomFileText::GedcomFileText(std::unique_ptr<char[]> bytes, std::size_t size)
    : bytes_(std::move(bytes)), size_(size) {
  start_ =
      std::string_view(bytes_.get(), size_).starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  if (size_ > start_ && !isLineEnd(bytes_[size_ - 1])) bytes_[size_++] = '\n';
  std::memset(bytes_.get() + size_, 0, kPadding);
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
