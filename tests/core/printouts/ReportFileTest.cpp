/*
 * Writes a couple's person list to disk through writeReportFile and checks the bytes, then the
 * ways it can fail. The call returns an empty result on success and an error with a kind
 * otherwise. The fixture fills the database with Windows-1252 letters, while the file is expected
 * in UTF-8.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ReportFixture.h"
#include "core/printouts/ReportRun.h"

namespace kinvela {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as written. A file that cannot be opened reads as an empty string.
std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A couple with Danish and French letters, Windows-1252 in the database.
class ReportFile : public test::ReportFixture {
 protected:
  ReportFile() {
    job.kind = ReportKind::personList;
    Person& soren = addPerson("S\xF8ren J\xE6ger");
    soren.event(Person::kBirth)->setDate("2 MAR 1850");
    // The literal is split because a hex escape takes in all hex digits that follow: "\xF8be"
    // would be read as one character. "Ren\xE9" "e" below is split for the same reason.
    soren.event(Person::kBirth)->setPlace("K\xF8" "benhavn");
    soren.event(Person::kBirth)->setSource("Kirkebog\r\nside 12");
    soren.setTextSlot(Person::kOccupationSlot, "Sm\xE9");
    Person& chloe = addPerson("Chlo\xE9 Ren\xE9" "e", false);
    chloe.event(Person::kDeath)->setDate("1 JAN 1901");
    Family& family = *database.families.familyByNumber(addFamily(1, 2, {}));
    family.setMarriageDate("5 MAY 1875");
    family.setMarriagePlace("\xC5rhus");
    printPersons({1, 2});
    job.dataFlags.fill(true);
    job.setChoice(DataChoice::picture, false);
    job.setChoice(DataChoice::ancestorNumber, false);
  }
};

TEST_F(ReportFile, WriteToFileGivesTheWholePrintoutAsUtf8WithTabsAndCrLf) {
  const fs::path file = folder.path() / "list.txt";
  ASSERT_FALSE(writeReportFile(file, job, context, surface));
  const std::string golden = readWhole(fs::path(KINVELA_TEST_DATA) / "printouts/PersonListAllData.txt");
  // A missing golden file reads as empty and would equal an empty report.
  ASSERT_FALSE(golden.empty()) << "the golden file is missing";
  EXPECT_EQ(readWhole(file), golden);
  EXPECT_NE(readWhole(file).find("S\xC3\xB8ren J\xC3\xA6ger (1)"), std::string::npos);
  EXPECT_TRUE(job.textFile.empty());
  EXPECT_FALSE(job.writeToFile);
}

TEST_F(ReportFile, AWriteStoppedHalfwayIsReportedAndLeavesTheOldFileWhole) {
  const fs::path file = folder.path() / "list.txt";
  { std::ofstream(file) << "old list"; }
  // In a child whose files may not grow beyond 100 bytes, as a full disk would stop it.
  const pid_t child = fork();
  if (child == 0) {
    // By default this signal ends the process; ignored, the write beyond the limit fails with an
    // error that the code can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{100, 100};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    const auto error = writeReportFile(file, job, context, surface);
    // _exit leaves without running destructors or exit handlers, so the child does not remove the
    // folder the parent still checks. Status 0 stands for the expected error.
    _exit(error && error->kind == ReportFileError::Kind::cannotWrite && error->write ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readWhole(file), "old list");
  // No half-written temporary file may stay beside the old one.
  EXPECT_EQ(folder.listing(), "list.txt");
}

TEST_F(ReportFile, AFileInAMissingFolderIsAnErrorAndWorksheetsHaveNoTextForm) {
  const auto missing = writeReportFile(folder.path() / "no/such/list.txt", job, context, surface);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->kind, ReportFileError::Kind::cannotWrite);
  EXPECT_FALSE(fs::exists(folder.path() / "no"));

  for (ReportKind kind : {ReportKind::worksheet, ReportKind::blankWorksheets}) {
    job.kind = kind;
    const auto error = writeReportFile(folder.path() / "sheet.txt", job, context, surface);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, ReportFileError::Kind::noTextForm);
    // The refusal must come before a file is created.
    EXPECT_FALSE(fs::exists(folder.path() / "sheet.txt"));
  }
}

}  // namespace
}  // namespace kinvela
