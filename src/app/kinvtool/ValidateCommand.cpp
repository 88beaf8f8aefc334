// kinvtool validate: the findings of the data validation, one a line, in the report's order.

#include <cstdio>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolProfile.h"
#include "app/kinvtool/ToolSupport.h"
#include "core/database/DatabaseFile.h"
#include "core/database/Validation.h"
#include "core/text/StringTable.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

constexpr const char* kUsage = "validate DB.gen [--format 0-7] [--today YYYY-MM-DD]";

// The finding's text followed by the data it concerns, when it shows any.
std::string findingLine(const ValidationFinding& finding, const Database& database,
                        DateFormat format, const Today& today) {
  std::string line = text(findingTextId(finding));
  const std::string value = findingValue(finding, database, format, today);
  if (!value.empty()) line += ' ' + value;
  return line;
}

}  // namespace

int runValidate(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"format", "today"}, {});
  if (!args || args->positional.size() != 1) return usageError(kUsage);
  // The profile's date format, as the program validates, unless --format gives another.
  DateFormat format = toolProfile(*args).dateFormat;
  if (const auto formatText = args->option("format")) {
    const auto number = parseNumber(*formatText, 0, kDateFormatCount - 1);
    if (!number) return usageError(kUsage);
    format = static_cast<DateFormat>(*number);
  }
  const auto today = todayOption(*args);
  if (!today) return usageError(kUsage);

  const std::string& file = args->positional[0];
  Database database;
  if (const auto error = readDatabase(database, file)) return failure(file, describe(*error));

  for (const ValidationFinding& finding : validationFindings(database, format, *today)) {
    std::printf("%d\t%u\t%s\n", finding.number, static_cast<unsigned>(finding.code),
                windows1252ToUtf8(findingLine(finding, database, format, *today)).c_str());
  }
  return 0;
}

}  // namespace kinvela::tool
