// kinvtool convert-dates: every date of a database rewritten from one format to another,
// as the conversion dialog does it when every date that does not parse is accepted.

#include <cstdio>
#include <ctime>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "core/database/DatabaseFile.h"
#include "core/dates/DateConversion.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

constexpr const char* kUsage =
    "usage: kinvtool convert-dates IN.gen OUT.gen --from 0-7 --to 1-7\n";

int usageError() {
  std::fputs(kUsage, stderr);
  return 2;
}

// Dates after today are not valid, so the conversion needs the real date.
Today systemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Today{local.tm_year + 1900, static_cast<std::int16_t>(local.tm_mon + 1),
               static_cast<std::int16_t>(local.tm_mday)};
}

// "person N event K: TEXT" or "family N date K: TEXT".
void printKept(const ConversionStop& stop) {
  const bool person = stop.owner == ConversionStop::Owner::person;
  std::printf("%s %d %s %d: %s\n", person ? "person" : "family", stop.position + 1,
              person ? "event" : "date", stop.field, windows1252ToUtf8(stop.text).c_str());
}

}  // namespace

int runConvertDates(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"from", "to"}, {});
  if (!args || args->positional.size() != 2) return usageError();
  const auto fromText = args->option("from");
  const auto toText = args->option("to");
  if (!fromText || !toText) return usageError();
  const auto from = parseNumber(*fromText, 0, kDateFormatCount - 1);
  const auto to = parseNumber(*toText, 1, kDateFormatCount - 1);
  if (!from || !to) return usageError();

  const std::string& in = args->positional[0];
  const std::string& out = args->positional[1];
  Database database;
  if (const auto error = readDatabase(database, in)) {
    std::fprintf(stderr, "kinvtool: %s: %s\n", in.c_str(), describe(*error).c_str());
    return 1;
  }

  DateConversion conversion(database, static_cast<DateFormat>(*from),
                            static_cast<DateFormat>(*to), systemToday());
  for (auto state = conversion.start(); state == DateConversion::State::waiting;
       state = conversion.accept()) {
    printKept(conversion.stop());
  }

  if (const auto error = writeDatabase(database, out)) {
    std::fprintf(stderr, "kinvtool: %s: %s\n", out.c_str(), describe(*error).c_str());
    return 1;
  }
  return 0;
}

}  // namespace kinvela::tool
