#include "core/database/TextSlot.h"

#include <cstring>

namespace kinvela {

std::string appendLine(std::string_view old, std::string_view added) {
  if (old.empty()) return std::string(cutView(added));
  std::string joined(old);
  joined += "\r\n";
  joined += added;
  return std::string(cutView(joined));
}

void putTextField(std::string& bytes, std::size_t at, std::size_t width, std::string_view text) {
  // Moved first, then the rest cleared: text may be a view of these very bytes (a field set
  // from itself).
  const std::size_t length = std::min(text.size(), width - 1);
  std::memmove(bytes.data() + at, text.data(), length);
  std::memset(bytes.data() + at + length, 0, width - length);
}

std::ptrdiff_t spliceStoredText(std::string& bytes, std::size_t lengthAt, std::size_t start,
                                std::string_view text) {
  text = cutView(text);
  // A text taken from the same record (one field set from another) would move under the
  // splice: it is copied first.
  const auto at = reinterpret_cast<std::uintptr_t>(text.data());
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
  if (at >= begin && at < begin + bytes.size()) {
    const std::string copy(text);
    return spliceStoredText(bytes, lengthAt, start, copy);
  }
  const std::string_view image(bytes);
  const std::uint16_t oldLength = uint16At(image, lengthAt);
  const std::uint16_t newLength = storedLength(text);
  bytes.replace(start, oldLength, newLength, '\0');
  if (!text.empty()) std::memcpy(bytes.data() + start, text.data(), text.size());
  bytes[lengthAt] = static_cast<char>(newLength & 0xFF);
  bytes[lengthAt + 1] = static_cast<char>(newLength >> 8);
  return static_cast<std::ptrdiff_t>(newLength) - oldLength;
}

}  // namespace kinvela
