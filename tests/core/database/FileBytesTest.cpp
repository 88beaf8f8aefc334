/*
 * Checks readFileBytes, replaceFile, describe and isSameFile against real files, links, folders
 * and pipes. The tests that need files build a fresh TempFolder, call the function and compare
 * bytes; those about saving also compare the folder's listing, so that a temporary file left
 * behind fails them. Contents come from pattern, and the parameterised suites take their rows from
 * tables. A write stopped half way is provoked in a forked child, because a file size limit holds
 * for a whole process.
 */
#include "core/database/FileBytes.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FixtureFiles.h"
#include "TempFolder.h"

namespace kinvela {
namespace {

using test::TempFolder;

// Bytes that differ from place to place, so a shifted or repeated block shows.
std::vector<std::uint8_t> pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // i * 7 alone repeats every 256 bytes; i / 251 adds one more after each 251 bytes, which breaks
  // that period. Byte 0 is 0, while byte 256 is 1792 + 1, cut to 1.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

struct FirstBytesCase {
  std::size_t maxBytes;
  std::size_t expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing row is shown as raw bytes.
void PrintTo(const FirstBytesCase& c, std::ostream* os) { *os << "at most " << c.maxBytes; }

class FileBytesFirstBytes : public ::testing::TestWithParam<FirstBytesCase> {};

TEST_P(FileBytesFirstBytes, AreTheWholeFileOrItsStart) {
  TempFolder folder;
  const std::string name = folder.file("big.gen");
  const std::vector<std::uint8_t> bytes = pattern(200000);  // more than one read step
  test::writeBytes(name, bytes);
  const auto read = readFileBytes(name, GetParam().maxBytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, std::vector<std::uint8_t>(
                       bytes.begin(), bytes.begin() + static_cast<long>(GetParam().expected)));
}

// SIZE_MAX stands for no limit, 200001 and 200000 lie just past and exactly at the file's end, and
// 0 must give an empty vector, not nullopt.
INSTANTIATE_TEST_SUITE_P(Table, FileBytesFirstBytes,
                         ::testing::Values(FirstBytesCase{SIZE_MAX, 200000},
                                           FirstBytesCase{200001, 200000},
                                           FirstBytesCase{200000, 200000},
                                           FirstBytesCase{70000, 70000}, FirstBytesCase{2, 2},
                                           FirstBytesCase{0, 0}));

TEST(FileBytes, AnEmptyFileIsReadAndAMissingFileOrAFolderIsNot) {
  TempFolder folder;
  test::writeBytes(folder.file("empty.gen"), {});
  EXPECT_EQ(readFileBytes(folder.file("empty.gen")), std::vector<std::uint8_t>{});
  EXPECT_EQ(readFileBytes(folder.file("missing.gen")), std::nullopt);
  // On Linux a folder can be opened for reading and only the read itself fails, so success at
  // opening proves nothing.
  EXPECT_EQ(readFileBytes(folder.path()), std::nullopt);
}

TEST(FileBytes, AFileWhoseSizeIsNotKnownBeforeIsReadToItsEnd) {
  // The system reports size 0 for its process files; their text comes only by reading.
  const auto read = readFileBytes("/proc/self/status");
  ASSERT_TRUE(read.has_value());
  const std::string text(read->begin(), read->end());
  EXPECT_EQ(text.rfind("Name:", 0), 0u);
  EXPECT_NE(text.find("\nPid:"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

class FileBytesReplace : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FileBytesReplace, WritesExactlyTheBytesOverTheOldFile) {
  TempFolder folder;
  const std::string name = folder.file("family.gen");
  // The old 1000 bytes are longer than the new 0 or 1, so a tail not cut off would show, and
  // shorter than the new 300000.
  test::writeBytes(name, pattern(1000));
  const std::vector<std::uint8_t> bytes = pattern(GetParam());
  EXPECT_FALSE(replaceFile(name, bytes));
  EXPECT_EQ(test::fileBytes(name), bytes);
  EXPECT_EQ(folder.listing(), "family.gen");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileBytesReplace, ::testing::Values(0, 1, 300000));

namespace fs = std::filesystem;

// Things a name can stand for that a save must not turn into a plain file.
struct NotAFileCase {
  const char* name;
  std::function<void(const TempFolder&, const std::string&)> make;
};

void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.name; }

class FileBytesNotAFile : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(FileBytesNotAFile, IsRefusedAndLeftAsItWas) {
  TempFolder folder;
  const std::string target = folder.file("target");
  GetParam().make(folder, target);
  const std::string before = folder.listing();
  // status follows links, so for a link this is the type of what it leads to; a link replaced by a
  // plain file would change it to regular.
  const fs::file_type type = fs::status(target).type();

  // Opening a pipe for writing without a reader normally blocks, so a replaceFile that tried it
  // would hang here instead of returning notAFile.
  const auto error = replaceFile(target, pattern(10));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, FileWriteError::notAFile);
  EXPECT_EQ(fs::status(target).type(), type);
  EXPECT_EQ(folder.listing(), before);  // nothing written beside it either
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileBytesNotAFile,
    ::testing::Values(NotAFileCase{"Folder", [](const TempFolder&,
                                                const std::string& t) { fs::create_directory(t); }},
                      NotAFileCase{"Fifo", [](const TempFolder&,
                                              const std::string& t) { mkfifo(t.c_str(), 0600); }},
                      NotAFileCase{"LinkToFifo",
                                   [](const TempFolder& f, const std::string& t) {
                                     mkfifo(f.file("fifo").c_str(), 0600);
                                     fs::create_symlink("fifo", t);
                                   }},
                      NotAFileCase{"LinkToLinkToFolder",
                                   [](const TempFolder& f, const std::string& t) {
                                     fs::create_directory(f.file("folder"));
                                     fs::create_symlink("folder", f.file("inner"));
                                     // Two links in a row: after one step t leads only to another
                                     // link, and the folder appears at the second.
                                     fs::create_symlink(f.file("inner"), t);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileBytes, ALinkToAFileIsWrittenThroughAndStaysALink) {
  TempFolder folder;
  test::writeBytes(folder.file("family.gen"), pattern(5));
  fs::create_symlink("family.gen", folder.file("inner"));
  // outer leads to inner and inner to family.gen. Renaming a new file over either link would turn
  // it into a plain file and leave family.gen with its old bytes.
  fs::create_symlink("inner", folder.file("outer"));
  const std::vector<std::uint8_t> bytes = pattern(77);
  EXPECT_FALSE(replaceFile(folder.file("outer"), bytes));
  EXPECT_TRUE(fs::is_symlink(folder.file("outer")));
  EXPECT_TRUE(fs::is_symlink(folder.file("inner")));
  EXPECT_EQ(test::fileBytes(folder.file("family.gen")), bytes);
  EXPECT_EQ(folder.listing(), "family.gen inner outer");
}

TEST(FileBytes, TemporaryFilesLeftByKilledSavesNeitherBlockTheNextOneNorStay) {
  TempFolder folder;
  const std::string target = folder.file("family.gen");
  test::writeBytes(target, pattern(5));
  // As many as a counting scheme would ever try, plus names that are not ours to remove.
  for (int i = 0; i < 100; ++i)
    test::writeBytes(folder.file(".family.gen." + std::to_string(i) + ".tmp"), {1});
  // These four miss the form of dot, target name, dot, number, .tmp: one has letters for the
  // number, one has no number, one belongs to another target, one lacks the leading dot.
  test::writeBytes(folder.file(".family.gen.notes.tmp"), {1});
  test::writeBytes(folder.file(".family.gen.tmp"), {1});
  test::writeBytes(folder.file(".other.gen.3.tmp"), {1});
  test::writeBytes(folder.file("family.gen.4.tmp"), {1});

  const std::vector<std::uint8_t> bytes = pattern(300);
  EXPECT_FALSE(replaceFile(target, bytes));
  EXPECT_EQ(test::fileBytes(target), bytes);
  EXPECT_EQ(folder.listing(),
            ".family.gen.notes.tmp .family.gen.tmp .other.gen.3.tmp family.gen family.gen.4.tmp");
}

// Runs replaceFile in a child process whose files may grow to limit bytes, as a program
// that ignores SIGXFSZ does. The child's exit status: 0 when the write failed as a write
// with the system's reason EFBIG, 1 when it did not fail, 2 when it failed otherwise.
int replaceUnderSizeLimit(const std::string& target, std::size_t size, rlim_t limit) {
  // A lowered hard limit cannot be raised again without privilege, so it is set in a child and the
  // test process keeps its own.
  const pid_t child = fork();
  if (child == 0) {
    // SIGXFSZ by default ends the process; ignored, it lets the write fail with EFBIG, which
    // replaceFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    const auto error = replaceFile(target, pattern(size));
    // _exit skips the exit handlers and stdio flushing that the child copied from the test
    // process, so buffered output is not written twice.
    _exit(!error                                                                   ? 1
          : (*error == FileWriteError::cannotWrite && error->systemError == EFBIG) ? 0
                                                                                   : 2);
  }
  int status = 0;
  // -1 covers a failed fork, a failed wait and a child ended by a signal; no test expects it, so
  // each of them fails the test.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(FileBytes, AWriteStoppedByAFileSizeLimitFailsAndLeavesTheOldFileAlone) {
  TempFolder folder;
  const std::string target = folder.file("family.gen");
  const std::vector<std::uint8_t> old = pattern(100);
  test::writeBytes(target, old);
  // 200000 bytes pass the limit of 65536 part of the way through, so the old file survives only if
  // the new bytes go elsewhere first.
  EXPECT_EQ(replaceUnderSizeLimit(target, 200000, 65536), 0);
  EXPECT_EQ(test::fileBytes(target), old);
  EXPECT_EQ(folder.listing(), "family.gen");
  EXPECT_EQ(replaceUnderSizeLimit(target, 1000, 65536), 1);  // a small file still fits
  EXPECT_EQ(test::fileBytes(target), pattern(1000));
}

TEST(FileBytes, TheReasonNamesWhatFailedAndWhyTheSystemSaysSo) {
  EXPECT_EQ(describe(FileWriteError{FileWriteError::cannotWrite, ENOSPC}),
            "writing failed (No space left on device)");
  EXPECT_EQ(describe(FileWriteError{FileWriteError::readOnly}), "the file is read-only");
}

struct SameFileCase {
  const char* name;
  const char* other;  // a second name beside "a.ged" (which exists) in the folder
  bool same;
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

class FileBytesSameFile : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(FileBytesSameFile, SeesThroughSpellingsAndLinks) {
  TempFolder folder;
  test::writeBytes(folder.file("a.ged"), {1});
  // The same single byte as in a.ged, so a comparison by content would wrongly call them one file.
  test::writeBytes(folder.file("b.ged"), {1});
  fs::create_directory(folder.file("sub"));
  fs::create_symlink("a.ged", folder.file("link.ged"));
  // A hard link is a second name for the same inode; no resolving of paths shows that, only the
  // device and inode numbers do.
  fs::create_hard_link(folder.file("a.ged"), folder.file("hard.ged"));
  EXPECT_EQ(isSameFile(folder.file("a.ged"), folder.file(GetParam().other)), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Names, FileBytesSameFile,
                         ::testing::Values(SameFileCase{"Itself", "a.ged", true},
                                           SameFileCase{"AnotherSpelling", "sub/.././a.ged", true},
                                           SameFileCase{"SymbolicLink", "link.ged", true},
                                           SameFileCase{"HardLink", "hard.ged", true},
                                           SameFileCase{"AnotherFileWithTheSameBytes", "b.ged",
                                                        false},
                                           SameFileCase{"AFileNotYetThere", "new.gen", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
