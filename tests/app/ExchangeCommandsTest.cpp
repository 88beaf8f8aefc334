// kinvtool import, export and convert-dates, run as a user would.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../core/database/FixtureFiles.h"
#include "../core/database/TempFolder.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(KinvtoolImport, PrintsTheResultItemsAndWritesANewDatabase) {
  TempFolder folder;
  const std::string out = folder.file("g.gen");
  const ToolRun run = runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find("Persons in")),
            "Persons : 8\nFamilies : 3\nUnknown tags : 84\nSent by : Ingrid Ærø\n");
  EXPECT_NE(run.out.find("Persons in the database : 8\nFamilies in the database : 3\n"),
            std::string::npos);
  EXPECT_NE(runKinvtool({"info", out}).out.find("Number of persons : 8"), std::string::npos);
}

TEST(KinvtoolImport, IntoAddsToTheDatabaseAndListsWhatWasNotHandled) {
  TempFolder folder;
  const std::string db = folder.file("g.gen");
  ASSERT_EQ(runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), db}).exitCode, 0);
  const ToolRun again =
      runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), "--into", db, "--list"});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_NE(again.out.find("Persons in the database : 16\n"), std::string::npos);
  EXPECT_GT(std::count(again.out.begin(), again.out.end(), '\n'), 84);
}

TEST(KinvtoolImport, RefusesAFileThatIsNotGedcomAndWritesNothing) {
  TempFolder folder;
  const std::string out = folder.file("x.gen");
  const ToolRun run = runKinvtool({"import", fixturePath("SmallFamily.gen"), out});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(KinvtoolExport, WritesAllPersonsWithTheGivenDateAndCrLfLines) {
  TempFolder folder;
  const std::string out = folder.file("f.ged");
  const ToolRun run =
      runKinvtool({"export", fixturePath("SmallFamily.gen"), out, "--today", "1996-03-05"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string gedcom = fileText(out);
  EXPECT_EQ(gedcom.rfind("0 HEAD\r\n1 SOUR KINVEL\r\n2 VERS 2.0\r\n1 DATE 5 Mar 1996\r\n", 0), 0u)
      << gedcom.substr(0, 80);
  EXPECT_NE(gedcom.find("0 TRLR\r\n"), std::string::npos);
}

TEST(KinvtoolExport, ModesFromAPersonNeedThePerson) {
  TempFolder folder;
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
  EXPECT_EQ(runKinvtool({"convert-dates", db, converted, "--from", "1"}).exitCode, 2);
}

TEST(KinvtoolConvertDates, KeepsAndListsEveryDateThatDoesNotParse) {
  TempFolder folder;
  const std::string db = folder.file("g.gen");
  ASSERT_EQ(runKinvtool({"import", fixturePath("gedcom/GrampsUtf8.ged"), db}).exitCode, 0);
  const ToolRun run = runKinvtool({"convert-dates", db, folder.file("c.gen"), "--from", "2",
                                   "--to", "1", "--today", "2026-12-18"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("kept 5 MAY 1813: Birth of person 1, S\xC3\xB8ren Kierkegaard\n"
                          "kept 11 NOV 1855: Death of person 1, S\xC3\xB8ren Kierkegaard\n",
                          0),
            0u)
      << run.out;
  EXPECT_NE(run.out.find("kept 26 APR 1797: Marriage of family 1, Michael Pedersen Kierkegaard "
                         "and Ane S\xC3\xB8rensdatter Lund\n"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace kinvela::test
