#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kinvela {

// Finding one of two bytes several bytes at a time.
namespace byteScan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;   // the low bit of each byte
inline constexpr std::uint64_t kHighs = 0x8080808080808080ull;  // the high bit of each byte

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

// Which of the 64 bytes from p are CRs and which are LFs: bit i stands for p[i].
struct LineEndBits {
  std::uint64_t cr = 0;
  std::uint64_t lf = 0;
};

inline LineEndBits lineEndBits(const char* p) {
  LineEndBits bits;
#if defined(__SSE2__)
  for (int i = 0; i < 64; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const auto hits = [&](char c) {
      const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(c)));
      return std::uint64_t{static_cast<unsigned>(mask)} << i;
    };
    bits.cr |= hits('\r');
    bits.lf |= hits('\n');
  }
#else
  for (int i = 0; i < 64; ++i) {
    bits.cr |= std::uint64_t{p[i] == '\r'} << i;
    bits.lf |= std::uint64_t{p[i] == '\n'} << i;
  }
#endif
  return bits;
}

}  // namespace byteScan

}  // namespace kinvela
