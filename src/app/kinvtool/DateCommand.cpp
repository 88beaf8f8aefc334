// kinvtool date: one date text parsed, checked and rewritten as the program does it.

#include <cstdio>
#include <optional>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "app/kinvtool/ToolProfile.h"
#include "core/dates/DateParser.h"
#include "core/shell/Profile.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

void printRecord(const DateRecord& r) {
  std::printf("valid: %s\n", r.valid ? "yes" : "no");
  std::printf("day: %d\n", r.day);
  std::printf("month: %d\n", r.month);
  // The casts make the arguments match %ld whatever integer types the record uses.
  std::printf("year: %ld\n", static_cast<long>(r.year));
  std::printf("sort: %ld\n", static_cast<long>(r.sortValue));
  std::printf("text: %s\n", windows1252ToUtf8(r.outputText).c_str());
}

}  // namespace

int runDate(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"format", "today"}, {});
  if (!args || args->positional.size() != 1) return usageError(kDateUsage);

  // A missing profile ends with status 1, a failure, not as wrong arguments.
  const auto profile = toolProfile(*args);
  if (!profile) return 1;
  // The profile's format holds unless --format is given. The number is checked against 0 to
  // kDateFormatCount - 1 before the cast, so no value outside the formats reaches the parser.
  DateFormat format = profile->dateFormat;
  if (const auto text = args->option("format")) {
    const auto number = parseNumber(*text, 0, kDateFormatCount - 1);
    if (!number) return usageError(kDateUsage);
    format = static_cast<DateFormat>(*number);
  }
  const auto today = todayOption(*args);
  if (!today) return usageError(kDateUsage);

  // The parser works on Windows-1252 text, and printRecord turns its result back into UTF-8. A
  // date that does not parse still ends with status 0: scripts must read the "valid:" line.
  printRecord(parseDateText(utf8ToWindows1252(args->positional.front()), format, *today));
  return 0;
}

}  // namespace kinvela::tool
