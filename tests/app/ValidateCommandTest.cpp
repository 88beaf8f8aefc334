// kinvtool validate, run as a user would on a database imported from a GEDCOM file with
// doubtful dates: events and marriages out of order, bad dates, a very high age, a
// husband who is not male, children out of order and two children born on one day.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ImportedFixture.h"

namespace kinvela::test {
namespace {

struct ValidateCase {
  std::string name;
  std::vector<std::string> options;
  std::string out;
};

void PrintTo(const ValidateCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolValidate : public testing::TestWithParam<ValidateCase> {};

TEST_P(KinvtoolValidate, ListsEachFindingInReportOrder) {
  const ImportedDatabase database("gedcom/DoubtfulDates.ged");
  std::vector<std::string> words = {"validate", database.file(), "--today", "1996-03-05"};
  words.insert(words.end(), GetParam().options.begin(), GetParam().options.end());
  const ToolRun run = runKinvtool(words);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Formats, KinvtoolValidate,
    testing::Values(
        ValidateCase{"DayMonthYear",
                     {"--format", "1"},
                     "1\t5\tError in the sequence of birth, christening, death and burial\n"
                     "1\t5\tError in the sequence of birth, christening, death and burial\n"
                     "1\t7\tError in the sequence of marriages\n"
                     "2\t1\tError in date of birth : 32 JAN 1852\n"
                     "3\t1\tError in date of birth : 1997\n"
                     "4\t6\tVery high age : 131 years\n"
                     "3\t1\tThe husband is not male\n"
                     "3\t6\tError in the sequence of children\n"},
        // Every date is read as digits, so the ones with month names do not parse.
        ValidateCase{"DanishDigits",
                     {"--format", "2"},
                     "1\t3\tError in date of death : 3 MAR 1845\n"
                     "1\t5\tError in the sequence of birth, christening, death and burial\n"
                     "2\t1\tError in date of birth : 32 JAN 1852\n"
                     "3\t1\tError in date of birth : 1997\n"
                     "4\t1\tError in date of birth : 1 JAN 1700\n"
                     "4\t3\tError in date of death : 2 JAN 1831\n"
                     "5\t1\tError in date of birth : 4 JUL 1871\n"
                     "6\t1\tError in date of birth : 4 JUL 1871\n"
                     "1\t3\tError in date of marriage : 3 MAY 1870\n"
                     "2\t3\tError in date of marriage : 3 MAY 1870\n"
                     "3\t1\tThe husband is not male\n"
                     "3\t6\tError in the sequence of children\n"},
        // Without --format the profile's format counts; with no profile file that is the
        // free format, which tests no date.
        ValidateCase{"ProfileFormat",
                     {"--profile", fixturePath("NoSuchProfile.dat")},
                     "3\t1\tThe husband is not male\n"}),
    [](const auto& info) { return info.param.name; });

// The printout "Data-validation" as a PDF file beside the lines.
TEST(KinvtoolValidatePdf, PrintsTheReportOfTheFindings) {
  const ImportedDatabase database("gedcom/DoubtfulDates.ged");
  TempFolder folder;
  const std::string file = folder.file("findings.pdf");
  const ToolRun run = runKinvtool(
      {"validate", database.file(), "--format", "1", "--today", "1996-03-05", "--pdf", file});
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 8);
#ifdef KINVTOOL_DRAWS_PICTURES
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string bytes = fileText(file);
  EXPECT_TRUE(bytes.starts_with("%PDF-"));
  EXPECT_GT(bytes.size(), 1000u);
#else
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
  EXPECT_FALSE(std::filesystem::exists(file));
#endif
}

TEST(KinvtoolValidateSound, SaysSoAndWritesNoReport) {
  TempFolder folder;
  const std::string file = folder.file("findings.pdf");
  const ToolRun run =
      runKinvtool({"validate", fixturePath("SmallFamily.gen"), "--format", "1", "--pdf", file});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "kinvtool: No bad data was found\n");
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Every line is "number<TAB>code<TAB>text" with a code of the report.
void expectFindingLines(const std::string& out) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    int number = 0, code = 0;
    char tab1 = 0, tab2 = 0;
    fields >> number >> std::noskipws >> tab1 >> code >> tab2;
    EXPECT_TRUE(fields && number > 0 && tab1 == '\t' && tab2 == '\t' && code >= 1 && code <= 7)
        << line;
  }
}

// The example database of Gramps as Debian ships it, imported as a user would import it.
TEST(KinvtoolValidateOtherData, GrampsExampleGivesItsDoubtfulDates) {
  const std::string gedcom = "/usr/share/doc/gramps/example/gedcom/sample.ged";
  if (!std::filesystem::exists(gedcom)) GTEST_SKIP() << "the package gramps is not installed";
  TempFolder folder;
  const std::string db = folder.file("sample.gen");
  ASSERT_EQ(runKinvtool({"import", gedcom, db}).exitCode, 0);
  const ToolRun run = runKinvtool({"validate", db, "--format", "1", "--today", "2024-01-01"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Dates such as "BET 1899 AND 1905" are cut to 15 characters on import and do not parse.
  EXPECT_EQ(run.out,
            "16\t3\tError in date of death : BET 1899 AND 19\n"
            "34\t1\tError in date of birth : BET 1794 AND 17\n"
            "14\t6\tError in the sequence of children\n");
}

TEST(KinvtoolValidateOtherData, FullSizeDatabaseRunsToTheEnd) {
  TempFolder folder;
  const std::string db = folder.file("full.gen");
  ASSERT_EQ(runKinvtool({"generate", db, "--persons", "16380", "--format", "1"}).exitCode, 0);
  const ToolRun run = runKinvtool({"validate", db, "--format", "1", "--today", "2000-06-30"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_GT(std::count(run.out.begin(), run.out.end(), '\n'), 100);
  expectFindingLines(run.out);
}

class KinvtoolValidateFails : public testing::TestWithParam<WrongCall> {};

TEST_P(KinvtoolValidateFails, WithAOneLineMessageAndNoFindings) {
  const ToolRun run = runKinvtool(GetParam().words);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
}

const std::string kSmall = fixturePath("SmallFamily.gen");

INSTANTIATE_TEST_SUITE_P(
    Calls, KinvtoolValidateFails,
    testing::Values(WrongCall{"NoDatabase", {"validate"}, 2},
                    WrongCall{"TwoDatabases", {"validate", kSmall, kSmall}, 2},
                    WrongCall{"FormatOutOfRange", {"validate", kSmall, "--format", "8"}, 2},
                    WrongCall{"FormatNotANumber", {"validate", kSmall, "--format", "x"}, 2},
                    WrongCall{"NotADay", {"validate", kSmall, "--today", "1996-13-01"}, 2},
                    WrongCall{"PdfWithoutAFile", {"validate", kSmall, "--pdf"}, 2},
                    WrongCall{"MissingFile", {"validate", fixturePath("NoSuchFile.gen")}, 1},
                    WrongCall{
                        "DamagedFile", {"validate", fixturePath("TruncatedFamilyList.gen")}, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela::test
