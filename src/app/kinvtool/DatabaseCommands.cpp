// kinvtool new, info, check and copy: the database file from the command line.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "core/database/DatabaseFile.h"
#include "core/database/IntegrityCheck.h"
#include "core/text/StringTable.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

namespace fs = std::filesystem;

// String-table texts of the database information.
constexpr int kPersonCountText = 88;
constexpr int kFamilyCountText = 89;
constexpr int kFileNameText = 90;
constexpr int kDirectoryText = 91;
constexpr int kSizeText = 92;
constexpr int kLastSavedText = 93;
constexpr int kMessageTextOffset = 15;

int usageError(const char* usage) {
  std::fprintf(stderr, "usage: kinvtool %s\n", usage);
  return 2;
}

int failure(const std::string& file, const std::string& what) {
  std::fprintf(stderr, "kinvtool: %s: %s\n", file.c_str(), what.c_str());
  return 1;
}

// The positional words of a subcommand, exactly count of them.
std::optional<Arguments> words(int argc, char** argv, std::size_t count,
                               const std::set<std::string>& flags = {}) {
  auto args = parseArguments(argc, argv, 2, {}, flags);
  if (!args || args->positional.size() != count) return std::nullopt;
  return args;
}

// String-table text n (a printf format) filled in, in UTF-8.
template <class... Values>
std::string filledText(int n, Values... values) {
  const std::string format = windows1252ToUtf8(text(n));
  const int size = std::snprintf(nullptr, 0, format.c_str(), values...);
  if (size <= 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
  std::snprintf(buffer.data(), buffer.size(), format.c_str(), values...);
  return std::string(buffer.data(), static_cast<std::size_t>(size));
}

template <class List>
long countInUse(const List& list) {
  long inUse = 0;
  for (const auto& entry : list) inUse += entry && entry->isInUse() ? 1 : 0;
  return inUse;
}

// "Last saved : 05 Mar 1996 at 14.03.09" from the file's time stamp; "" when unknown.
std::string lastSavedLine(const fs::path& file) {
  std::error_code ec;
  const fs::file_time_type stamp = fs::last_write_time(file, ec);
  if (ec) return {};
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(stamp));
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  const std::string month = windows1252ToUtf8(text(local.tm_mon + 1));
  return filledText(kLastSavedText, static_cast<long>(local.tm_mday), month.c_str(),
                    static_cast<long>(local.tm_year + 1900), static_cast<long>(local.tm_hour),
                    static_cast<long>(local.tm_min), static_cast<long>(local.tm_sec));
}

// Answers from the command line: CLEAN1 as --clean says, nothing else is asked.
class ToolPrompts : public Prompts {
 public:
  explicit ToolPrompts(bool cleanUp) : cleanUp_(cleanUp) {}

  int cleaned = 0;

  CleanUpAnswer askCleanUp(const std::string& personName) override {
    if (!cleanUp_) return CleanUpAnswer::exit;
    ++cleaned;
    std::printf("cleaned: %s\n", windows1252ToUtf8(personName).c_str());
    return CleanUpAnswer::cleanUp;
  }
  void showDataCorrupt(int position, int code) override { std::printf("%d-%d\n", position, code); }
  bool askSaveChanges() override { return false; }
  void showMessage(int n, bool) override {
    std::fprintf(stderr, "kinvtool: %s\n", windows1252ToUtf8(text(n + kMessageTextOffset)).c_str());
  }
  std::optional<std::string> chooseFileToOpen(const std::string&) override { return std::nullopt; }
  std::optional<std::string> chooseFileToSaveAs(const std::string&) override {
    return std::nullopt;
  }

 private:
  bool cleanUp_;
};

// Reads file into database; the error message is printed when it cannot.
bool readInto(Database& database, const std::string& file) {
  if (const auto error = readDatabase(database, file)) {
    failure(file, describe(*error));
    return false;
  }
  return true;
}

int writeFrom(const Database& database, const std::string& file) {
  if (const auto error = writeDatabase(database, file)) return failure(file, describe(*error));
  return 0;
}

}  // namespace

int runNew(int argc, char** argv) {
  const auto args = words(argc, argv, 1);
  if (!args) return usageError("new OUT.gen");
  const std::string& file = args->positional[0];
  std::error_code ec;
  if (fs::exists(file, ec)) return failure(file, "already exists");
  return writeFrom(Database{}, file);
}

int runInfo(int argc, char** argv) {
  const auto args = words(argc, argv, 1);
  if (!args) return usageError("info FILE.gen");
  const std::string& file = args->positional[0];
  Database database;
  if (!readInto(database, file)) return 1;
  std::error_code ec;
  const fs::path full = fs::absolute(file, ec);
  std::printf("%s\n", filledText(kFileNameText, full.filename().c_str()).c_str());
  std::printf("%s\n", filledText(kDirectoryText, full.parent_path().c_str()).c_str());
  const std::uintmax_t size = fs::file_size(file, ec);
  std::printf("%s\n", ec ? "" : filledText(kSizeText, static_cast<long>(size)).c_str());
  std::printf("%s\n", lastSavedLine(file).c_str());
  std::printf("%s\n", filledText(kPersonCountText, countInUse(database.persons)).c_str());
  std::printf("%s\n", filledText(kFamilyCountText, countInUse(database.families)).c_str());
  return 0;
}

int runCheck(int argc, char** argv) {
  const auto args = words(argc, argv, 1, {"clean"});
  if (!args) return usageError("check [--clean] FILE.gen");
  const std::string& file = args->positional[0];
  Database database;
  if (!readInto(database, file)) return 1;
  ToolPrompts prompts(args->flag("clean"));
  if (!integrityCheck(database, prompts)) return 1;
  if (prompts.cleaned > 0 && writeFrom(database, file) != 0) return 1;
  std::puts("sound");
  return 0;
}

int runCopy(int argc, char** argv) {
  const auto args = words(argc, argv, 2);
  if (!args) return usageError("copy IN.gen OUT.gen");
  Database database;
  if (!readInto(database, args->positional[0])) return 1;
  return writeFrom(database, args->positional[1]);
}

}  // namespace kinvela::tool
