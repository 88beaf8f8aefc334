/*
 * Runs the installer against a throwaway distribution folder and checks what lands in the
 * destination, what the report says and what text the user would read. The fixture builds the disk
 * afresh for each test and keeps the uncompressed bytes, so an installed file can be compared with
 * its source. Tests damage the disk, block the destination or replace a path before calling
 * installFiles, then read the report and the folder side by side. One test carries on from the
 * installed files to the desktop menu entry and runs the program through the shell.
 */
#include "core/installer/Installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "InstallerTestFiles.h"
#include "core/installer/ProgramGroup.h"

namespace kinvela {
namespace {

namespace fs = std::filesystem;
using installtest::bytesOf;
using installtest::programLikeBytes;
using installtest::readBytes;
using installtest::readText;
using installtest::ScopedEnvironment;
using installtest::TempFolder;
using installtest::writeBytes;

// Looks at the owner's execute bit alone. The file must exist: a missing one has unknown
// permissions, a value with every bit set, and would pass as runnable.
bool runnable(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

// Sorted because directory_iterator gives no fixed order. Folders and hidden names count too, so a
// leftover in the destination makes a comparison fail.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A distribution folder as scripts/dist makes it, with a small shell script standing in
// for the program so the installed menu entry can be started.
class InstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(source_);
    originals_ = {
        {"kinvel2", bytesOf("#!/bin/sh\necho \"kinvela started $1\"\n")},
        {"KINVELEN.HLP", programLikeBytes(50000, 7)},
        {"sample.gen", programLikeBytes(9000, 8)},
        {"README.txt", bytesOf("Read me first.\n")},
    };
    // The trailing underscore stands for the last letter of the original name, and the second
    // argument supplies it: 'P' turns KINVELEN.HL_ into KINVELEN.HLP. The program gets no letter;
    // its installed name has no extension.
    store("kinvel2.ex_", compressSzdd(originals_["kinvel2"]));
    store("KINVELEN.HL_", compressSzdd(originals_["KINVELEN.HLP"], 'P'));
    store("sample.ge_", compressSzdd(originals_["sample.gen"], 'n'));
    store("README.txt", originals_["README.txt"]);
    // The literal is split because E is a hex digit: in one piece the escape would read on as
    // \x7FE.
    store("kinvinst", bytesOf("\x7F"
                              "ELF the installer"));
    fs::permissions(source_ / "kinvinst", fs::perms::owner_exec, fs::perm_options::add);
  }

  void store(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    writeBytes(source_ / name, bytes);
  }

  // Must stay declared before source_ and destination_, whose initialisers use it; members are
  // initialised in declaration order.
  TempFolder temp_;
  fs::path source_ = temp_ / "disk";
  fs::path destination_ = temp_ / "kinvel";
  std::map<std::string, std::vector<std::uint8_t>> originals_;
};

TEST_F(InstallerTest, InstallsEveryFileExpandedAndLeavesOutItself) {
  const InstallReport report = installFiles(source_, destination_);
  EXPECT_TRUE(report.ok()) << installProblemText(report, destination_);
  // Byte order puts capitals first, hence README.txt before kinvel2.
  EXPECT_EQ(report.installed,
            (std::vector<std::string>{"KINVELEN.HLP", "README.txt", "kinvel2", "sample.gen"}));
  EXPECT_EQ(filesIn(destination_),
            (std::vector<std::string>{"KINVELEN.HLP", "README.txt", "kinvel2", "sample.gen"}));
  for (const auto& [name, bytes] : originals_) {
    SCOPED_TRACE(name);
    EXPECT_EQ(readBytes(destination_ / name), bytes);
  }
  // SetUp gives no execute permission to kinvel2.ex_, so the bit seen here has to come from the
  // installation.
  EXPECT_TRUE(runnable(destination_ / "kinvel2"));
  EXPECT_FALSE(runnable(destination_ / "sample.gen"));
  EXPECT_EQ(installProblemText(report, destination_), "");
}

TEST_F(InstallerTest, MenuEntryStartsTheInstalledProgram) {
  ASSERT_TRUE(installFiles(source_, destination_).ok());
  // The environment has to be in place before menuFoldersFromEnvironment reads it. With no
  // XDG_CONFIG_HOME, the menu file is expected under HOME in .config, while the desktop entry
  // follows XDG_DATA_HOME.
  const ScopedEnvironment home("HOME", (temp_ / "home").c_str());
  const ScopedEnvironment data("XDG_DATA_HOME", (temp_ / "data").c_str());
  const ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
  ProgramGroup group(menuFoldersFromEnvironment());
  const auto commands = kinvelaGroupCommands(destination_.string());
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], "[creategroup(Kinvela)]");
  EXPECT_EQ(commands[1], "[additem(" + (destination_ / "kinvel2").string() + ",\"Kinvela II\")]");
  // Order matters: the group is created before the item is added to it.
  for (const auto& command : commands) EXPECT_EQ(group.execute(command), GroupCommandResult::done);

  const fs::path entry = temp_ / "data/applications/kinvela-kinvela-ii.desktop";
  ASSERT_EQ(group.desktopFile("Kinvela", "Kinvela II"), entry);
  EXPECT_TRUE(fs::is_regular_file(temp_ / "home/.config/menus/applications-merged/kinvela.menu"));
  const std::string text = readText(entry);
  // The line breaks at both ends make the search match a whole line, not part of a longer one.
  const std::string execLine = "\nExec=\"" + (destination_ / "kinvel2").string() + "\"\n";
  ASSERT_NE(text.find(execLine), std::string::npos) << text;
  EXPECT_NE(text.find("\nName=Kinvela II\n"), std::string::npos);
  EXPECT_NE(text.find("\nPath=" + destination_.string() + "\n"), std::string::npos);
  ASSERT_TRUE(runnable(destination_ / "kinvel2"));

  const fs::path output = temp_ / "started.txt";
  // Single quotes keep the shell from splitting the paths. The script echoes its first argument,
  // so the output shows that the expanded file runs and receives --check.
  const std::string run =
      "'" + (destination_ / "kinvel2").string() + "' --check > '" + output.string() + "'";
  ASSERT_EQ(std::system(run.c_str()), 0);
  EXPECT_EQ(readText(output), "kinvela started --check\n");
}

