// The profile reader on arbitrary bytes: it must refuse or read without fault, and what
// it reads must write back to a profile that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/database/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kinvela;
  Profile profile;
  if (decodeProfile(std::span(data, size), profile)) return 0;
  Profile again;
  if (decodeProfile(encodeProfile(profile), again)) std::abort();
  if (!(again == profile)) std::abort();
  return 0;
}
