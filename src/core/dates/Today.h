#pragma once

#include <cstdint>

namespace kinvela {

// Today's date, fixed once by the program (or a test, or kinvtool --today) and passed
// to everything that needs it; the core never reads the clock.
struct Today {
  std::int32_t year = 1996;
  std::int16_t month = 1;
  std::int16_t day = 1;
};

}  // namespace kinvela
