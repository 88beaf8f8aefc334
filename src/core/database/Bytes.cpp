/*
 * Appends raw bytes and zero-padded text fields to the writer's buffer.
 */
#include "core/database/Bytes.h"

#include <algorithm>

namespace kinvela {

void ByteWriter::putBytes(std::string_view bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::putFixedText(std::string_view text, std::size_t width) {
  // At width 0, width - 1 would wrap round to a huge number.
  if (width == 0) return;
  const std::size_t kept = std::min(text.size(), width - 1);
  putBytes(text.substr(0, kept));
  putZeros(width - kept);
}

}  // namespace kinvela
