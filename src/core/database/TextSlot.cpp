#include "core/database/TextSlot.h"

#include <algorithm>

namespace kinvela {

std::string cutText(std::string_view text, std::size_t capacity) {
  // Stored texts end at their first zero byte, so a text never holds one in memory either.
  return std::string(text.substr(0, std::min({text.find('\0'), text.size(), capacity})));
}

std::uint16_t storedLength(std::string_view text) {
  if (text.empty()) return 0;
  return static_cast<std::uint16_t>(std::min(text.size(), kMaxTextLength) + 1);
}

void writeTextSlot(ByteWriter& out, std::string_view text) {
  out.putUint16(storedLength(text));
  out.putZeros(4);
}

void writeTextBytes(ByteWriter& out, std::string_view text) {
  const std::uint16_t length = storedLength(text);
  if (length == 0) return;
  out.putBytes(text.substr(0, length - 1));
  out.putUint8(0);
}

std::uint16_t readTextSlot(ByteReader& in) {
  const std::uint16_t length = in.getUint16();
  in.skip(4);
  return length;
}

std::string readTextBytes(ByteReader& in, std::uint16_t length) {
  std::string text = in.getBytes(length);
  text.resize(std::min(text.find('\0'), text.size()));
  return text;
}

std::string appendLine(std::string_view old, std::string_view added) {
  if (old.empty()) return cutText(added);
  std::string joined(old);
  joined += "\r\n";
  joined += added;
  return cutText(joined);
}

}  // namespace kinvela
