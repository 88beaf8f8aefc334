// kinvtool persons: the rows of the person data dialog's pick list, in list order.

#include <cstdio>
#include <optional>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/editing/PersonPickList.h"
#include "core/shell/Profile.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

// The option's number into value when it is given; false when it is not a number in range.
template <class Value>
bool numberOption(const Arguments& args, const std::string& name, int low, int high, Value& value) {
  const auto text = args.option(name);
  if (!text) return true;
  const auto number = parseNumber(*text, low, high);
  if (number) value = static_cast<Value>(*number);
  return number.has_value();
}

}  // namespace

int runPersons(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"sort", "format", "today"}, {"ids"});
  if (!args || args->positional.size() != 1) return usageError(kPersonsUsage);

  // The settings of a new profile, but for what the options choose.
  Profile profile;
  profile.showIdInLists = args->flag("ids");
  if (!numberOption(*args, "sort", 1, 5, profile.listSortOrder) ||
      !numberOption(*args, "format", 0, kDateFormatCount - 1, profile.dateFormat)) {
    return usageError(kPersonsUsage);
  }
  const auto today = todayOption(*args);
  if (!today) return usageError(kPersonsUsage);

  const std::string& file = args->positional[0];
  Database database;
  if (const auto error = readDatabase(database, file)) return failure(file, describe(*error));

  PersonPickList list(database.persons, profile, *today, PickFilter::inUse);
  list.rebuild(0);
  for (int row = 0; row < list.rowCount(); ++row) {
    std::printf("%s\n", windows1252ToUtf8(list.rowText(row)).c_str());
  }
  return 0;
}

}  // namespace kinvela::tool
