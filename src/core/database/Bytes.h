#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kinvela {

// Appends little-endian integers and raw bytes to a growing buffer.
class ByteWriter {
 public:
  void putUint8(std::uint8_t value);
  void putInt16(std::int16_t value);
  void putUint16(std::uint16_t value);
  void putInt32(std::int32_t value);
  void putBytes(std::string_view bytes);
  void putZeros(std::size_t count);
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
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  explicit ByteReader(std::string_view bytes)
      : bytes_(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}

  std::uint8_t getUint8();
  std::int16_t getInt16();
  std::uint16_t getUint16();
  std::int32_t getInt32();
  // count raw bytes; "" and failure when fewer remain.
  std::string getBytes(std::size_t count);
  // A field of width bytes holding a zero-terminated text: the bytes before the first zero.
  std::string getFixedText(std::size_t width);
  void skip(std::size_t count);
  // Marks the reader failed (a caller found the bytes unacceptable).
  void fail();

  bool ok() const { return !failed_; }
  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - offset_; }
  // Offset of the read that failed (meaningful only when !ok()).
  std::size_t failOffset() const { return failOffset_; }

 private:
  bool take(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  std::size_t failOffset_ = 0;
  bool failed_ = false;
};

}  // namespace kinvela
