#include "core/database/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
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

TEST(FileBytes, ReadsTheWholeFileOrItsFirstBytes) {
  TempFolder folder;
  const std::string name = folder.file("big.gen");
  const std::vector<std::uint8_t> bytes = pattern(200000);  // more than one read step
  test::writeBytes(name, bytes);
  struct Case {
    std::size_t maxBytes;
    std::size_t expected;
  };
  for (const Case& c : {Case{SIZE_MAX, 200000}, Case{200001, 200000}, Case{200000, 200000},
                        Case{70000, 70000}, Case{2, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.maxBytes);
    const auto read = readFileBytes(name, c.maxBytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + c.expected));
  }
}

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

TEST(FileBytes, ReplaceFileWritesExactlyTheBytes) {
  TempFolder folder;
  const std::string name = folder.file("family.gen");
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{300000}}) {
    SCOPED_TRACE(size);
    const std::vector<std::uint8_t> bytes = pattern(size);
    EXPECT_FALSE(replaceFile(name, bytes));
    EXPECT_EQ(test::fileBytes(name), bytes);
  }
  EXPECT_EQ(folder.listing(), "family.gen");
}

}  // namespace
}  // namespace kinvela
