// kinvtool new, info, check and copy: the database file from the command line.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/database/DatabaseInfo.h"
#include "core/database/IntegrityCheck.h"
#include "core/text/StringTable.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

namespace fs = std::filesystem;

// Message n is entry n + 15 of the string table, so showMessage(3) prints text(18).
constexpr int kMessageTextOffset = 15;

// The positional words of a subcommand, exactly count of them.
std::optional<Arguments> words(int argc, char** argv, std::size_t count,
                               const std::set<std::string>& flags = {}) {
  // The empty set admits no value options beyond the --profile that parseArguments takes for every
  // command. A wrong word count gives nullopt just as a bad option does, so callers may index
  // positional after one test.
  auto args = parseArguments(argc, argv, 2, {}, flags);
  if (!args || args->positional.size() != count) return std::nullopt;
  return args;
}

// Answers from the command line: CLEAN1 as --clean says, nothing else is asked.
class ToolPrompts : public Prompts {
 public:
  explicit ToolPrompts(bool cleanUp) : cleanUp_(cleanUp) {}

  // Persons cleaned up so far. runCheck rewrites the file when this is above 0, so a cleaned
  // person must be counted here.
  int cleaned = 0;

  CleanUpAnswer askCleanUp(const std::string& personName) override {
    // Without --clean the answer is exit and cleaned stays 0, which leaves runCheck nothing to
    // write back.
    if (!cleanUp_) return CleanUpAnswer::exit;
    ++cleaned;
    std::printf("cleaned: %s\n", windows1252ToUtf8(personName).c_str());
    return CleanUpAnswer::cleanUp;
  }
  void showDataCorrupt(int position, int code) override { std::printf("%d-%d\n", position, code); }
  SaveAnswer askSaveChanges() override { return SaveAnswer::no; }
  void showMessage(int n, bool) override {
    std::fprintf(stderr, "kinvtool: %s\n", windows1252ToUtf8(text(n + kMessageTextOffset)).c_str());
  }
  void showFileProblem(const std::string& fileName, const std::string& problem) override {
    std::fprintf(stderr, "kinvtool: %s: %s\n", fileName.c_str(), problem.c_str());
  }
  // The tool links no families; these are never asked.
  void showLinkProblem(const std::string&) override {}
  MarriageAnswer chooseMarriage(const Database&, const Family&) override {
    return MarriageAnswer::no;
  }
  int selectSpouse(const Database&, const Person&) override { return 0; }
  std::optional<std::string> chooseFileToOpen(const std::string&) override { return std::nullopt; }
  std::optional<std::string> chooseFileToSaveAs(const std::string&, bool) override {
    return std::nullopt;
  }

 private:
  bool cleanUp_;
};

// Reads file into database; the error message is printed when it cannot.
bool readInto(Database& database, const std::string& file) {
  if (const auto error = readDatabase(database, file)) {
    // The status is dropped here: callers see false and return 1 themselves.
    failure(file, describe(*error));
    return false;
  }
  return true;
}

// Gives 0 or the status of failure, so a command can return it as it stands; the reason is already
// reported by then.
int writeFrom(const Database& database, const std::string& file) {
  if (const auto error = writeDatabase(database, file)) return failure(file, describe(*error));
  return 0;
}

}  // namespace

int runNew(int argc, char** argv) {
  const auto args = words(argc, argv, 1);
  if (!args) return usageError(kNewUsage);
  const std::string& file = args->positional[0];
  std::error_code ec;
  // With an error_code, exists gives false instead of throwing when the path cannot be examined.
  // The write is then tried and reports its own reason if it fails.
  if (fs::exists(file, ec)) return failure(file, "already exists");
  return writeFrom(Database{}, file);
}

int runInfo(int argc, char** argv) {
  const auto args = words(argc, argv, 1);
  if (!args) return usageError(kInfoUsage);
  const std::string& file = args->positional[0];
  Database database;
  if (!readInto(database, file)) return 1;
  // databaseInfoLines gets nothing but the database, so the name must be put there before the
  // call.
  database.fileName = file;
  database.hasFileName = true;
  const auto lines = databaseInfoLines(database);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A line without a value prints as an empty one, which keeps the others in their places.
    const std::string line = lines[i].value_or("");
    // The leading file name lines come from the command line and go out as they are; the rest is
    // Windows-1252. Converting a UTF-8 name again would garble it: é, bytes C3 A9, would come out
    // as Ã©.
    std::printf("%s\n", (i < kFileNameInfoLines ? line : windows1252ToUtf8(line)).c_str());
  }
  return 0;
}

int runCheck(int argc, char** argv) {
  const auto args = words(argc, argv, 1, {"clean"});
  if (!args) return usageError(kCheckUsage);
  const std::string& file = args->positional[0];
  Database database;
  if (!readInto(database, file)) return 1;
  ToolPrompts prompts(args->flag("clean"));
  // The clean-up changes the database in memory. A check that fails returns before the write, so
  // the file stays as it was even if "cleaned:" lines were printed, and "sound" appears after any
  // needed write has succeeded.
  if (!integrityCheck(database, prompts)) return 1;
  if (prompts.cleaned > 0 && writeFrom(database, file) != 0) return 1;
  std::puts("sound");
  return 0;
}

int runCopy(int argc, char** argv) {
  const auto args = words(argc, argv, 2);
  if (!args) return usageError(kCopyUsage);
  Database database;
  // The target is written from the decoded database, not byte for byte, so a file that cannot be
  // read never reaches the write.
  if (!readInto(database, args->positional[0])) return 1;
  return writeFrom(database, args->positional[1]);
}

}  // namespace kinvela::tool
