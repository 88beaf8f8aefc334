#include "core/database/TextSlot.h"

namespace kinvela {

std::string_view storableText(std::string_view text, std::size_t capacity) {
  return text.substr(0, text.find('\0')).substr(0, capacity);
}

std::string appendLine(std::string_view old, std::string_view added) {
  if (old.empty()) return std::string(storableText(added));
  std::string joined(old);
  joined += "\r\n";
  joined += added;
  return std::string(storableText(joined));
}

}  // namespace kinvela
