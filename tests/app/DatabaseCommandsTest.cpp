/*
 * Runs kinvtool's database commands and compares exit code, standard output, standard error and
 * the files left behind. In these tests 0 means done, 1 a failure or a finding in the database,
 * and 2 a wrong call. Whatever a command writes goes into a TempFolder, and fixtures are copied
 * there before a command may change them. Two parameterised suites repeat one test body over a
 * table: writers stopped by a size limit, and damaged files under the reading commands.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../core/database/FixtureFiles.h"
#include "../core/database/TempFolder.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

namespace fs = std::filesystem;

TEST(KinvtoolNew, WritesTheSixteenBytesOfAnEmptyDatabaseAndNeverOverwrites) {
  TempFolder folder;
  const std::string file = folder.file("x.gen");
  const ToolRun run = runKinvtool({"new", file});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(fileBytes(file),
            (std::vector<std::uint8_t>{0xEC, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x05, 0x00, 0xED, 0x03,
                                       0x00, 0x00, 0x0A, 0x00, 0x05, 0x00}));
  // The file from the first call is now in the way, so the same call has to fail.
  const ToolRun again = runKinvtool({"new", file});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.err.find("already exists"), std::string::npos);
}

TEST(KinvtoolInfo, PrintsTheDatabaseInformationLines) {
  const fs::path file = fixturePath("SmallFamily.gen");
  const ToolRun run = runKinvtool({"info", file.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The time after "Last saved : " differs from one machine to the next, so only the text before
  // it and the lines after it are compared. The size is taken from the file itself.
  const std::string expectedStart =
      "Filename : SmallFamily.gen\nDirectory : " + fs::absolute(file).parent_path().string() +
      "\nSize : " + std::to_string(fs::file_size(file)) + " bytes\nLast saved : ";
  EXPECT_EQ(run.out.substr(0, expectedStart.size()), expectedStart);
  const std::string expectedEnd = "\nNumber of persons : 3\nNumber of families : 1\n";
  // Must stop the test: with a shorter output the subtraction below would wrap round and substr
  // would throw.
  ASSERT_GE(run.out.size(), expectedEnd.size());
  EXPECT_EQ(run.out.substr(run.out.size() - expectedEnd.size()), expectedEnd);
}

TEST(KinvtoolInfo, CountsOnlyEntriesInUse) {
  const ToolRun run = runKinvtool({"info", fixturePath("DeletedSlots.gen")});
  // The line breaks belong to the match: without them a count of 2 would also be found in 20.
  EXPECT_NE(run.out.find("Number of persons : 2\nNumber of families : 0\n"), std::string::npos);
}

TEST(KinvtoolCheck, PrintsSoundOrTheFindingAsPositionAndCode) {
  const ToolRun sound = runKinvtool({"check", fixturePath("SmallFamily.gen")});
  EXPECT_EQ(sound.exitCode, 0);
  EXPECT_EQ(sound.out, "sound\n");
  // A finding is a result and not an error message: it is expected on standard output, and the
  // exit code 1 tells it from "sound".
  const ToolRun finding = runKinvtool({"check", fixturePath("WrongPersonNumber.gen")});
  EXPECT_EQ(finding.exitCode, 1);
  EXPECT_EQ(finding.out, "5-6\n");
}

TEST(KinvtoolCheck, CleanRepairsTheFileAndWritesIt) {
  TempFolder folder;
  const std::string file = folder.file("wrong.gen");
  // --clean writes to the file it is given, so it gets a copy and the fixture stays damaged for
  // the other tests.
  fs::copy_file(fixturePath("WrongPersonNumber.gen"), file);
  const ToolRun run = runKinvtool({"check", "--clean", file});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "cleaned: Niels Kj\xC3\xA6r\nsound\n");
  // A second run reads the file again, which shows that the repair was stored and not only
  // reported.
  EXPECT_EQ(runKinvtool({"check", file}).out, "sound\n");
}

// A family that names its husband while he does not name it.
TEST(KinvtoolCheck, FindsAOneSidedLinkAndCleanCutsIt) {
  const ToolRun finding = runKinvtool({"check", fixturePath("OneSidedHusband.gen")});
  EXPECT_EQ(finding.exitCode, 1);
  EXPECT_EQ(finding.out, "1-10\n");
  TempFolder folder;
  const std::string file = folder.file("one-sided.gen");
  fs::copy_file(fixturePath("OneSidedHusband.gen"), file);
  const ToolRun run = runKinvtool({"check", "--clean", file});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "cleaned: Hans Holm\nsound\n");
  EXPECT_EQ(runKinvtool({"check", file}).out, "sound\n");
}

TEST(KinvtoolCopy, ReadsAndWritesTheSameBytes) {
  TempFolder folder;
  const std::string out = folder.file("copy.gen");
  EXPECT_EQ(runKinvtool({"copy", fixturePath("SmallFamily.gen"), out}).exitCode, 0);
  // Comparing bytes is stricter than a "sound" from check, which would not notice a changed but
  // valid field.
  EXPECT_EQ(fileBytes(out), fixtureBytes("SmallFamily.gen"));
}

// Commands that write a whole file from big.gen to the name out.
struct SizeLimitCase {
  const char* name;
  const char* command;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct; without it
// a failure would print the parameter as raw bytes.
void PrintTo(const SizeLimitCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolWriter : public ::testing::TestWithParam<SizeLimitCase> {};

TEST_P(KinvtoolWriter, AWriteStoppedByAFileSizeLimitSaysWhyAndKeepsTheOldFile) {
  TempFolder folder;
  const std::string big = folder.file("big.gen");
  const std::string out = folder.file("out");
  // 500 persons are meant to make each command's output outgrow the limit of 4096 used below; with
  // a smaller database the write could succeed and the test would show nothing.
  ASSERT_EQ(runKinvtool({"generate", big, "--persons", "500"}).exitCode, 0);
  const std::vector<std::uint8_t> old = fixtureBytes("SmallFamily.gen");
  writeBytes(out, old);
  // Lies beside the temporary folder, not in it, so that the listing at the end shows only what
  // the command left. The folder's own name is part of it: a folder "t1" gives "t1.err".
  const std::string errFile =
      folder.path().parent_path() / (folder.path().filename().string() + ".err");

  const ToolRun run = runUnderFileSizeLimit({GetParam().command, big, out}, 4096, errFile);
  // Outside the folder, so it is removed by hand; its text is already in run.err.
  fs::remove(errFile);
  EXPECT_EQ(run.exitCode, 1);  // not killed by the signal
  EXPECT_EQ(run.err, "kinvtool: " + out + ": writing failed (File too large)\n");
  // The old bytes must still be there, and the listing shows that no half-written helper file
  // stays behind.
  EXPECT_EQ(fileBytes(out), old);
  EXPECT_EQ(folder.listing(), "big.gen out");
}

INSTANTIATE_TEST_SUITE_P(Commands, KinvtoolWriter,
                         ::testing::Values(SizeLimitCase{"Copy", "copy"},
                                           SizeLimitCase{"Export", "export"},
                                           SizeLimitCase{"Compress", "compress"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both read their two names as the other commands do: "--" ends the options, so a name
// may begin with dashes, and a word that looks like an unknown option is a wrong call.
TEST(KinvtoolCompress, AndExpandGiveBackTheFileAndTakeTheirNamesLikeEveryCommand) {
  TempFolder folder;
  const std::string original = folder.file("--family.gen");
  const std::string packed = folder.file("family.ge_");
  const std::string unpacked = folder.file("again.gen");
  writeBytes(original, fixtureBytes("SmallFamily.gen"));
  EXPECT_EQ(runKinvtool({"compress", "--", original, packed}).exitCode, 0);
  EXPECT_EQ(runKinvtool({"expand", packed, unpacked}).exitCode, 0);
  EXPECT_EQ(fileBytes(unpacked), fixtureBytes("SmallFamily.gen"));
  for (const char* command : {"compress", "expand"}) {
    // Two words follow the command, as many as it takes names. Were --fast read as IN the call
    // would look complete, so exit code 2 shows that it is taken for an option.
    const ToolRun run = runKinvtool({command, "--fast", packed});
    EXPECT_EQ(run.exitCode, 2) << command;
    EXPECT_EQ(run.err, std::string("usage: kinvtool ") + command + " IN OUT\n");
  }
  // The refused calls have added no file.
  EXPECT_EQ(folder.listing(), "--family.gen again.gen family.ge_");
}

TEST(KinvtoolGenerate, WritesASoundDatabaseOfTheAskedSize) {
  TempFolder folder;
  const std::string file = folder.file("sample.gen");
  ASSERT_EQ(runKinvtool({"generate", file, "--persons", "120", "--seed", "7"}).exitCode, 0);
  EXPECT_EQ(runKinvtool({"check", file}).out, "sound\n");
  const ToolRun info = runKinvtool({"info", file});
  EXPECT_NE(info.out.find("Number of persons : 1"), std::string::npos) << info.out;
  // The name is taken, which is a failure (1); a count of 16381 is refused as a wrong call (2).
  EXPECT_EQ(runKinvtool({"generate", file}).exitCode, 1);
  EXPECT_EQ(runKinvtool({"generate", folder.file("b.gen"), "--persons", "16381"}).exitCode, 2);
}

struct DamagedFile {
  // Becomes part of the file name and of the test name, so it may hold only letters, digits and
  // underscores.
  std::string name;
  std::vector<std::uint8_t> bytes;
};

void PrintTo(const DamagedFile& d, std::ostream* os) { *os << d.name; }

// Puts a 16-bit word at offset at, low byte first: 16000 is 0x3E80 and is stored as 80 3E. It
// works on its own copy of bytes; at + 1 must lie inside, as the index is not checked.
std::vector<std::uint8_t> withWord(std::vector<std::uint8_t> bytes, std::size_t at,
                                   std::uint16_t word) {
  bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
  return bytes;
}

std::vector<DamagedFile> damagedFiles() {
  const auto family = fixtureBytes("SmallFamily.gen");
  // Most entries spoil a single spot of a good file, so the rest still reads as a database. The
  // offset of the forged text length adds up to 70, so bytes 70 and 71 become FF. The cut needs a
  // fixture of at least 300 bytes.
  return {
      {"EmptyFile", {}},
      {"TruncatedFamilyList", fixtureBytes("TruncatedFamilyList.gen")},
      {"CutInsideThePersonList", {family.begin(), family.begin() + 300}},
      {"ForgedPersonCount", withWord(family, 2, 16000)},
      {"ForgedTextLength", withWord(family, 8 + 2 + 2 + 40 + 18, 0xFFFF)},
      {"FamilyTypeAsFirstPerson", withWord(family, 8, 1001)},
      {"NotADatabase", {'H', 'e', 'l', 'l', 'o', '\n'}},
  };
}

// Each damaged file under each command that reads a database.
class KinvtoolDamaged : public ::testing::TestWithParam<std::tuple<DamagedFile, std::string>> {};

TEST_P(KinvtoolDamaged, FailsWithAOneLineMessage) {
  const auto& [damaged, command] = GetParam();
  TempFolder folder;
  const std::string file = folder.file(damaged.name + ".gen");
  writeBytes(file, damaged.bytes);
  const ToolRun run = runKinvtool({command, file});
  EXPECT_EQ(run.exitCode, 1);
  // Unlike a finding of check, a file that cannot be read leaves standard output empty.
  EXPECT_EQ(run.out, "");
  // rfind with position 0 tries only the start of the text, so this demands that the message
  // begins with the program and the file name.
  EXPECT_EQ(run.err.rfind("kinvtool: " + file + ": ", 0), 0u) << run.err;
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
}

// Seven files under two commands make 14 tests, with names such as "EmptyFile_info".
INSTANTIATE_TEST_SUITE_P(Table, KinvtoolDamaged,
                         ::testing::Combine(::testing::ValuesIn(damagedFiles()),
                                            ::testing::Values("info", "check")),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace kinvela::test
