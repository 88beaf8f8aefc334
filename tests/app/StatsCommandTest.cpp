// kinvtool stats, run as a user would, on SmallFamily.gen: Hans Peter Jensen (1, born
// 12 Mar 1850, died 1911 aged 60) and Maren Sorensen (2, born 1855) with their son
// Soren (3, born 1880), one family, with dates in format 1 ("12 Mar 1850").

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../core/database/FixtureFiles.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

const std::string kFamily = fixturePath("SmallFamily.gen");

// getline drops the line ends, and a final one adds no empty entry, so twelve printed lines give
// exactly twelve strings.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Fixes the database, the profile and date format 1, so that a case states only its kind,
// selection and output.
ToolRun stats(std::vector<std::string> options) {
  std::vector<std::string> words = {"stats", kFamily, "--profile", "no-such-profile", "--format", "1"};
  words.insert(words.end(), options.begin(), options.end());
  return runKinvtool(words);
}

struct ClassCase {
  std::string name;
  std::vector<std::string> options;
  // The label of the first class, which tells whether the classes are children, ages or months.
  std::string firstLabel;
  std::string countedLine;  // the one class that holds anything
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolStats : public testing::TestWithParam<ClassCase> {};

TEST_P(KinvtoolStats, PrintsTwelveClassesWithCountAndPercent) {
  const ToolRun run = stats(GetParam().options);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto printed = lines(run.out);
  // Must stop the test on a mismatch, since front() below is undefined on an empty list.
  ASSERT_EQ(printed.size(), 12u) << run.out;
  // The tab closes the label; without it the label "0" would also accept a line that begins with
  // "0-10".
  EXPECT_TRUE(printed.front().starts_with(GetParam().firstLabel + "\t")) << printed.front();
  for (const std::string& line : printed) {
    if (line == GetParam().countedLine) continue;
    EXPECT_TRUE(line.ends_with("\t0\t0")) << line;
  }
  // The loop alone would pass if all twelve classes were zero, so the counted line has to be
  // looked for as well.
  EXPECT_NE(std::find(printed.begin(), printed.end(), GetParam().countedLine), printed.end())
      << run.out;
}

// Each line holds the label, the count and the percentage. The father's death at 60 falls in 51-60
// and makes 100 percent, not 33, because the two persons without a death are left out of the
// total. Selecting the son's ancestors keeps the father in and gives the same line. With person 1
// as the start, only the birth of 12 Mar 1850 is left to count.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KinvtoolStats,
    testing::Values(
        ClassCase{"ChildrenPerMarriage", {"--kind", "1"}, "0", "1\t1\t100"},
        ClassCase{"AgeAtDeathOfAll", {"--kind", "2"}, "0-10", "51-60\t1\t100"},
        ClassCase{"AgeAtDeathOfTheSonsAncestors",
                  {"--kind", "2", "--select", "ancestors", "--person", "3"},
                  "0-10", "51-60\t1\t100"},
        ClassCase{"MonthOfBirthOfTheFatherAlone",
                  {"--kind", "3", "--select", "ancestors", "--person", "1"}, "Jan",
                  "Mar\t1\t100"}),
    [](const auto& info) { return info.param.name; });

TEST(KinvtoolStatsLifeLines, PrintsNumberBirthYearAndDeathYearInListOrder) {
  // All persons in name order; descendants in generation order, the mother first.
  EXPECT_EQ(stats({"--kind", "5"}).out, "1\t1850\t1911\n2\t1855\t0\n3\t1880\t0\n");
  // The father is no descendant of person 2, so his line drops out. A death year of 0 marks a
  // person without a recorded death.
  EXPECT_EQ(stats({"--kind", "5", "--select", "descendants", "--person", "2"}).out,
            "2\t1855\t0\n3\t1880\t0\n");
}

struct ChartCase {
  std::string name;
  std::vector<std::string> options;
  int pages;
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolStatsPdf : public testing::TestWithParam<ChartCase> {};

// Where the tool is built with Qt the chart is printed into the file; without Qt it says
// so and writes nothing.
TEST_P(KinvtoolStatsPdf, PrintsTheChartIntoTheFile) {
  // The case name is part of the file name, which keeps the cases apart in the shared temporary
  // directory.
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("kinvtool-stats-" + GetParam().name + ".pdf");
  // A file left by an earlier run could pass for fresh output, or break the check that none was
  // written. Leftovers can occur because a failed ASSERT returns before the removal at the end.
  std::filesystem::remove(file);
  std::vector<std::string> options = GetParam().options;
  options.insert(options.end(), {"--pdf", file.string()});
  const ToolRun run = stats(options);
  EXPECT_EQ(run.out, "");
#ifdef KINVTOOL_DRAWS_PICTURES
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string bytes = fileText(file.string());
  EXPECT_TRUE(bytes.starts_with("%PDF-"));
  std::size_t pages = 0;
  // Counts the page objects in the raw PDF. The line end in the pattern keeps out the page tree
  // node, whose type is /Pages.
  for (std::size_t at = bytes.find("/Type /Page\n"); at != std::string::npos;
       at = bytes.find("/Type /Page\n", at + 1)) {
    ++pages;
  }
  EXPECT_EQ(pages, static_cast<std::size_t>(GetParam().pages));
#else
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
  EXPECT_FALSE(std::filesystem::exists(file));
#endif
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Charts, KinvtoolStatsPdf,
                         testing::Values(ChartCase{"BarChart", {"--kind", "3"}, 1},
                                         ChartCase{"LifeLines", {"--kind", "5"}, 1}),
                         [](const auto& info) { return info.param.name; });

class KinvtoolStatsFails : public testing::TestWithParam<WrongCall> {};

TEST_P(KinvtoolStatsFails, WithAOneLineMessageAndNoFigures) {
  // Calls the tool directly instead of through stats(), so that each case controls every word,
  // including a missing or wrong format.
  const ToolRun run = runKinvtool(GetParam().words);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
}

// Exit code 2 covers calls whose options are wrong or do not fit together: kind 6, the selection
// "one", which report accepts but stats does not, ancestors without a person, or a person without
// a selection. Exit code 1 covers calls that fail on the data: person 4 among three persons, a
// file that is not there, or nothing left to count or draw.
INSTANTIATE_TEST_SUITE_P(
    Calls, KinvtoolStatsFails,
    testing::Values(
        WrongCall{"WithoutKind", {"stats", kFamily}, 2},
        WrongCall{"KindOutOfRange", {"stats", kFamily, "--kind", "6"}, 2},
        WrongCall{"UnknownSelection", {"stats", kFamily, "--kind", "2", "--select", "one"}, 2},
        WrongCall{"AncestorsWithoutPerson", {"stats", kFamily, "--kind", "2", "--select", "ancestors"}, 2},
        WrongCall{"PersonWithoutSelection", {"stats", kFamily, "--kind", "2", "--person", "1"}, 2},
        WrongCall{"FormatOutOfRange", {"stats", kFamily, "--kind", "2", "--format", "8"}, 2},
        WrongCall{"NoSuchPerson",
                  {"stats", kFamily, "--kind", "2", "--select", "descendants", "--person", "4"}, 1},
        // The father's death has no month; the others have not died.
        WrongCall{"NothingCounted", {"stats", kFamily, "--kind", "4", "--format", "1"}, 1},
        // The free format reads no date at all.
        WrongCall{"NoYears", {"stats", kFamily, "--kind", "5", "--format", "0"}, 1},
        WrongCall{"MissingFile", {"stats", fixturePath("NoSuchFile.gen"), "--kind", "1"}, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela::test
