// kinvtool tree --layout, run as a user would, on the three persons of SmallFamily.gen:
// Hans Peter Jensen (1) and Maren Sorensen (2) with their son Soren (3). Without a
// profile file the boxes show the ID number, birth date and death date; the tool
// measures 10 units a character and 12 a line.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../core/database/FixtureFiles.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

const std::string kFamily = fixturePath("SmallFamily.gen");
const std::string kHeader = "person\tancestor\trow\tx\ty\twidth\theight\n";
// The parents' column is as wide as the father's box, 221 (his name line x 1.05), and
// two digits of 50 apart from the son's column.
const std::string kSonAndParents =
    "3\t1\t1\t331\t10\t168\t36\n1\t2\t2\t10\t10\t221\t48\n2\t3\t2\t10\t58\t221\t36\n";

struct TreeCase {
  std::string name;
  std::vector<std::string> options;
  std::string boxes;
  std::string header = kHeader;
};

void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolTree : public testing::TestWithParam<TreeCase> {};

TEST_P(KinvtoolTree, PrintsOneBoxALine) {
  std::vector<std::string> words = {"tree", kFamily, "--layout", "--profile", "no-such-profile"};
  words.insert(words.end(), GetParam().options.begin(), GetParam().options.end());
  const ToolRun run = runKinvtool(words);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, GetParam().header + GetParam().boxes);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KinvtoolTree,
    testing::Values(
        TreeCase{"AncestorsOfTheSon", {"--person", "3", "--kind", "1"}, kSonAndParents},
        TreeCase{"NoGenerationsIsTheStartPersonAlone",
                 {"--person", "3", "--kind", "1", "--generations", "0"},
                 "3\t1\t1\t10\t10\t168\t36\n"},
        TreeCase{"DescendantsOfTheFather",
                 {"--person", "1", "--kind", "2"},
                 "1\t1\t1\t10\t10\t221\t48\n3\t1\t2\t331\t10\t168\t36\n"},
        TreeCase{"CombinationOfTheSon", {"--person", "3", "--kind", "3"}, kSonAndParents},
        // A root for the father with his son, then one for the mother, who is no one's
        // descendant here; the typed limit does not count.
        TreeCase{"CompleteTreeOfTheSon",
                 {"--person", "3", "--kind", "4", "--generations", "0", "--format", "1"},
                 "1\t1\t1\t10\t10\t221\t48\n3\t1\t2\t331\t10\t168\t36\n"
                 "2\t1\t1\t10\t58\t221\t36\n"}),
    [](const auto& info) { return info.param.name; });

// Printed on an A4 page at 300 dots per inch (11.8 to the millimetre) in the profile's
// tree font, 42 units high: everything fits on one page. A poster starts 10 mm down, a
// book at its top margin of 1.5 label heights; the father's box has a spare line below
// its three. The son's ascendant sun puts his mother half-way round a circle drawn at
// the width of his column, 168.
const std::string kPagesHeader = "pages\t1\t1\nperson\tancestor\trow\ty\tpage\n";

INSTANTIATE_TEST_SUITE_P(
    Printed, KinvtoolTree,
    testing::Values(
        TreeCase{"PosterOfTheSonsAncestors",
                 {"--person", "3", "--kind", "1", "--output", "poster"},
                 "3\t1\t1\t118\t1\n1\t2\t2\t118\t1\n2\t3\t2\t286\t1\n", kPagesHeader},
        TreeCase{"BookOfTheSonsAncestors",
                 {"--person", "3", "--kind", "1", "--output", "book"},
                 "3\t1\t1\t63\t1\n1\t2\t2\t63\t1\n2\t3\t2\t231\t1\n", kPagesHeader},
        TreeCase{"DescendantSunOfTheFather",
                 {"--person", "1", "--kind", "5"},
                 "1\t1\t1\t0\t1\n3\t1\t2\t0\t1\n", kPagesHeader},
        TreeCase{"AscendantSunOfTheSon",
                 {"--person", "3", "--kind", "6", "--output", "poster"},
                 "3\t1\t1\t0\t1\n1\t2\t2\t0\t1\n2\t3\t2\t528\t1\n", kPagesHeader}),
    [](const auto& info) { return info.param.name; });

