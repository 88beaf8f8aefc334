// kinvtool report, run as a user would, on SmallFamily.gen: Hans Peter Jensen (1) and
// Maren Sørensen (2) with their son Søren (3).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../core/database/FixtureFiles.h"
#include "../core/database/TempFolder.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

const std::string kFamily = fixturePath("SmallFamily.gen");

// The names of a person list without data: each person is an empty line and its name.
std::vector<std::string> listedNames(const std::string& text) {
  std::vector<std::string> names;
  // The pattern is five bytes: the end of the line before, an empty line and the tab that precedes
  // a name. Data lines also begin with a tab but follow no empty line, so they would not match.
  // The pattern cannot overlap itself, so going on from at + 1 finds each name once.
  for (std::size_t at = text.find("\r\n\r\n\t"); at != std::string::npos;
       at = text.find("\r\n\r\n\t", at + 1)) {
    const std::size_t start = at + 5;
    // The name runs to the next line end. The last line of a report may have none; find then gives
    // npos, the length becomes huge, and substr cuts it to what is left of the text.
    names.push_back(text.substr(start, text.find("\r\n", start) - start));
  }
  return names;
}

struct SelectionCase {
  std::string name;
  std::vector<std::string> options;
  std::vector<std::string> names;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolReportSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(KinvtoolReportSelection, PrintsThePersonsOfTheSelectionInItsOrder) {
  TempFolder folder;
  const std::string file = folder.file("list.txt");
  // Kind 2 with --data none gives the bare list of names that listedNames can take apart. The
  // options of the case come last and add only the selection or the sort order.
  std::vector<std::string> words = {"report", kFamily,  "--kind",    "2", "--data",
                                    "none",   "--text", file, "--profile", "none"};
  words.insert(words.end(), GetParam().options.begin(), GetParam().options.end());
  const ToolRun run = runKinvtool(words);
  // Stops here on failure, because fileText gives "" for a missing file and the comparison below
  // would then only report an empty list.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(listedNames(fileText(file)), GetParam().names);
}

// The expected names are in output order. Pre-order puts the son (3) first, then his father (1),
// then his mother (2). The descendants of 2 are herself and her son, without her husband. Sorting
// by last name puts both Jensens before Sørensen, so 3 comes ahead of 2, unlike in number order.
INSTANTIATE_TEST_SUITE_P(
    Selections, KinvtoolReportSelection,
    testing::Values(
        SelectionCase{"EverybodyInNumberOrder",
                      {},
                      {"Hans Peter Jensen", "Maren S\xC3\xB8rensen", "S\xC3\xB8ren Jensen"}},
        SelectionCase{"AncestorsInPreOrder",
                      {"--select", "ancestors", "--person", "3"},
                      {"S\xC3\xB8ren Jensen", "Hans Peter Jensen", "Maren S\xC3\xB8rensen"}},
        SelectionCase{"DescendantsOfTheMother",
                      {"--select", "descendants", "--person", "2"},
                      {"Maren S\xC3\xB8rensen", "S\xC3\xB8ren Jensen"}},
        SelectionCase{"OnePerson", {"--select", "one", "--person", "2"}, {"Maren S\xC3\xB8rensen"}},
        SelectionCase{"SortedByLastName",
                      {"--sort", "2"},
                      {"Hans Peter Jensen", "S\xC3\xB8ren Jensen", "Maren S\xC3\xB8rensen"}}),
    [](const auto& info) { return info.param.name; });

TEST(KinvtoolReport, TheTextIsWhatWriteToFileWritesWithTheChosenDataOnly) {
  TempFolder folder;
  const std::string file = folder.file("index.txt");
  const ToolRun run = runKinvtool({"report", kFamily, "--kind", "6", "--text", file,
                                   "--profile", "none"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string text = fileText(file);
  EXPECT_TRUE(text.starts_with("\r\n\tNo.\tName\tFath.\tMoth.\tSpouse(s)\r\n\t1\tHans Peter Jensen"))
      << text;
  // The son's row holds his number, his name, father 1, mother 2 and a dash for no spouse.
  EXPECT_NE(text.find("\r\n\t3\tS\xC3\xB8ren Jensen   \t1\t2\t -"), std::string::npos) << text;

  const std::string sexOnly = folder.file("sex.txt");
  ASSERT_EQ(runKinvtool({"report", kFamily, "--kind", "2", "--data", "sex,birthname", "--select",
                         "one", "--person", "1", "--text", sexOnly, "--profile", "none"})
                .exitCode,
            0);
  // Comparing the whole file shows that no other data slips in. The birth name was asked for as
  // well, yet it adds no line for this person.
  EXPECT_EQ(fileText(sexOnly), "\r\n\r\n\tHans Peter Jensen\r\n\tSex :\tMale");
}

TEST(KinvtoolReport, EveryKindPrintsToAPdf) {
  TempFolder folder;
  // Each kind gets a file of its own, so a PDF from an earlier kind cannot satisfy the check.
  // Person 1 is passed every time, which gives a start person to the kinds that use one.
  for (int kind = 1; kind <= 9; ++kind) {
    const std::string file = folder.file("kind" + std::to_string(kind) + ".pdf");
    const ToolRun run = runKinvtool({"report", kFamily, "--kind", std::to_string(kind),
                                     "--person", "1", "--pdf", file, "--profile", "none"});
#ifdef KINVTOOL_DRAWS_PICTURES
    EXPECT_EQ(run.exitCode, 0) << kind << ": " << run.err;
    EXPECT_TRUE(fileText(file).starts_with("%PDF-")) << kind;
#else
    // In a build without picture support, each kind must fail with a message and leave no file
    // behind.
    EXPECT_EQ(run.exitCode, 1) << kind;
    EXPECT_TRUE(isOneLine(run.err)) << run.err;
    EXPECT_FALSE(std::filesystem::exists(file));
#endif
  }
}

class KinvtoolReportFails : public testing::TestWithParam<WrongCall> {};

TEST_P(KinvtoolReportFails, WithAOneLineMessageAndNoFile) {
  TempFolder folder;
  std::vector<std::string> words = GetParam().words;
  // The table of cases is set up before any test has its temporary folder, so it writes OUT where
  // the path belongs. Each occurrence is replaced, which matters for the case with both outputs.
  // The words are copied first because the parameter itself is const.
  for (std::string& word : words) {
    if (word == "OUT") word = folder.file("out.txt");
  }
  const ToolRun run = runKinvtool(words);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder.file("out.txt")));
}

// Exit code 2 is for a missing, doubled or unknown argument, such as kind 10 when the kinds end at
// 9. Exit code 1 is for a well-formed call that cannot be carried out: person 9 in a family of
// three, a kind that has no text form, or a database that is not there. Ancestors without a person
// count as the second sort here, whereas stats answers the same omission with 2.
INSTANTIATE_TEST_SUITE_P(
    Calls, KinvtoolReportFails,
    testing::Values(
        WrongCall{"NoOutput", {"report", kFamily, "--kind", "2"}, 2},
        WrongCall{"BothOutputs", {"report", kFamily, "--kind", "2", "--text", "OUT", "--pdf", "OUT"}, 2},
        WrongCall{"NoKind", {"report", kFamily, "--text", "OUT"}, 2},
        WrongCall{"KindOutOfRange", {"report", kFamily, "--kind", "10", "--text", "OUT"}, 2},
        WrongCall{"UnknownData", {"report", kFamily, "--kind", "2", "--data", "hair", "--text", "OUT"}, 2},
        WrongCall{"UnknownSelection", {"report", kFamily, "--kind", "2", "--select", "cousins", "--text", "OUT"}, 2},
        WrongCall{"AncestorsOfNobody", {"report", kFamily, "--kind", "2", "--select", "ancestors", "--text", "OUT"}, 1},
        WrongCall{"NoSuchPerson", {"report", kFamily, "--kind", "1", "--person", "9", "--text", "OUT"}, 1},
        WrongCall{"WorksheetsHaveNoText", {"report", kFamily, "--kind", "4", "--text", "OUT"}, 1},
        WrongCall{"NoSuchDatabase", {"report", "no-such.gen", "--kind", "2", "--text", "OUT"}, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela::test
