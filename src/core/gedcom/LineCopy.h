#pragma once

// Copying a text line by line into the text being written, finding each line's end on
// the way.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/gedcom/GedcomLines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kinvela {

// What follows the line of text that is length bytes long: the rest after its CR, LF or
// CR LF; nothing when the line is the whole text.
inline std::string_view afterLine(std::string_view text, std::size_t length) {
  if (length >= text.size()) return {};
  const bool crLf = text[length] == '\r' && length + 1 < text.size() && text[length + 1] == '\n';
  return text.substr(length + (crLf ? 2 : 1));
}

namespace lineCopy {

// Each piece of text is copied and looked at in the same register, so the scan never
// waits for copied bytes to be read back. The last piece is the one that ends with the
// text, overlapping the one before (which held no line end), so no byte is copied alone.

// Texts of one to two words.
template <class Word>
std::size_t copyTwoWords(char* to, const char* from, std::size_t size) {
  Word first;
  Word last;
  std::memcpy(&first, from, sizeof(Word));
  std::memcpy(&last, from + size - sizeof(Word), sizeof(Word));
  std::memcpy(to, &first, sizeof(Word));
  std::memcpy(to + size - sizeof(Word), &last, sizeof(Word));
  if (const std::uint64_t hits = byteScan::eitherIn(first, '\n', '\r'); hits != 0) {
    return static_cast<std::size_t>(std::countr_zero(hits)) / 8;
  }
  if (const std::uint64_t hits = byteScan::eitherIn(last, '\n', '\r'); hits != 0) {
    return size - sizeof(Word) + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
  }
  return size;
}

#if defined(__SSE2__)
// Texts of sixteen bytes or more.
inline std::size_t copyBySixteens(char* to, const char* from, std::size_t size) {
  for (std::size_t at = 0;; at += 16) {
    if (size - at < 16) at = size - 16;
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), chunk);
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n')),
                                      _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r')));
    if (const int mask = _mm_movemask_epi8(hits); mask != 0) {
      return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
    if (at == size - 16) return size;
  }
}
#endif

}  // namespace lineCopy

// Copies text to to up to its first CR or LF and gives the length of that line. Bytes of
// text beyond the line may be copied too, so to needs room for the whole text.
inline std::size_t copyFirstLine(char* to, std::string_view text) {
  const char* from = text.data();
  const std::size_t size = text.size();
  if constexpr (std::endian::native == std::endian::little) {
#if defined(__SSE2__)
    if (size >= 16) return lineCopy::copyBySixteens(to, from, size);
#endif
    if (size >= 8 && size < 16) return lineCopy::copyTwoWords<std::uint64_t>(to, from, size);
    if (size >= 4 && size < 8) return lineCopy::copyTwoWords<std::uint32_t>(to, from, size);
  }
  if (size >= 4) {  // a machine without the faster ways
    std::memcpy(to, from, size);
    return static_cast<std::size_t>(findLineEnd(from, from + size) - from);
  }
  for (std::size_t at = 0; at < size; ++at) {
    if (from[at] == '\n' || from[at] == '\r') return at;
    to[at] = from[at];
  }
  return size;
}

}  // namespace kinvela
