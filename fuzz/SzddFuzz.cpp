// The compressed distribution files: expansion of any bytes fails cleanly or gives exactly
// the stated length, and what it gives survives our own compressor unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/installer/Szdd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> stored(data, size);
  const kinvela::SzddExpansion expansion = kinvela::expandSzdd(stored);
  if (!expansion.ok()) return 0;
  const std::uint32_t length = stored[10] | stored[11] << 8 | stored[12] << 16 |
                               static_cast<std::uint32_t>(stored[13]) << 24;
  if (expansion.data.size() != length) std::abort();
  if (kinvela::expandSzdd(kinvela::compressSzdd(expansion.data)).data != expansion.data)
    std::abort();
  return 0;
}
