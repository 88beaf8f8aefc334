/*
 * Writes bytes in the SZDD layout and expands stored SZDD bytes. Expanding runs the header check
 * first, then a decoder over the LZ data behind it; both report a fault as an SzddError with the
 * offset where they stopped. Compressing writes the header and hands the same output vector to the
 * encoder, which appends control bytes, literals and matches to it. Both directions share the
 * window constants, since a position the encoder writes names the slot the decoder has filled, so
 * these values can only change together.
 */
#include "core/installer/Szdd.h"

#include <algorithm>
#include <array>

namespace kinvela {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::uint8_t kModeA = 'A';
constexpr std::size_t kSzddHeaderSize = 14;
constexpr std::size_t kWindowSize = 4096;
constexpr std::size_t kWindowMask = kWindowSize - 1;
constexpr std::size_t kStartPosition = kWindowSize - 16;
// A match stores its length less 3 in four bits, so it covers 3 to 15 + 3 = 18 bytes.
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 18;
// A control byte and eight 2-byte matches of 18 bytes: the most one stored byte can give.
constexpr std::size_t kMostExpansion = 9;

// The result's data stays empty, so bytes decoded before the fault are not handed out.
SzddExpansion failure(SzddError error, std::size_t offset) {
  SzddExpansion result;
  result.error = error;
  result.errorOffset = offset;
  return result;
}

// Bytes 10 to 13, lowest first: 00 10 00 00 gives 4096. The header must be known to be complete
// before this is called.
std::uint32_t readLength(std::span<const std::uint8_t> stored) {
  return static_cast<std::uint32_t>(stored[10]) | static_cast<std::uint32_t>(stored[11]) << 8 |
         static_cast<std::uint32_t>(stored[12]) << 16 |
         static_cast<std::uint32_t>(stored[13]) << 24;
}

// Checks everything before the LZ data; none when the header is sound.
SzddError checkHeader(std::span<const std::uint8_t> stored, std::size_t& offset) {
  // Only the bytes present are compared, so a short file that starts correctly counts as
  // truncated: "SZ" alone gives truncated at offset 2, while "MZ" gives badMagic at offset 0.
  const std::size_t known = std::min(stored.size(), kMagic.size());
  for (std::size_t i = 0; i < known; ++i) {
    if (stored[i] != kMagic[i]) {
      offset = i;
      return SzddError::badMagic;
    }
  }
  if (stored.size() < kSzddHeaderSize) {
    offset = stored.size();
    return SzddError::truncated;
  }
  if (stored[8] != kModeA) {
    offset = 8;
    return SzddError::badMode;
  }
  return SzddError::none;
}

// The LZSS decoder: stops at the stated length, and calls a stream that ends early or
// goes on past it damaged.
class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> stored, std::uint32_t length)
      : in_(stored), length_(length) {
    window_.fill(' ');
    // The stated length alone could ask for up to 4 GiB, so the reservation is also bounded by
    // what the stored bytes can yield: 17 of them give at most 8 * 18 = 144. The subtraction can't
    // wrap because checkHeader() has already required 14 bytes.
    out_.reserve(std::min<std::size_t>(length, (stored.size() - kSzddHeaderSize) * kMostExpansion));
  }

  // Good for one call per decoder: the output is moved into the result, and the window and write
  // position are not reset.
  SzddExpansion run() {
    std::size_t at = kSzddHeaderSize;
    while (out_.size() < length_) {
      if (at >= in_.size()) return failure(SzddError::truncated, at);
      const std::uint8_t control = in_[at++];
      // The stated length may be reached partway through a control byte; its remaining bits are
      // then ignored.
      for (int bit = 0; bit < 8 && out_.size() < length_; ++bit) {
        const SzddError error = (control >> bit & 1) ? literal(at) : match(at);
        if (error != SzddError::none) return failure(error, at);
      }
    }
    // A stated length of 0 skips the loop, so the file must then end right after the header.
    if (at != in_.size()) return failure(SzddError::lengthMismatch, at);
    SzddExpansion result;
    result.data = std::move(out_);
    return result;
  }

 private:
  void put(std::uint8_t byte) {
    out_.push_back(byte);
    // Each output byte also enters the window, where later matches find it; the position wraps
    // from 4095 to 0.
    window_[position_] = byte;
    position_ = (position_ + 1) & kWindowMask;
  }

  SzddError literal(std::size_t& at) {
    if (at >= in_.size()) return SzddError::truncated;
    put(in_[at++]);
    return SzddError::none;
  }

  SzddError match(std::size_t& at) {
    // The offset never passes the end of the input, so this difference can't wrap.
    if (in_.size() - at < 2) return SzddError::truncated;
    const std::size_t low = in_[at];
    const std::size_t high = in_[at + 1];
    // The high byte's upper half holds bits 8 to 11 of the position and its lower half the length:
    // F0 FF means position 0xFF0 = 4080 and 15 + 3 = 18 bytes.
    const std::size_t from = low | (high & 0xF0) << 4;
    const std::size_t count = (high & 0x0F) + kMinMatch;
    // Tested before the offset moves, so the error points at the match's first byte and the output
    // never grows past the stated length.
    if (length_ - out_.size() < count) return SzddError::lengthMismatch;
    at += 2;
    // Copied one byte at a time through put(), because a match may overlap its own output:
    // starting one slot behind the write position repeats the last byte.
    for (std::size_t i = 0; i < count; ++i) put(window_[(from + i) & kWindowMask]);
    return SzddError::none;
  }

  std::span<const std::uint8_t> in_;
  std::uint32_t length_;
  std::array<std::uint8_t, kWindowSize> window_{};
  std::size_t position_ = kStartPosition;
  std::vector<std::uint8_t> out_;
};

