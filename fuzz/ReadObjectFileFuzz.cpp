// The object-file reader on arbitrary bytes: it must refuse or read without fault, and
// an object it reads must write back to the very same bytes (the form has one spelling).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "core/refmaterial/ObjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kinvela;
  const auto bytes = std::span(data, size);
  const auto read = decodeObjectFile(bytes);
  const auto* object = std::get_if<RefObject>(&read);
  if (!object) return 0;
  const auto written = encodeObjectFile(*object);
  if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) std::abort();
  return 0;
}
