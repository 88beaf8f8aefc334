// kinvtool import and export: GEDCOM files from and to the command line.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolProfile.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/database/FileBytes.h"
#include "core/gedcom/GedcomExport.h"
#include "core/gedcom/GedcomImport.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

// The result window's items, one a line.
void printResult(const ImportResult& result, bool list) {
  // The counts up to the database totals are printed even when 0; the lines for replaced
  // characters and cut values appear when there is something to tell.
  std::printf("Persons : %d\n", result.persons);
  std::printf("Families : %d\n", result.families);
  std::printf("Unknown tags : %d\n", result.linesNotHandled);
  std::printf("Sent by : %s\n", windows1252ToUtf8(result.sentBy).c_str());
  std::printf("Persons in the database : %d\n", result.personsInDatabase);
  std::printf("Families in the database : %d\n", result.familiesInDatabase);
  if (result.unrepresentable > 0) {
    std::printf("Characters replaced by ? : %d\n", result.unrepresentable);
  }
  if (!result.cutValues.empty()) {
    std::printf("Values cut to their field : %zu\n", result.cutValues.size());
  }
  if (result.mayBeIncomplete) std::printf("%s\n", kMayBeIncomplete);
  if (!list) return;
  for (const std::string& line : result.notHandled) {
    std::printf("%s\n", windows1252ToUtf8(line).c_str());
  }
  // The "Cut: " prefix tells these from the unhandled lines above, which are printed without one.
  for (const std::string& line : result.cutValues) {
    std::printf("Cut: %s\n", windows1252ToUtf8(line).c_str());
  }
}

}  // namespace

int runImport(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"into", "profile"}, {"list"});
  // args may be empty here, so it is tested before option is called; the usage error follows on
  // the next line.
  const auto into = args ? args->option("into") : std::nullopt;
  // With --into the target is the option's value, leaving one positional word: "import a.ged
  // --into b.gen" has one, "import a.ged b.gen" has two.
  if (!args || args->positional.size() != (into ? 1u : 2u)) return usageError(kImportUsage);
  const std::string& gedcom = args->positional[0];
  const std::string target = into ? *into : args->positional[1];

  // Tested before anything is read or written, since the database written at the end would
  // otherwise replace the GEDCOM file.
  if (isSameFile(gedcom, target)) return outputIsInput(target);
  std::error_code ec;
  // Adding to an existing database is what --into is for.
  if (!into && std::filesystem::exists(target, ec)) return failure(target, "already exists");
  Database database;
  // With --into the import starts from the persons already in the target; otherwise the database
  // is empty. createNewDatabase below must agree with this choice.
  if (into) {
    if (const auto error = readDatabase(database, target)) return failure(target, describe(*error));
  }
  ImportOptions options;
  options.createNewDatabase = !into;
  const auto profile = toolProfile(*args);
  if (!profile) return 1;
  // The import works on the database in memory. The target is written after it succeeds, so a
  // refused GEDCOM file leaves an existing database file untouched.
  const ImportOutcome outcome = importGedcom(gedcom, database, *profile, options);
  if (outcome.failure) return failure(gedcom, windows1252ToUtf8(describe(*outcome.failure)));
  if (const auto error = writeDatabase(database, target)) return failure(target, describe(*error));
  // Printed last, so the counts are shown for a database that has been saved.
  printResult(outcome.result, args->flag("list"));
  return 0;
}

int runExport(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"mode", "person", "today", "profile"}, {});
  if (!args || args->positional.size() != 2) return usageError(kExportUsage);
  int mode = kIncludeAllPersons;
  if (const auto text = args->option("mode")) {
    // The bounds are the first and last mode, so mode needs no further range check below.
    const auto number = parseNumber(*text, kIncludeAllPersons, kIncludeFamily);
    if (!number) return usageError(kExportUsage);
    mode = *number;
  }
  const auto today = todayOption(*args);
  if (!today) return usageError(kExportUsage);
  const std::string& in = args->positional[0];
  const std::string& out = args->positional[1];
  if (isSameFile(in, out)) return outputIsInput(out);
  Database database;
  if (const auto error = readDatabase(database, in)) return failure(in, describe(*error));

  // Stays null when all persons are exported; a --person given with that mode is not looked at.
  Person* start = nullptr;
  if (mode != kIncludeAllPersons) {
    const auto number = args->option("person");
    if (!number) return failure(in, "modes 2-6 start from a person: give --person N");
    // The upper bound is the count in the database just read, so this cannot move above the
    // reading. With 40 persons, 41 fails here, while 12 passes and is still refused below if its
    // record is not in use; both give the same message.
    const auto n = parseNumber(*number, 1, database.persons.count());
    start = n ? database.persons.personByNumber(*n) : nullptr;
    if (!start || !start->isInUse()) return failure(in, "there is no person " + *number);
  }
  // start points into database, which must therefore outlive this call.
  const auto set = collectExportSet(database, mode, start);
  if (!set) return usageError(kExportUsage);
  const auto profile = toolProfile(*args);
  if (!profile) return 1;
  // The output is first touched here, after the person, the set and the profile have been settled,
  // so an earlier failure leaves an existing file as it was.
  if (const auto error = writeGedcom(out, *set, *profile, *today)) {
    return failure(out, describe(*error));
  }
  return 0;
}

}  // namespace kinvela::tool
