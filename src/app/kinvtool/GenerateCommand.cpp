// kinvtool generate: a synthetic but realistic database, for trying the program out and
// for the sample database of the distribution folder.

#include <cstdio>
#include <filesystem>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/database/SampleDatabase.h"

namespace kinvela::tool {

// Takes one positional argument, the file to make. Wrong arguments end with the usage text and
// status 2, a file that can't be made with status 1.
int runGenerate(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"persons", "seed", "format"}, {});
  if (!args || args->positional.size() != 1) return usageError(kGenerateUsage);
  SampleDatabaseOptions options;
  options.personCount = 200;
  // An option that is not given counts as success and leaves the default in place. A bad value
  // returns false and leaves into as it was.
  const auto numberOption = [&](const char* name, int low, int high, auto& into) {
    const auto text = args->option(name);
    if (!text) return true;
    const auto value = parseNumber(*text, low, high);
    if (value) into = static_cast<std::remove_reference_t<decltype(into)>>(*value);
    return value.has_value();
  };
  // The first bad option ends the chain. Format starts at 1 here, so "--format 0" gets the usage
  // text.
  if (!numberOption("persons", 1, kCollectionLimit, options.personCount) ||
      !numberOption("seed", 0, 1 << 30, options.seed) ||
      !numberOption("format", 1, kDateFormatCount - 1, options.dateFormat)) {
    return usageError(kGenerateUsage);
  }
  const std::string& out = args->positional.front();
  std::error_code ec;
  // Checked before anything is generated, so an existing file is refused, not replaced.
  if (std::filesystem::exists(out, ec)) {
    return failure(out, "already exists");
  }
  if (const auto error = writeDatabase(makeSampleDatabase(options), out)) {
    return failure(out, describe(*error));
  }
  return 0;
}

}  // namespace kinvela::tool
