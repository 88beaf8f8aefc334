/*
 * Cuts texts to what a record can store, ending them at the first zero byte and at the capacity,
 * also after appending.
 */
#include "core/database/TextSlot.h"

namespace kinvela {

std::string_view storableText(std::string_view text, std::size_t capacity) {
  // Without a zero byte find gives npos, and the first substr keeps the whole text.
  return text.substr(0, text.find('\0')).substr(0, capacity);
}

void TextSlot::appendLine(std::string_view added) {
  if (!text.empty()) text += "\r\n";
  text += storableText(added);
  if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);
  storedEmpty = false;
}

}  // namespace kinvela
