// What kinvtool says about its own command line: the list `help` prints, a command it
// does not know, and a profile file that is not one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "../core/database/FixtureFiles.h"
#include "../core/database/TempFolder.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

// The usage lines of `help`, without their "  kinvtool " lead.
std::vector<std::string> helpUsages() {
  const ToolRun help = runKinvtool({"help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  std::vector<std::string> usages;
  std::istringstream lines(help.out);
  const std::string lead = "  kinvtool ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(lead, 0) == 0) usages.push_back(line.substr(lead.size()));
  }
  return usages;
}

// A script's author reads `help` and a failed call's usage line alike: each command
// must give, on a wrong option, the very line `help` shows for it.
TEST(KinvtoolHelp, ListsEachCommandWithTheUsageTheCommandItselfGives) {
  const std::vector<std::string> usages = helpUsages();
  ASSERT_EQ(usages.size(), 18u);
  for (const std::string& usage : usages) {
    const std::string command = usage.substr(0, usage.find(' '));
    const ToolRun run = runKinvtool({command, "--no-such-option"});
    EXPECT_EQ(run.exitCode, 2) << command;
    EXPECT_EQ(run.out, "") << command;
    EXPECT_EQ(run.err, "usage: kinvtool " + usage + "\n") << command;
  }
}

TEST(KinvtoolHelp, AnUnknownOrMissingCommandIsOneLineOnStandardError) {
  const ToolRun unknown = runKinvtool({"imoprt", "a.ged", "b.gen"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err,
            "kinvtool: imoprt: no such command; \"kinvtool help\" lists the commands\n");
  const ToolRun none = runKinvtool({});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_TRUE(isOneLine(none.err)) << none.err;
}

// The exit status of kinvtool run with its standard output on a full disk (/dev/full)
// and its standard error into errFile.
int runIntoAFullDisk(std::vector<std::string> words, const std::string& errFile) {
  words.insert(words.begin(), KINVTOOL_PATH);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int full = open("/dev/full", O_WRONLY);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (full < 0 || err < 0 || dup2(full, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
      _exit(255);
    }
    execv(argv[0], argv.data());
    _exit(255);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status)
                                                                               : -1;
}

// "kinvtool persons DB > list.txt" on a full disk wrote nothing and said it was done.
TEST(KinvtoolStandardOutput, ThatCannotBeWrittenIsAFailure) {
  TempFolder folder;
  const std::string errFile = folder.file("err");
  const std::vector<std::vector<std::string>> calls = {{"help"},
                                                       {"info", fixturePath("SmallFamily.gen")},
                                                       {"persons", fixturePath("SmallFamily.gen")}};
  for (const auto& words : calls) {
    EXPECT_EQ(runIntoAFullDisk(words, errFile), 1) << words[0];
    EXPECT_EQ(fileText(errFile), "kinvtool: standard output: No space left on device\n")
        << words[0];
  }
}

// A name longer than the system takes is a failure to report, not a reason to abort.
TEST(KinvtoolFileNames, OneTooLongIsReportedInOneLine) {
  const std::string tooLong = std::string(5000, 'a') + ".gen";
  const std::string small = fixturePath("SmallFamily.gen");
  const std::vector<std::vector<std::string>> calls = {
      {"generate", tooLong},
      {"new", tooLong},
      {"copy", small, tooLong},
      {"info", tooLong},
      {"export", small, tooLong},
      {"compress", small, tooLong},
      {"report", small, "--kind", "3", "--text", tooLong}};
  for (const auto& words : calls) {
    const ToolRun run = runKinvtool(words);
    EXPECT_EQ(run.exitCode, 1) << words[0];
    EXPECT_EQ(run.out, "") << words[0];
    EXPECT_TRUE(isOneLine(run.err)) << words[0] << ": " << run.err.substr(0, 200);
  }
}

// A profile named that does not exist gives the installation values, as the program
// starts without one; a file there that is no profile (a database given by mistake)
// would silently give other settings than asked for.
class KinvtoolProfileOption : public ::testing::TestWithParam<WrongCall> {};

TEST_P(KinvtoolProfileOption, RefusesAFileThatIsNotAProfile) {
  const std::string notAProfile = fixturePath("SmallFamily.gen");
  std::vector<std::string> words = GetParam().words;
  words.insert(words.end(), {"--profile", notAProfile});
  const ToolRun run = runKinvtool(words);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "kinvtool: " + notAProfile + ": not a readable profile file\n");
}

const std::string kSmall = fixturePath("SmallFamily.gen");

INSTANTIATE_TEST_SUITE_P(
    Commands, KinvtoolProfileOption,
    ::testing::Values(
        WrongCall{"Date", {"date", "1.2.1900"}, 1}, WrongCall{"Validate", {"validate", kSmall}, 1},
        WrongCall{"Stats", {"stats", kSmall, "--kind", "1"}, 1},
        WrongCall{"Tree", {"tree", kSmall, "--person", "1", "--kind", "1", "--layout"}, 1},
        WrongCall{"Report", {"report", kSmall, "--kind", "3", "--text", "/nonexistent/r.txt"}, 1},
        WrongCall{"Export", {"export", kSmall, "/nonexistent/out.ged"}, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela::test
