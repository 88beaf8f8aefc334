#include "core/database/Bytes.h"

#include <algorithm>

namespace kinvela {

void ByteWriter::putInt32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
}

void ByteWriter::putBytes(std::string_view bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::putFixedText(std::string_view text, std::size_t width) {
  if (width == 0) return;
  const std::size_t kept = std::min(text.size(), width - 1);
  putBytes(text.substr(0, kept));
  putZeros(width - kept);
}

std::int32_t ByteReader::getInt32() {
  if (!take(4)) return 0;
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | at_[i];
  at_ += 4;
  return static_cast<std::int32_t>(bits);
}

}  // namespace kinvela