// Greedy LZSS over the text as the decoder sees it: the window's initial spaces followed
// by the original, so matches may reach back into those spaces. Hash chains on 3 bytes,
// kept for one window only.
class Encoder {
 public:
  explicit Encoder(std::span<const std::uint8_t> original)
      : text_(kWindowSize, ' '), head_(kHashSize, kNone), previous_(kWindowSize, kNone) {
    text_.insert(text_.end(), original.begin(), original.end());
  }

  void run(std::vector<std::uint8_t>& out) {
    // The leading spaces are indexed first, so that even the first original bytes can find
    // matches.
    for (std::size_t at = 0; at < kWindowSize; ++at) insert(at);
    std::size_t at = kWindowSize;
    std::size_t controlAt = 0;
    int bit = 8;
    while (at < text_.size()) {
      if (bit == 8) {
        // The control byte is written as 0 and its bits are set as literals follow. It is kept as
        // an index because the vector may reallocate as it grows.
        controlAt = out.size();
        out.push_back(0);
        bit = 0;
      }
      std::size_t from = 0;
      const std::size_t length = longestMatch(at, from);
      if (length >= kMinMatch) {
        // Text index 4096, the first original byte, lies at window position 4080, so positions are
        // indices less 16, modulo 4096. The unsigned wrap is intended: index 5 gives 4085.
        const std::size_t position = (from - (kWindowSize - kStartPosition)) & kWindowMask;
        out.push_back(static_cast<std::uint8_t>(position & 0xFF));
        out.push_back(static_cast<std::uint8_t>((position >> 4 & 0xF0) | (length - kMinMatch)));
      } else {
        out[controlAt] |= static_cast<std::uint8_t>(1 << bit);
        out.push_back(text_[at]);
      }
      ++bit;
      const std::size_t step = std::max<std::size_t>(length, 1);
      // Positions inside a match are indexed too, so later matches can start there. This follows
      // the search, so a position is never its own candidate.
      for (std::size_t i = 0; i < step; ++i) insert(at + i);
      at += step;
    }
  }

 private:
  static constexpr std::size_t kHashBits = 15;
  static constexpr std::size_t kHashSize = std::size_t{1} << kHashBits;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr int kChainLimit = 128;

  // Takes bits 8 to 22 of the product as the bucket. Different triples can share one, so
  // longestMatch() compares the bytes themselves. Three bytes must remain at the position.
  std::size_t hash(std::size_t at) const {
    const std::size_t value = text_[at] << 16 | text_[at + 1] << 8 | text_[at + 2];
    return (value * 2654435761u >> 8) & (kHashSize - 1);
  }

  // Puts the position at the front of its bucket's chain, so chains run from newest to oldest.
  // Calls must come in ascending order, as a slot of previous_ is reused every 4096 positions.
  void insert(std::size_t at) {
    if (at + kMinMatch > text_.size()) return;
    const std::size_t h = hash(at);
    previous_[at & kWindowMask] = head_[h];
    head_[h] = at;
  }

  // A byte one full window back sits where the decoder is writing; stay one short of it.
  std::size_t longestMatch(std::size_t at, std::size_t& from) const {
    if (at + kMinMatch > text_.size()) return 0;
    const std::size_t most = std::min(kMaxMatch, text_.size() - at);
    std::size_t best = 0;
    std::size_t candidate = head_[hash(at)];
    for (int steps = 0; steps < kChainLimit && candidate != kNone; ++steps) {
      // Chains only get older, so the first candidate outside the window ends the search. For one
      // inside it, the slot in previous_ still holds its own link.
      if (candidate >= at || at - candidate >= kWindowSize) break;
      std::size_t length = 0;
      while (length < most && text_[candidate + length] == text_[at + length]) ++length;
      // Strictly longer, so of equal matches the nearest is kept.
      if (length > best) {
        best = length;
        from = candidate;
        if (best == most) break;
      }
      candidate = previous_[candidate & kWindowMask];
    }
    return best;
  }

  std::vector<std::uint8_t> text_;
  // The newest position for each hash value; previous_ links it to older ones, by position modulo
  // 4096.
  std::vector<std::size_t> head_;
  std::vector<std::size_t> previous_;
};

}  // namespace

const char* szddErrorText(SzddError error) {
  switch (error) {
    case SzddError::none:
      break;
    case SzddError::badMagic:
      return "not a compressed file";
    case SzddError::badMode:
      return "unknown compression";
    case SzddError::truncated:
      return "truncated";
    case SzddError::lengthMismatch:
      return "length does not match";
  }
  return "";
}

bool hasSzddMagic(std::span<const std::uint8_t> stored) {
  // The size test must come first, since std::equal reads eight bytes from the stored data.
  return stored.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), stored.begin());
}

SzddExpansion expandSzdd(std::span<const std::uint8_t> stored) {
  std::size_t offset = 0;
  const SzddError headerError = checkHeader(stored, offset);
  if (headerError != SzddError::none) return failure(headerError, offset);
  SzddExpansion result = Decoder(stored, readLength(stored)).run();
  // Set after decoding whether or not it succeeded; only a header error leaves it at 0.
  result.missingChar = stored[9];
  return result;
}

std::vector<std::uint8_t> compressSzdd(std::span<const std::uint8_t> original,
                                       std::uint8_t missingChar) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  out.push_back(kModeA);
  out.push_back(missingChar);
  // These four bytes complete the 14-byte header: 8 of magic, the mode, the missing character and
  // the length.
  const auto length = static_cast<std::uint32_t>(original.size());
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(length >> shift));
  Encoder(original).run(out);
  return out;
}

}  // namespace kinvela