struct PictureCase {
  std::string name;
  std::string option;
  std::string signature;  // how the file of that kind begins
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolTreePicture : public testing::TestWithParam<PictureCase> {};

// Where the tool is built with Qt the tree is drawn into the file; without Qt it says so
// and writes nothing.
TEST_P(KinvtoolTreePicture, DrawsTheTreeIntoTheFile) {
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("kinvtool-tree-" + GetParam().name);
  std::filesystem::remove(file);
  const ToolRun run =
      runKinvtool({"tree", kFamily, "--person", "3", "--kind", "1", GetParam().option,
                   file.string(), "--profile", "no-such-profile"});
  EXPECT_EQ(run.out, "");
#ifdef KINVTOOL_DRAWS_PICTURES
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string bytes = fileText(file.string());
  EXPECT_TRUE(bytes.starts_with(GetParam().signature));
  EXPECT_GT(bytes.size(), 1000u) << "a picture of three boxes";
#else
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
  EXPECT_FALSE(std::filesystem::exists(file));
#endif
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KinvtoolTreePicture,
                         testing::Values(PictureCase{"Png", "--png", "\x89PNG\r\n"},
                                         PictureCase{"Pdf", "--pdf", "%PDF-"}),
                         [](const auto& info) { return info.param.name; });

struct PagesCase {
  std::string name;
  std::vector<std::string> options;
  int pages;
};

void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolTreePages : public testing::TestWithParam<PagesCase> {};

// The printed pages go into a PDF, one PDF page a printed page: a tree smaller than a
// page is one page, and a book's index follows on a page of its own.
TEST_P(KinvtoolTreePages, PrintsThePagesIntoAPdf) {
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("kinvtool-pages-" + GetParam().name);
  std::filesystem::remove(file);
  std::vector<std::string> words = {"tree", kFamily, "--pdf", file.string(), "--profile", "none"};
  words.insert(words.end(), GetParam().options.begin(), GetParam().options.end());
  const ToolRun run = runKinvtool(words);
  EXPECT_EQ(run.out, "");
#ifdef KINVTOOL_DRAWS_PICTURES
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string bytes = fileText(file.string());
  EXPECT_TRUE(bytes.starts_with("%PDF-"));
  EXPECT_NE(bytes.find("/Count " + std::to_string(GetParam().pages) + "\n"), std::string::npos);
  EXPECT_GT(bytes.size(), 1000u) << "a page with three boxes";
#else
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
#endif
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, KinvtoolTreePages,
    testing::Values(
        PagesCase{"Poster", {"--person", "3", "--kind", "1", "--output", "poster"}, 1},
        PagesCase{"Book", {"--person", "1", "--kind", "2", "--output", "book"}, 1},
        PagesCase{"BookWithIndex", {"--person", "1", "--kind", "2", "--output", "book", "--index"},
                  2},
        PagesCase{"PosterHasNoIndex",
                  {"--person", "3", "--kind", "1", "--output", "poster", "--index"},
                  1},
        PagesCase{"DescendantSun", {"--person", "1", "--kind", "5"}, 1},
        PagesCase{"AscendantSun", {"--person", "3", "--kind", "6"}, 1}),
    [](const auto& info) { return info.param.name; });

class KinvtoolTreeFails : public testing::TestWithParam<WrongCall> {};

TEST_P(KinvtoolTreeFails, WithAOneLineMessageAndNoBoxes) {
  const ToolRun run = runKinvtool(GetParam().words);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, KinvtoolTreeFails,
    testing::Values(
        WrongCall{"WithoutLayout", {"tree", kFamily, "--person", "1", "--kind", "1"}, 2},
        WrongCall{"LayoutAndPicture",
                  {"tree", kFamily, "--person", "1", "--kind", "1", "--layout", "--png", "t.png"},
                  2},
        WrongCall{"WithoutPerson", {"tree", kFamily, "--kind", "1", "--layout"}, 2},
        WrongCall{"WithoutKind", {"tree", kFamily, "--person", "1", "--layout"}, 2},
        WrongCall{"KindOutOfRange", {"tree", kFamily, "--person", "1", "--kind", "7", "--layout"},
                  2},
        WrongCall{"SunAsBook",
                  {"tree", kFamily, "--person", "1", "--kind", "5", "--output", "book", "--layout"},
                  2},
        WrongCall{"SunAsPicture",
                  {"tree", kFamily, "--person", "1", "--kind", "6", "--png", "t.png"},
                  2},
        WrongCall{"UnknownOutput",
                  {"tree", kFamily, "--person", "1", "--kind", "1", "--output", "wall", "--layout"},
                  2},
        WrongCall{
            "NegativeGenerations",
            {"tree", kFamily, "--person", "1", "--kind", "1", "--generations", "-1", "--layout"},
            2},
        WrongCall{"FormatOutOfRange",
                  {"tree", kFamily, "--person", "1", "--kind", "1", "--format", "8", "--layout"},
                  2},
        WrongCall{"NoSuchPerson", {"tree", kFamily, "--person", "4", "--kind", "1", "--layout"}, 1},
        WrongCall{
            "MissingFile",
            {"tree", fixturePath("NoSuchFile.gen"), "--person", "1", "--kind", "1", "--layout"},
            1},
        WrongCall{"DamagedFile",
                  {"tree", fixturePath("TruncatedFamilyList.gen"), "--person", "1", "--kind", "1",
                   "--layout"},
                  1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela::test
