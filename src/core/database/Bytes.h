#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kinvela {

// The part of bytes before its first zero byte (all of it when there is none).
inline std::string_view beforeZero(std::string_view bytes) {
  return bytes.substr(0, bytes.find('\0'));
}

// Appends little-endian integers and raw bytes to a growing buffer.
class ByteWriter {
 public:
  void putUint8(std::uint8_t value) { bytes_.push_back(value); }
  void putInt16(std::int16_t value) { putUint16(static_cast<std::uint16_t>(value)); }
  void putUint16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void putBytes(std::string_view bytes);
  void putZeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }
  // text in a field of exactly width bytes: cut to width - 1, zero-filled behind.
  void putFixedText(std::string_view text, std::size_t width);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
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
  // count raw bytes as a view into the reader's span, valid as long as it is; "" and
  // failure when fewer remain.
  std::string_view viewBytes(std::size_t count) {
    if (!take(count)) return {};
    const std::string_view view(reinterpret_cast<const char*>(at_), count);
    at_ += count;
    return view;
  }
  // A field of width bytes holding a zero-terminated text: the bytes before the first zero.
  std::string_view viewFixedText(std::size_t width) { return beforeZero(viewBytes(width)); }
  void skip(std::size_t count) {
    if (take(count)) at_ += count;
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
