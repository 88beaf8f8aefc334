// kinvtool import, export and convert-dates, run as a user would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "../core/database/FixtureFiles.h"
#include "../core/database/TempFolder.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

TEST(KinvtoolImport, PrintsTheResultItemsAndWritesANewDatabase) {
  TempFolder folder;
  const std::string out = folder.file("g.gen");
  const ToolRun run = runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The first block is compared up to the totals, which the next check looks for separately.
  EXPECT_EQ(run.out.substr(0, run.out.find("Persons in")),
            "Persons : 8\nFamilies : 3\nUnknown tags : 85\nSent by : Ingrid Ærø\n");
  EXPECT_NE(run.out.find("Persons in the database : 8\nFamilies in the database : 3\n"),
            std::string::npos);
  // info opens the new file on its own, so the 8 persons are counted from what was written.
  EXPECT_NE(runKinvtool({"info", out}).out.find("Number of persons : 8"), std::string::npos);
}

TEST(KinvtoolImport, IntoAddsToTheDatabaseAndListsWhatWasNotHandled) {
  TempFolder folder;
  const std::string db = folder.file("g.gen");
  ASSERT_EQ(runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), db}).exitCode, 0);
  const ToolRun again =
      runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), "--into", db, "--list"});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  // The same 8 persons are added again, not merged with the ones already there: 8 + 8 = 16.
  EXPECT_NE(again.out.find("Persons in the database : 16\n"), std::string::npos);
  // An import of this file counts 85 unknown tags, so a list with a line for each has more than 84
  // line ends.
  EXPECT_GT(std::count(again.out.begin(), again.out.end(), '\n'), 84);
}

TEST(KinvtoolImport, SaysWhatWasCutAndThatAFileWithoutTrailerMayBeIncomplete) {
  TempFolder folder;
  const std::string ged = folder.file("cut.ged");
  // The file has no 0 TRLR line, and its date value of 25 characters is longer than its field
  // takes. Both are reported while the import still succeeds. Binary mode keeps the CR LF line
  // ends as written on every platform.
  std::ofstream(ged, std::ios::binary)
      << "0 HEAD\r\n0 @I1@ INDI\r\n1 BIRT\r\n2 DATE BET MAY 1979 AND AUG 1979\r\n";
  const ToolRun run = runKinvtool({"import", ged, folder.file("cut.gen"), "--list"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Values cut to their field : 1\n"
                         "The file ends before its trailer (0 TRLR): it may be incomplete.\n"),
            std::string::npos)
      << run.out;
  // The list quotes the GEDCOM line in full, so the text cut in the database can still be looked
  // up, and names the person by number and by its @I1@ reference.
  EXPECT_NE(run.out.find("Cut: Person 1 (@I1@): 2 DATE BET MAY 1979 AND AUG 1979\n"),
            std::string::npos)
      << run.out;
}

TEST(KinvtoolImport, RefusesAFileThatIsNotGedcomAndWritesNothing) {
  TempFolder folder;
  const std::string out = folder.file("x.gen");
  // The input is a database file, not GEDCOM text; afterwards the output name must not exist, even
  // as an empty file.
  const ToolRun run = runKinvtool({"import", fixturePath("SmallFamily.gen"), out});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(out));
}

// An output name that is the input file, however it is spelled.
struct SameFileCase {
  const char* name;
  // A function, because the paths are known only once the test has made its TempFolder; a lambda
  // without captures converts to this pointer.
  std::vector<std::string> (*arguments)(const TempFolder& folder);
  const char* input;  // the file that must stay as it was
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolOutputIsInput : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(KinvtoolOutputIsInput, IsRefusedAndTheInputStaysAsItWas) {
  TempFolder folder;
  // The inputs are copies, since a command that did write would destroy what it reads.
  std::filesystem::copy_file(fixturePath("gedcom/GrampsUtf8.ged"), folder.file("x.ged"));
  std::filesystem::copy_file(fixturePath("SmallFamily.gen"), folder.file("a.gen"));
  std::filesystem::create_directory(folder.file("sub"));
  // Link targets are relative and so resolve within the folder that holds the link.
  std::filesystem::create_symlink("x.ged", folder.file("link.ged"));
  std::filesystem::create_symlink("a.gen", folder.file("link.gen"));
  const std::string inputBefore = fileText(folder.file(GetParam().input));

  const ToolRun run = runKinvtool(GetParam().arguments(folder));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(": is the file being read; give another name\n"), std::string::npos)
      << run.err;
  EXPECT_EQ(fileText(folder.file(GetParam().input)), inputBefore);
  // No name may be added, such as that of a half-written temporary file.
  EXPECT_EQ(folder.listing(), "a.gen link.ged link.gen sub x.ged");
}

