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

// The longest date text the parser reads or writes.
constexpr std::size_t kDateTextCapacity = 20;

// The parser's working record.
struct DateRecord {
  DateFormat inFormat = 0;
  DateFormat outFormat = 0;
  std::int16_t day = 0;         // 0 = not given
  std::int16_t month = 0;       // 1..12, 0 = not given
  std::int32_t sortValue = 0;   // year * 10000 + month * 100 + day; 0 until accepted
  std::int32_t year = 0;        // 0 = not found
  std::string inputText;        // parseDate cuts it to 20 characters (or its first NUL)
  std::string outputText;
  bool valid = false;           // the last parseDate's result
};

// true when valid (or not tested: free format, empty text). Reads inFormat, outFormat and
// inputText; sets day, month, year, sortValue, outputText and valid. On false, day, month
// and year hold what was read before the text failed, sortValue is 0 and outputText is
// the input. An inFormat outside 0..7 is never valid; an outFormat outside 1..7 leaves
// a valid text as it was typed.
bool parseDate(DateRecord& record, const Today& today);

// text parsed with format as input and output format.
DateRecord parseDateText(std::string_view text, DateFormat format, const Today& today);

// text parsed with format for its value alone (day, month, year, sortValue, valid): the
// record's texts stay empty, since copying and writing them is most of a parse's cost
// where only the value counts.
DateRecord parseDateValue(std::string_view text, DateFormat format, const Today& today);

// "5 Mar 1996": day without leading zero, the month's short name, the year.
std::string todayText(const Today& today);

// The short month name 1..12, "xxx" for 0, "" outside 0..12.
const std::string& monthName(int month);

// The qualifier word 1 "Bef", 2 "Abt", 3 "Aft"; "" for any other number.
const std::string& qualifierWord(int qualifier);

}  // namespace kinvela
