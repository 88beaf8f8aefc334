#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kinvela {

// The part of bytes before its first zero byte (all of it when there is none).
inline std::string_view beforeZero(std::string_view bytes) {
  // Most fields are short (dates, qualities, names): a plain scan beats a library call.
  constexpr std::size_t kShortField = 16;
  if (bytes.size() > kShortField) return bytes.substr(0, bytes.find('\0'));
  std::size_t length = 0;
  while (length < bytes.size() && bytes[length] != '\0') ++length;
  return bytes.substr(0, length);
}

// The little-endian 16-bit word at offset at of bytes (which holds it).
inline std::uint16_t uint16At(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// The little-endian words at the start of bytes (which holds them all) into words.
template <std::size_t N>
void readWords(std::string_view bytes, std::array<std::int16_t, N>& words) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(words.data(), bytes.data(), 2 * N);  // the stored order is the host's
  } else {
    for (std::size_t w = 0; w < N; ++w)
      words[w] = static_cast<std::int16_t>(uint16At(bytes, 2 * w));
  }
}

class ByteWriter;

// Fills, field by field, a run of zero bytes that a ByteWriter has just appended
// (ByteWriter::putSpace): a record that knows its stored size costs one append instead of
// one per field. Putting more than the run holds is a fault of the caller and aborts.
class ByteCursor {
 public:
  void putUint8(std::uint8_t value) { *take(1) = value; }
  void putInt16(std::int16_t value) { putUint16(static_cast<std::uint16_t>(value)); }
  void putUint16(std::uint16_t value) {
    std::uint8_t* at = take(2);
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>(value >> 8);
  }
  void putBytes(std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(take(bytes.size()), bytes.data(), bytes.size());
  }
  void putZeros(std::size_t count) { take(count); }  // the run is zero already
  // text in a field of exactly width bytes: cut to width - 1, zero-filled behind.
  void putFixedText(std::string_view text, std::size_t width) {
    if (width == 0) return;
    const std::size_t kept = std::min(text.size(), width - 1);
    std::uint8_t* field = take(width);
    if (kept != 0) std::memcpy(field, text.data(), kept);
  }

  // The next count bytes as a cursor of their own: a fixed image fills it field by field
  // with its bounds tested once, here.
  ByteCursor part(std::size_t count) { return ByteCursor(take(count), count); }

  // Bytes of the run not yet put.
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - at_); }

 private:
  friend class ByteWriter;
  ByteCursor(std::uint8_t* at, std::size_t count) : at_(at), end_(at + count) {}

  std::uint8_t* take(std::size_t count) {
    if (count > remaining()) std::abort();  // a wrong stored size: never write past the run
    std::uint8_t* at = at_;
    at_ += count;
    return at;
  }

  std::uint8_t* at_;
  std::uint8_t* end_;
};

// Appends little-endian integers and raw bytes to a growing buffer.
class ByteWriter {
 public:
  // Room for count more bytes, so a writer that knows its size never regrows the buffer.
  void reserve(std::size_t count) { bytes_.reserve(bytes_.size() + count); }

  void putUint8(std::uint8_t value) { bytes_.push_back(value); }
  void putInt16(std::int16_t value) { putUint16(static_cast<std::uint16_t>(value)); }
  void putUint16(std::uint16_t value) {
    std::uint8_t* at = extend(2);
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>(value >> 8);
  }
  void putInt32(std::int32_t value);
  void putBytes(std::string_view bytes);
  void putZeros(std::size_t count) { extend(count); }
  // text in a field of exactly width bytes: cut to width - 1, zero-filled behind.
  void putFixedText(std::string_view text, std::size_t width);
  // count zero bytes appended, to be filled through the cursor before the next put.
  ByteCursor putSpace(std::size_t count) { return ByteCursor(extend(count), count); }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }
  // Empties the buffer but keeps its memory, for a writer that hands out pieces.
  void clear() { bytes_.clear(); }

 private:
  // count new zero bytes at the end; the pointer is valid until the next put.
  std::uint8_t* extend(std::size_t count) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + count);
    return bytes_.data() + at;
  }

  std::vector<std::uint8_t> bytes_;
};

// Reads little-endian integers and raw bytes from a span. It never reads past the end:
// the first read that does not fit fails, gives 0 / "", and leaves the reader failed
// (every later read fails too), so a caller may read a whole record and test ok() once.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes)
      : begin_(bytes.data()), at_(begin_), end_(begin_ + bytes.size()) {}
  explicit ByteReader(std::string_view bytes)
      : ByteReader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {}

  std::uint8_t getUint8() {
    if (!take(1)) return 0;
    return *at_++;
  }
  std::int16_t getInt16() { return static_cast<std::int16_t>(getUint16()); }
  std::uint16_t getUint16() {
    if (!take(2)) return 0;
    const auto value = static_cast<std::uint16_t>(at_[0] | (at_[1] << 8));
    at_ += 2;
    return value;
  }
  std::int32_t getInt32();
  // count raw bytes; "" and failure when fewer remain.
  std::string getBytes(std::size_t count) { return std::string(viewBytes(count)); }
  // The same bytes without a copy: a view into the reader's span, valid as long as it is.
  std::string_view viewBytes(std::size_t count) {
    if (!take(count)) return {};
    const std::string_view view(reinterpret_cast<const char*>(at_), count);
    at_ += count;
    return view;
  }
  // A field of width bytes holding a zero-terminated text: the bytes before the first zero.
  std::string getFixedText(std::size_t width) { return std::string(viewFixedText(width)); }
  std::string_view viewFixedText(std::size_t width) { return beforeZero(viewBytes(width)); }
  void skip(std::size_t count) {
    if (take(count)) at_ += count;
  }
  // The bytes read since offset start (an offset this reader has passed).
  std::string_view viewSince(std::size_t start) const {
    return std::string_view(reinterpret_cast<const char*>(begin_) + start, offset() - start);
  }
  // Reads a part of exactly size bytes through read(ByteReader&), which takes all of them
  // and fails only where they end. read gets a reader of its own over the part (or what is
  // left of it), a local object whose tests the compiler keeps in registers; a failure in
  // it becomes this reader's failure at the same byte, as if read had used this reader.
  template <class Read>
  auto readFixed(std::size_t size, Read read) {
    const std::size_t start = offset();
    ByteReader part(viewBytes(std::min(size, remaining())));
    if constexpr (std::is_void_v<std::invoke_result_t<Read, ByteReader&>>) {
      read(part);
      takeFailure(part, start);
    } else {
      auto result = read(part);
      takeFailure(part, start);
      return result;
    }
  }
  // Marks the reader failed (a caller found the bytes unacceptable).
  void fail() {
    if (!failed_) failOffset_ = offset();
    failed_ = true;
    end_ = at_;  // nothing is left to read, so every later read fails on its bound alone
  }

  bool ok() const { return !failed_; }
  std::size_t offset() const { return static_cast<std::size_t>(at_ - begin_); }
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - at_); }
  // Offset of the read that failed (meaningful only when !ok()).
  std::size_t failOffset() const { return failOffset_; }

 private:
  // A failure of part, a reader over this one's bytes from start, as this reader's own.
  void takeFailure(const ByteReader& part, std::size_t start) {
    if (part.ok()) return;
    at_ = begin_ + start + part.failOffset();
    fail();
  }

  bool take(std::size_t count) {
    if (count > remaining()) {
      fail();
      return false;
    }
    return true;
  }

  const std::uint8_t* begin_;
  const std::uint8_t* at_;
  const std::uint8_t* end_;
  std::size_t failOffset_ = 0;
  bool failed_ = false;
};

}  // namespace kinvela
