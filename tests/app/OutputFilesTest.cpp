// The files that the tree, validate, stats and report commands write besides the database
// they read: never over that database, never half-written, never with Qt's chatter.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../core/database/FixtureFiles.h"
#include "../core/database/TempFolder.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

namespace fs = std::filesystem;

// A command that reads DB and writes its result to OUT (both words are replaced).
struct OutputCase {
  const char* name;
  std::vector<std::string> words;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> filledIn(std::vector<std::string> words, const std::string& db,
                                  const std::string& out) {
  for (std::string& word : words) {
    if (word == "DB") word = db;
    if (word == "OUT") word = out;
  }
  return words;
}

const std::vector<OutputCase> kTextOutput = {
    {"ReportText", {"report", "DB", "--kind", "3", "--text", "OUT"}},
};

const std::vector<OutputCase> kPaintedOutput = {
    {"TreePdf", {"tree", "DB", "--person", "1", "--kind", "3", "--pdf", "OUT"}},
    {"TreePng", {"tree", "DB", "--person", "1", "--kind", "3", "--png", "OUT"}},
    {"TreeBook",
     {"tree", "DB", "--person", "1", "--kind", "3", "--output", "book", "--pdf", "OUT"}},
    {"SunPdf", {"tree", "DB", "--person", "1", "--kind", "5", "--pdf", "OUT"}},
    {"StatsPdf", {"stats", "DB", "--kind", "1", "--pdf", "OUT"}},
    {"ReportPdf", {"report", "DB", "--kind", "3", "--pdf", "OUT"}},
    {"ValidatePdf", {"validate", "DB", "--format", "1", "--pdf", "OUT"}},
};

std::vector<OutputCase> allOutputs() {
  std::vector<OutputCase> all = kTextOutput;
  all.insert(all.end(), kPaintedOutput.begin(), kPaintedOutput.end());
  return all;
}

// The outputs this build can make: pictures and PDFs need Qt.
std::vector<OutputCase> writtenOutputs() {
#ifdef KINVTOOL_DRAWS_PICTURES
  return allOutputs();
#else
  return kTextOutput;
#endif
}

class KinvtoolOutput : public ::testing::TestWithParam<OutputCase> {};

// The result named like the database, through another spelling of its path, would
// replace the data it was made from.
TEST_P(KinvtoolOutput, RefusesToWriteOverTheDatabaseItReads) {
  TempFolder folder;
  const std::string db = folder.file("family.gen");
  writeBytes(db, fixtureBytes("SmallFamily.gen"));
  const std::string sameFile = (folder.path() / "." / "family.gen").string();
  const ToolRun run = runKinvtool(filledIn(GetParam().words, db, sameFile));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "kinvtool: " + sameFile + ": is the file being read; give another name\n");
  EXPECT_EQ(fileBytes(db), fixtureBytes("SmallFamily.gen"));
  EXPECT_EQ(folder.listing(), "family.gen");
}

// A script's folder removed under it: the printouts look for their files in the
// current folder, which the tool asked for and aborted on.
class KinvtoolOutputWritten : public ::testing::TestWithParam<OutputCase> {};

TEST_P(KinvtoolOutputWritten, WhenTheCurrentFolderIsGone) {
  TempFolder folder;
  const std::string db = folder.file("family.gen");
  ASSERT_EQ(runKinvtool({"generate", db, "--persons", "40", "--format", "1"}).exitCode, 0);
  const std::string out = folder.file("out");
  const fs::path started = fs::current_path();
  const fs::path gone = folder.path() / "gone";
  fs::create_directory(gone);
  fs::current_path(gone);
  fs::remove(gone);
  const ToolRun run = runKinvtool(filledIn(GetParam().words, db, out));
  fs::current_path(started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(fileText(out).empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, KinvtoolOutput, ::testing::ValuesIn(allOutputs()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Commands, KinvtoolOutputWritten, ::testing::ValuesIn(writtenOutputs()),
                         [](const auto& info) { return std::string(info.param.name); });

#ifdef KINVTOOL_DRAWS_PICTURES

class KinvtoolPainted : public ::testing::TestWithParam<OutputCase> {
 protected:
  static void SetUpTestSuite() {
    database_ = new TempFolder;
    ASSERT_EQ(runKinvtool({"generate", database_->file("big.gen"), "--persons", "500"}).exitCode,
              0);
  }
  static void TearDownTestSuite() {
    delete database_;
    database_ = nullptr;
  }
  static std::string database() { return database_->file("big.gen"); }

 private:
  static TempFolder* database_;
};

TempFolder* KinvtoolPainted::database_ = nullptr;

// Without a runtime folder Qt warns on standard error; a script reads that as a failure.
TEST_P(KinvtoolPainted, WritesAWholeFileAndNothingElse) {
  unsetenv("XDG_RUNTIME_DIR");
  TempFolder folder;
  const std::string out = folder.file("out");
  const ToolRun run = runKinvtool(filledIn(GetParam().words, database(), out));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.find("QStandardPaths"), std::string::npos);
  const std::string written = fileText(out);
  const bool whole = written.rfind("%PDF", 0) == 0
                         ? written.find("%%EOF", written.size() - 8) != std::string::npos
                         : written.rfind("\x89PNG", 0) == 0;
  EXPECT_TRUE(whole) << written.size() << " bytes";
  EXPECT_EQ(folder.listing(), "out");
}

// Qt's PDF writer does not always tell that its writes failed: a cut-short file came out
// as a success. Now the failure is reported and the old file stays.
TEST_P(KinvtoolPainted, AWriteStoppedByAFileSizeLimitSaysSoAndKeepsTheOldFile) {
  TempFolder folder;
  const std::string out = folder.file("out");
  writeBytes(out, fixtureBytes("SmallFamily.gen"));
  const std::string errFile =
      folder.path().parent_path() / (folder.path().filename().string() + ".err");
  const ToolRun run =
      runUnderFileSizeLimit(filledIn(GetParam().words, database(), out), 4096, errFile);
  fs::remove(errFile);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.rfind("kinvtool: " + out + ": ", 0), 0u) << run.err;
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
  EXPECT_EQ(fileBytes(out), fixtureBytes("SmallFamily.gen"));
  EXPECT_EQ(folder.listing(), "out");
}

INSTANTIATE_TEST_SUITE_P(Commands, KinvtoolPainted, ::testing::ValuesIn(kPaintedOutput),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

}  // namespace
}  // namespace kinvela::test
