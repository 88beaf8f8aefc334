/*
 * Saves a painted PDF or PNG only after its bytes prove to be whole. writePaintedFile lets the
 * painter fill a temporary file, reads that back, looks at how it ends and then hands the bytes to
 * replaceFile. The target's name is used in that last step only, so an earlier return can't change
 * it.
 */
#include "app/kinvtool/PaintedFile.h"

#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/database/FileBytes.h"

namespace kinvela::tool {

namespace {

bool endsWith(std::span<const std::uint8_t> bytes, std::string_view end) {
  // The size test comes first, or the subtraction could point before the start. The cast matters
  // where char is signed: \xAE would be negative there and never equal the byte 174.
  return bytes.size() >= end.size() &&
         std::equal(end.begin(), end.end(), bytes.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// A PDF is complete when its end-of-file marker is written, a PNG when its end chunk is.
bool isComplete(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) {
    bytes = bytes.first(bytes.size() - 1);
  }
  return endsWith(bytes, "%%EOF") || endsWith(bytes, std::string_view("IEND\xAE\x42\x60\x82", 8));
}

}  // namespace

std::string writePaintedFile(const std::string& file, const PaintInto& paint) {
  QTemporaryFile painted;
  if (!painted.open()) return "no temporary file can be made to paint into";
  if (std::string error = paint(painted.fileName()); !error.empty()) return error;
  const auto bytes = readFileBytes(QFile::encodeName(painted.fileName()).toStdString());
  if (!bytes || !isComplete(*bytes)) return "writing failed (the file came out incomplete)";
  if (const auto error = replaceFile(file, *bytes)) return describe(*error);
  return "";
}

}  // namespace kinvela::tool
