#include "core/database/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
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
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

struct FirstBytesCase {
  std::size_t maxBytes;
  std::size_t expected;
};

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
  test::writeBytes(name, pattern(1000));
  const std::vector<std::uint8_t> bytes = pattern(GetParam());
  EXPECT_FALSE(replaceFile(name, bytes));
  EXPECT_EQ(test::fileBytes(name), bytes);
  EXPECT_EQ(folder.listing(), "family.gen");
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileBytesReplace, ::testing::Values(0, 1, 300000));

}  // namespace
}  // namespace kinvela
