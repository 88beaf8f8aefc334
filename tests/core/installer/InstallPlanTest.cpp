/*
 * Feeds file names and folder paths to the functions that plan an installation and compares what
 * they return; no file is written. planFile decides for one stored name what it is called once
 * installed and whether it is compressed or a program, and planInstall does so for a whole
 * listing. inFolder, expandHome and destinationFolder work on paths alone.
 */
#include "core/installer/InstallPlan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kinvela {
namespace {

struct NameCase {
  const char* stored;
  const char* installed;
  bool compressed;
  bool program;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.stored << '"'; }

class InstallPlanNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(InstallPlanNames, MapsTheLastThreeCharacters) {
  const InstallItem item = planFile(GetParam().stored);
  EXPECT_EQ(item.storedName, GetParam().stored);
  EXPECT_EQ(item.installedName, GetParam().installed);
  EXPECT_EQ(item.compressed, GetParam().compressed);
  EXPECT_EQ(item.program, GetParam().program);
}

// Rows are named by index because stored names hold dots, and one is empty, which test names do
// not allow. "toolex_" loses its ending though no dot precedes it, while a bare "ex_" becomes
// "exe", as dropping the ending would leave no name.
INSTANTIATE_TEST_SUITE_P(Names, InstallPlanNames,
                         ::testing::Values(
                             // Programs carry no extension once installed.
                             NameCase{"kinvel2.ex_", "kinvel2", true, true},
                             NameCase{"KINVEL2.EX_", "KINVEL2", true, true},
                             NameCase{"toolex_", "tool", true, true},
                             NameCase{"ex_", "exe", true, true}, NameCase{"EX_", "EXE", true, true},
                             // The data extensions keep the case they were stored in.
                             NameCase{"kinvelen.hl_", "kinvelen.hlp", true, false},
                             NameCase{"KINVELEN.HL_", "KINVELEN.HLP", true, false},
                             NameCase{"knv2prof.da_", "knv2prof.dat", true, false},
                             NameCase{"sample.Ge_", "sample.Gen", true, false},
                             // Only the last three characters count, whatever precedes them.
                             NameCase{"a.b.c.da_", "a.b.c.dat", true, false},
                             NameCase{"noteshl_", "noteshlp", true, false},
                             NameCase{"da_", "dat", true, false},
                             // No row matches: unchanged.
                             NameCase{"readme.txt", "readme.txt", false, false},
                             NameCase{"photo.jp_", "photo.jp_", false, false},
                             NameCase{"archive.da_.bak", "archive.da_.bak", false, false},
                             NameCase{"x_", "x_", false, false}, NameCase{"", "", false, false}),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

// The whole name is compared, so "kinvinst.txt" and "xkinvinst.exe" stay. What remains keeps the
// order of the listing.
TEST(InstallPlan, LeavesOutTheInstallerInAnyCase) {
  const std::vector<std::string> listing = {"kinvinst",     "KINVINST.EXE", "KinvInst.ex_",
                                            "kinvinst.txt", "kinvel2.ex_",  "kinvelen.hl_",
                                            "xkinvinst.exe"};
  std::vector<std::string> installed;
  for (const InstallItem& item : planInstall(listing)) installed.push_back(item.installedName);
  EXPECT_EQ(installed,
            (std::vector<std::string>{"kinvinst.txt", "kinvel2", "kinvelen.hlp", "xkinvinst.exe"}));
}

TEST(InstallPlan, PutsNamesIntoFoldersWithOneSlash) {
  EXPECT_EQ(inFolder("/", "kinvel2.ex_"), "/kinvel2.ex_");
  EXPECT_EQ(inFolder("/media/disk", "kinvel2.ex_"), "/media/disk/kinvel2.ex_");
  EXPECT_EQ(inFolder("/media/disk/", "kinvel2.ex_"), "/media/disk/kinvel2.ex_");
}

// A tilde counts when it stands alone or before a slash at the start; "~ann" would mean a named
// user's home and stays as it is.
TEST(InstallPlan, ExpandsALeadingTilde) {
  EXPECT_EQ(expandHome("~/kinvel", "/home/ann"), "/home/ann/kinvel");
  EXPECT_EQ(expandHome("~", "/home/ann"), "/home/ann");
  EXPECT_EQ(expandHome("/opt/kinvel", "/home/ann"), "/opt/kinvel");
  EXPECT_EQ(expandHome("~ann/kinvel", "/home/ann"), "~ann/kinvel");
  EXPECT_EQ(expandHome("kinvel~/x", "/home/ann"), "kinvel~/x");
}

TEST(InstallPlan, TakesARelativeDestinationFromTheCurrentFolder) {
  EXPECT_EQ(destinationFolder("~/kinvel", "/home/ann"), "/home/ann/kinvel");
  EXPECT_EQ(destinationFolder("/opt/kinvel", "/home/ann"), "/opt/kinvel");
  EXPECT_EQ(destinationFolder("kinvel", "/home/ann"),
            (std::filesystem::current_path() / "kinvel").string());
  // An empty destination stays empty and does not turn into the current folder, so installFiles
  // can report it as a folder that cannot be made.
  EXPECT_EQ(destinationFolder("", "/home/ann"), "");
}

}  // namespace
}  // namespace kinvela
