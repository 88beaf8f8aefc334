#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dates/Today.h"

namespace kinvela {

// 0 free format (never tested), 1 "22 Mar 1955", 2 "22-03-1955", 3 "22/03/1955",
// 4 "22031955", 5 "03-22-1955", 6 "03/22/1955", 7 "03221955".
using DateFormat = std::int16_t;
constexpr DateFormat kFreeFormat = 0;
constexpr DateFormat kDateFormatCount = 8;

// The parser's working record.
struct DateRecord {
  DateFormat inFormat = 0;
  DateFormat outFormat = 0;
  std::int16_t day = 0;         // 0 = not given
  std::int16_t month = 0;       // 1..12, 0 = not given
  std::int32_t sortValue = 0;   // year * 10000 + month * 100 + day; 0 until accepted
  std::int32_t year = 0;        // 0 = not found
  std::string inputText;        // at most 20 characters are read
  std::string outputText;
};

// true when valid (or not tested: free format, empty text). Reads inFormat, outFormat and
// inputText; sets day, month, year, sortValue and outputText.
bool parseDate(DateRecord& record, const Today& today);

// text parsed with format as input and output format.
DateRecord parseDateText(std::string_view text, DateFormat format, const Today& today);

// "5 Mar 1996": day without leading zero, the month's short name, the year.
std::string todayText(const Today& today);

}  // namespace kinvela
