#include "core/database/Bytes.h"

#include <algorithm>

namespace kinvela {

void ByteWriter::putUint8(std::uint8_t value) { bytes_.push_back(value); }

void ByteWriter::putInt16(std::int16_t value) { putUint16(static_cast<std::uint16_t>(value)); }

void ByteWriter::putUint16(std::uint16_t value) {
  bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::putInt32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    bytes_.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
  }
}

void ByteWriter::putBytes(std::string_view bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::putZeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }

void ByteWriter::putFixedText(std::string_view text, std::size_t width) {
  if (width == 0) return;
  const std::string_view kept = text.substr(0, std::min(text.size(), width - 1));
  putBytes(kept);
  putZeros(width - kept.size());
}

bool ByteReader::take(std::size_t count) {
  if (failed_ || count > bytes_.size() - offset_) {
    if (!failed_) failOffset_ = offset_;
    failed_ = true;
    return false;
  }
  return true;
}

std::uint8_t ByteReader::getUint8() {
  if (!take(1)) return 0;
  return bytes_[offset_++];
}

std::int16_t ByteReader::getInt16() { return static_cast<std::int16_t>(getUint16()); }

std::uint16_t ByteReader::getUint16() {
  if (!take(2)) return 0;
  const auto value = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
  offset_ += 2;
  return value;
}

std::int32_t ByteReader::getInt32() {
  if (!take(4)) return 0;
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | bytes_[offset_ + i];
  offset_ += 4;
  return static_cast<std::int32_t>(bits);
}

std::string ByteReader::getBytes(std::size_t count) {
  if (!take(count)) return {};
  std::string result(reinterpret_cast<const char*>(bytes_.data() + offset_), count);
  offset_ += count;
  return result;
}

std::string ByteReader::getFixedText(std::size_t width) {
  std::string field = getBytes(width);
  field.resize(std::min(field.find('\0'), field.size()));
  return field;
}

void ByteReader::skip(std::size_t count) {
  if (take(count)) offset_ += count;
}

void ByteReader::fail() {
  if (!failed_) failOffset_ = offset_;
  failed_ = true;
}

}  // namespace kinvela
