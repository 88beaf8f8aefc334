#include "core/database/TextSlot.h"

namespace kinvela {

void writeTextSlot(ByteWriter& out, std::string_view text) {
  ByteCursor image = out.putSpace(kTextSlotImageSize);
  writeTextSlot(image, text);
}

void writeTextBytes(ByteWriter& out, std::string_view text) {
  ByteCursor bytes = out.putSpace(storedLength(text));
  writeTextBytes(bytes, text);
}

std::string readTextBytes(ByteReader& in, std::uint16_t length) {
  return std::string(viewTextBytes(in, length));
}

std::string appendLine(std::string_view old, std::string_view added) {
  if (old.empty()) return cutText(added);
  std::string joined(old);
  joined += "\r\n";
  joined += added;
  return cutText(joined);
}

}  // namespace kinvela