// Two of the five cases repeat the input name exactly; the others reach the same file through
// sub/.., a link or ./, which a comparison of the name strings would miss. In the last case the
// input itself is the link.
INSTANTIATE_TEST_SUITE_P(
    Commands, KinvtoolOutputIsInput,
    ::testing::Values(
        SameFileCase{"ImportOverItsGedcom",
                     [](const TempFolder& f) {
                       return std::vector<std::string>{"import", f.file("x.ged"), f.file("x.ged")};
                     },
                     "x.ged"},
        SameFileCase{
            "ImportOverItsGedcomSpelledOtherwise",
            [](const TempFolder& f) {
              return std::vector<std::string>{"import", f.file("x.ged"), f.file("sub/../x.ged")};
            },
            "x.ged"},
        SameFileCase{"ImportIntoItsGedcomThroughALink",
                     [](const TempFolder& f) {
                       return std::vector<std::string>{"import", f.file("x.ged"), "--into",
                                                       f.file("link.ged")};
                     },
                     "x.ged"},
        SameFileCase{"ExportOverItsDatabase",
                     [](const TempFolder& f) {
                       return std::vector<std::string>{"export", f.file("a.gen"), f.file("a.gen")};
                     },
                     "a.gen"},
        SameFileCase{
            "ExportOverItsDatabaseThroughALink",
            [](const TempFolder& f) {
              return std::vector<std::string>{"export", f.file("link.gen"), f.file("./a.gen")};
            },
            "a.gen"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KinvtoolImport, NeverReplacesAnExistingDatabaseWithoutInto) {
  TempFolder folder;
  const std::string db = folder.file("existing.gen");
  std::filesystem::copy_file(fixturePath("SmallFamily.gen"), db);
  const ToolRun run = runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), db});
  EXPECT_EQ(run.exitCode, 1);
  // Exit code 1 is also what other failures give, so the exact message shows that the existing
  // file was the reason.
  EXPECT_EQ(run.err, "kinvtool: " + db + ": already exists\n");
  EXPECT_EQ(fileText(db), fileText(fixturePath("SmallFamily.gen")));
  EXPECT_EQ(folder.listing(), "existing.gen");
}

TEST(KinvtoolExport, WritesAllPersonsWithTheGivenDateAndCrLfLines) {
  TempFolder folder;
  const std::string out = folder.file("f.ged");
  const ToolRun run =
      runKinvtool({"export", fixturePath("SmallFamily.gen"), out, "--today", "1996-03-05"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string gedcom = fileText(out);
  // Searching back from position 0 tests for a prefix. The date comes from --today, written
  // without a leading zero: 1996-03-05 becomes 5 Mar 1996.
  EXPECT_EQ(gedcom.rfind("0 HEAD\r\n1 SOUR KINVEL\r\n2 VERS 2.0\r\n1 DATE 5 Mar 1996\r\n", 0), 0u)
      << gedcom.substr(0, 80);
  EXPECT_NE(gedcom.find("0 TRLR\r\n"), std::string::npos);
}

TEST(KinvtoolExport, ModesFromAPersonNeedThePerson) {
  TempFolder folder;
  // Mode 2 fails with 1 until --person names somebody, while mode 7 is refused with 2. Each call
  // has its own output name, so no call can meet a file left by another.
  EXPECT_EQ(runKinvtool({"export", fixturePath("SmallFamily.gen"), folder.file("a.ged"), "--mode",
                         "2"}).exitCode, 1);
  EXPECT_EQ(runKinvtool({"export", fixturePath("SmallFamily.gen"), folder.file("b.ged"), "--mode",
                         "7"}).exitCode, 2);
  EXPECT_EQ(runKinvtool({"export", fixturePath("SmallFamily.gen"), folder.file("c.ged"), "--mode",
                         "2", "--person", "1"}).exitCode, 0);
}

TEST(KinvtoolConvertDates, RewritesEveryDateIntoTheNewFormat) {
  TempFolder folder;
  const std::string db = folder.file("g.gen");
  const std::string converted = folder.file("c.gen");
  ASSERT_EQ(runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), db}).exitCode, 0);
  // Goes from format 1, with dates such as 11 NOV 1855, to format 2, such as 11-11-1855. The
  // result is exported again because GEDCOM text can be searched for the dates.
  const ToolRun run = runKinvtool(
      {"convert-dates", db, converted, "--from", "1", "--to", "2", "--today", "2026-12-18"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const ToolRun exported = runKinvtool({"export", converted, folder.file("c.ged")});
  ASSERT_EQ(exported.exitCode, 0);
  const std::string gedcom = fileText(folder.file("c.ged"));
  EXPECT_NE(gedcom.find("2 DATE 11-11-1855\r\n"), std::string::npos);
  // Days of one digit, as the file writes them, keep their day.
  EXPECT_NE(gedcom.find("2 DATE 05-05-1813\r\n"), std::string::npos);
  EXPECT_NE(gedcom.find("2 DATE 09-09-1841\r\n"), std::string::npos);
  // Leaving out --to is refused with exit code 2.
  EXPECT_EQ(runKinvtool({"convert-dates", db, converted, "--from", "1"}).exitCode, 2);
}

TEST(KinvtoolConvertDates, KeepsAndListsEveryDateThatDoesNotParse) {
  TempFolder folder;
  const std::string db = folder.file("g.gen");
  ASSERT_EQ(runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), db}).exitCode, 0);
  // The imported dates carry month names, which format 2 does not read, so --from 2 makes them
  // fail to parse. Each stays as it was and gets a line, and the command still exits with 0.
  const ToolRun run = runKinvtool({"convert-dates", db, folder.file("c.gen"), "--from", "2",
                                   "--to", "1", "--today", "2026-12-18"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("kept 5 MAY 1813: Birth of person 1, S\xC3\xB8ren Kierkegaard\n"
                          "kept 11 NOV 1855: Death of person 1, S\xC3\xB8ren Kierkegaard\n",
                          0),
            0u)
      << run.out;
  // Looked for anywhere in the output, as lines for other persons may come before it.
  EXPECT_NE(run.out.find("kept 26 APR 1797: Marriage of family 1, Michael Pedersen Kierkegaard "
                         "and Ane S\xC3\xB8rensdatter Lund\n"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace kinvela::test