// Two kinds of damage: a stream cut in half, which fails partway through expansion, and a file
// without the SZDD signature, which fails at byte 0. The old help file must survive the first, and
// the second must leave no sample.gen behind.
TEST_F(InstallerTest, ADamagedFileIsReportedAndNotWrittenHalf) {
  auto stored = compressSzdd(originals_["KINVELEN.HLP"]);
  stored.resize(stored.size() / 2);
  store("KINVELEN.HL_", stored);
  store("sample.ge_", bytesOf("not compressed at all"));
  fs::create_directories(destination_);
  writeBytes(destination_ / "KINVELEN.HLP", bytesOf("the old help"));

  const InstallReport report = installFiles(source_, destination_);
  EXPECT_FALSE(report.ok());
  ASSERT_EQ(report.failures.size(), 2u);
  EXPECT_EQ(report.failures[0].storedName, "KINVELEN.HL_");
  EXPECT_EQ(report.failures[0].szdd, SzddError::truncated);
  EXPECT_EQ(report.failures[1].storedName, "sample.ge_");
  EXPECT_EQ(report.failures[1].szdd, SzddError::badMagic);
  EXPECT_EQ(readText(destination_ / "KINVELEN.HLP"), "the old help");
  EXPECT_EQ(filesIn(destination_),
            (std::vector<std::string>{"KINVELEN.HLP", "README.txt", "kinvel2"}));

  const std::string message = installProblemText(report, destination_);
  EXPECT_NE(message.find("These files could not be installed:"), std::string::npos);
  // Stops before the number, since the offset depends on how far the halved stream reaches.
  EXPECT_NE(message.find("\nKINVELEN.HL_ (damaged: truncated at byte "), std::string::npos)
      << message;
  EXPECT_NE(message.find("\nsample.ge_ (damaged: not a compressed file at byte 0)"),
            std::string::npos);
}

struct UnmakeableFolder {
  const char* name;
  const char* underTemp;  // the destination inside the test's folder; nullptr for no path
  const char* message;    // nullptr: "The folder <destination> cannot be created."
};

// GoogleTest finds this by argument-dependent lookup; otherwise it would print the struct as raw
// bytes.
void PrintTo(const UnmakeableFolder& c, std::ostream* os) { *os << c.name; }

class InstallerFolderTest : public InstallerTest,
                            public ::testing::WithParamInterface<UnmakeableFolder> {};

TEST_P(InstallerFolderTest, AFolderThatCannotBeMadeIsReported) {
  // A null underTemp must not reach the path operator, so it selects an empty path instead.
  const fs::path destination = GetParam().underTemp ? temp_ / GetParam().underTemp : fs::path();
  const InstallReport report = installFiles(source_, destination);
  EXPECT_EQ(report.folder, FolderProblem::destinationMissing);
  EXPECT_TRUE(report.installed.empty());
  EXPECT_EQ(installProblemText(report, destination.string()),
            GetParam().message ? GetParam().message
                               : "The folder " + destination.string() + " cannot be created.");
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, InstallerFolderTest,
    ::testing::Values(UnmakeableFolder{"ParentMissing", "no/such/kinvel", nullptr},
                      UnmakeableFolder{"AFileIsInTheWay", "disk/README.txt", nullptr},
                      UnmakeableFolder{"Empty", nullptr, "Type the folder to place Kinvela in."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallerTest, AFileThatCannotBeWrittenIsReportedAndTheRestInstalled) {
  // A folder of that name blocks the write whatever the user's rights, even for root. It also
  // explains why kinvel2 still appears in the listing below, though only three files were
  // installed.
  fs::create_directories(destination_ / "kinvel2");  // a folder where the program goes
  const InstallReport report = installFiles(source_, destination_);
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_EQ(report.failures[0].storedName, "kinvel2.ex_");
  EXPECT_EQ(report.failures[0].error, InstallError::cannotWrite);
  EXPECT_EQ(report.installed.size(), 3u);
  EXPECT_EQ(filesIn(destination_),
            (std::vector<std::string>{"KINVELEN.HLP", "README.txt", "kinvel2", "sample.gen"}));
  EXPECT_NE(installProblemText(report, destination_).find("\nkinvel2.ex_ (cannot be written)"),
            std::string::npos);
}

TEST_F(InstallerTest, AMissingSourceFolderIsReported) {
  const InstallReport report = installFiles(temp_ / "no-disk", destination_);
  EXPECT_EQ(report.folder, FolderProblem::sourceUnreadable);
  EXPECT_FALSE(installProblemText(report, destination_).empty());
}

// Both extra entries carry a compressed-style name, so they can be left out only for being a
// folder or hidden. The installer itself is listed; skipping it is not listFolder's job.
TEST_F(InstallerTest, ListsOnlyVisibleRegularFiles) {
  fs::create_directories(source_ / "subfolder.da_");
  store(".hidden.da_", bytesOf("x"));
  std::vector<std::string> names;
  ASSERT_TRUE(listFolder(source_, names));
  EXPECT_EQ(names, (std::vector<std::string>{"KINVELEN.HL_", "README.txt", "kinvel2.ex_",
                                             "kinvinst", "sample.ge_"}));
}

}  // namespace
}  // namespace kinvela
