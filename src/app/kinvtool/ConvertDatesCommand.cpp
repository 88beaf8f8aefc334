// kinvtool convert-dates: every date of a database rewritten from one format to another,
// as the conversion dialog does it when every date that does not parse is accepted.

#include <cstdio>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/dates/DateConversion.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

// "kept TEXT: Birth of person 12, Hans Jensen".
void printKept(const ConversionStop& stop) {
  std::printf("kept %s: %s\n", windows1252ToUtf8(stop.text).c_str(),
              windows1252ToUtf8(whoseDate(stop)).c_str());
}

}  // namespace

int runConvertDates(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"from", "to", "today"}, {});
  if (!args || args->positional.size() != 2) return usageError(kConvertDatesUsage);
  const auto fromText = args->option("from");
  const auto toText = args->option("to");
  if (!fromText || !toText) return usageError(kConvertDatesUsage);
  const auto from = parseNumber(*fromText, 0, kDateFormatCount - 1);
  const auto to = parseNumber(*toText, 1, kDateFormatCount - 1);
  const auto today = todayOption(*args);
  if (!from || !to || !today) return usageError(kConvertDatesUsage);

  const std::string& in = args->positional[0];
  const std::string& out = args->positional[1];
  Database database;
  if (const auto error = readDatabase(database, in)) return failure(in, describe(*error));

  DateConversion conversion(database, static_cast<DateFormat>(*from),
                            static_cast<DateFormat>(*to), *today);
  for (auto state = conversion.start(); state == DateConversion::State::waiting;
       state = conversion.accept()) {
    printKept(conversion.stop());
  }

  if (const auto error = writeDatabase(database, out)) return failure(out, describe(*error));
  return 0;
}

}  // namespace kinvela::tool
