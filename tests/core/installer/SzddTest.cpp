/*
 * Checks compressSzdd and expandSzdd against each other, against fixed bytes and against the
 * mscompress and msexpand programs. Sample tables feed the round trip and the peer comparison,
 * while damaged copies of kHelloFromMscompress pin the error code and the offset that expandSzdd
 * reports. A round trip alone would also pass if both directions shared a mistake, a gap that the
 * fixed bytes and the foreign programs close. The peer tests are skipped where those programs are
 * not installed.
 */
#include "core/installer/Szdd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "InstallerTestFiles.h"

namespace kinvela {
namespace {

using installtest::bytesOf;
using installtest::programLikeBytes;
using installtest::readBytes;
using installtest::TempFolder;
using installtest::writeBytes;

// "hello hello hello world\n" as the mscompress tool stores it: six literals, a 12-byte
// match reaching back to window position 4080 (0xFF0), then six literals.
const std::vector<std::uint8_t> kHelloFromMscompress = {
    'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', 0x00, 0x18, 0x00, 0x00, 0x00, 0xBF,
    'h', 'e', 'l', 'l', 'o',  ' ',  0xF0, 0xF9, 'w', 0x1F, 'o',  'r',  'l',  'd',  '\n'};

struct Sample {
  // Becomes the suffix of the test name, so it must be unique in its table and hold only letters,
  // digits or underscores; the peer tests also use it as a file name.
  const char* name;
  std::vector<std::uint8_t> bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Sample.
// Failure messages then show the name instead of a dump of the bytes.
void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.name; }

std::vector<Sample> samples() {
  std::vector<std::uint8_t> allValues;
  for (int round = 0; round < 3; ++round) {
    for (int b = 0; b < 256; ++b) allValues.push_back(static_cast<std::uint8_t>(b));
  }
  return {
      {"Empty", {}},
      {"OneByte", {0x41}},
      {"OnlySpaces", std::vector<std::uint8_t>(5000, ' ')},  // matches into the initial window
      {"LeadingSpacesThenText", bytesOf("     padded text, padded text, padded text")},
      {"LongRun", std::vector<std::uint8_t>(1000, 0)},
      {"AllByteValues", allValues},
      {"WindowSized", programLikeBytes(4096, 1)},
      {"ProgramLike", programLikeBytes(300000, 2)},
  };
}

class SzddRoundTrip : public ::testing::TestWithParam<Sample> {};

TEST_P(SzddRoundTrip, ExpandsToTheOriginalBytes) {
  const auto& original = GetParam().bytes;
  const auto stored = compressSzdd(original, 'p');
  const SzddExpansion expanded = expandSzdd(stored);
  ASSERT_TRUE(expanded.ok()) << static_cast<int>(expanded.error) << " at " << expanded.errorOffset;
  EXPECT_EQ(expanded.data, original);
  EXPECT_EQ(expanded.missingChar, 'p');
}

INSTANTIATE_TEST_SUITE_P(Samples, SzddRoundTrip, ::testing::ValuesIn(samples()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Szdd, StoresRepetitiveDataSmaller) {
  // A match takes two bytes and covers at most 18, so 5000 spaces need 278 matches: 556 bytes, 35
  // flag bytes and the 14-byte header make 605, just under the limit of 625.
  EXPECT_LT(compressSzdd(std::vector<std::uint8_t>(5000, ' ')).size(), 5000u / 8);
  const auto program = programLikeBytes(300000, 2);
  EXPECT_LT(compressSzdd(program).size(), program.size() * 3 / 4);
}

TEST(Szdd, ReadsTheBytesOfTheClassicTools) {
  const SzddExpansion expanded = expandSzdd(kHelloFromMscompress);
  ASSERT_TRUE(expanded.ok());
  EXPECT_EQ(expanded.data, bytesOf("hello hello hello world\n"));
}

TEST(Szdd, WritesTheClassicHeader) {
  // Byte 9 of the header carries the character passed here, and 0x18 is the unpacked length, 24,
  // lowest byte first.
  const auto stored = compressSzdd(bytesOf("hello hello hello world\n"), 'e');
  const std::vector<std::uint8_t> header(stored.begin(), stored.begin() + 14);
  EXPECT_EQ(header, (std::vector<std::uint8_t>{'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', 'e',
                                               0x18, 0x00, 0x00, 0x00}));
}

struct Damage {
  const char* name;
  std::vector<std::uint8_t> stored;
  SzddError error;
  std::size_t offset;
};

void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

// Takes the vector by value, so the shared fixture stays unchanged. The index is not checked: at
// must be below the size.
std::vector<std::uint8_t> with(std::vector<std::uint8_t> bytes, std::size_t at,
                               std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

std::vector<std::uint8_t> plus(std::vector<std::uint8_t> bytes, std::uint8_t extra) {
  bytes.push_back(extra);
  return bytes;
}

// The offsets follow from the fixture's layout: flags at 14, literals at 15 to 20, the match at 21
// and 22, 'w' at 23, flags at 24 and five literals up to 29. A stated length of 0x0C ends inside
// the match, as 6 + 12 is more than 12, so the match's first byte is named. With 0x17 the 23 bytes
// are complete before the literal at 29, which is then surplus. With 0x19 the input runs out
// first, at 30.
std::vector<Damage> damages() {
  const auto& h = kHelloFromMscompress;
  return {
      {"PlainText", bytesOf("hello hello hello world\n"), SzddError::badMagic, 0},
      {"WrongMagicByte", with(h, 5, 0xF1), SzddError::badMagic, 5},
      {"OtherMode", with(h, 8, 'B'), SzddError::badMode, 8},
      {"HeaderCut", cut(h, 10), SzddError::truncated, 10},
      {"MagicOnly", cut(h, 8), SzddError::truncated, 8},
      {"NoData", cut(h, 14), SzddError::truncated, 14},
      {"CutInsideMatch", cut(h, 22), SzddError::truncated, 21},
      {"CutBeforeLastLiteral", cut(h, 29), SzddError::truncated, 29},
      {"LengthTooLarge", with(h, 10, 0x19), SzddError::truncated, 30},
      {"LengthTooSmall", with(h, 10, 0x17), SzddError::lengthMismatch, 29},
      {"MatchCrossesLength", with(h, 10, 0x0C), SzddError::lengthMismatch, 21},
      {"DataAfterLength", plus(h, 'x'), SzddError::lengthMismatch, 30},
      {"HugeStatedLength", with(h, 13, 0xFF), SzddError::truncated, 30},
  };
}

class SzddDamaged : public ::testing::TestWithParam<Damage> {};

TEST_P(SzddDamaged, IsReportedWithItsPlace) {
  const SzddExpansion expanded = expandSzdd(GetParam().stored);
  EXPECT_EQ(expanded.error, GetParam().error);
  EXPECT_EQ(expanded.errorOffset, GetParam().offset);
  // A failure hands back no partial data, even where literals were decoded before the damage.
  EXPECT_TRUE(expanded.data.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SzddDamaged, ::testing::ValuesIn(damages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Szdd, EveryShortenedFileIsAnError) {
  const auto stored = compressSzdd(programLikeBytes(3000, 3));
  // Starting at 0 also covers cuts inside the magic and the header. A shortened file lacks bytes
  // and has none to spare, so lengthMismatch would be the wrong answer at every size.
  for (std::size_t size = 0; size < stored.size(); ++size) {
    const std::vector<std::uint8_t> part(stored.begin(), stored.begin() + static_cast<long>(size));
    const SzddExpansion expanded = expandSzdd(part);
    ASSERT_FALSE(expanded.ok()) << "size " << size;
    ASSERT_NE(expanded.error, SzddError::lengthMismatch) << "size " << size;
  }
}

// The Debian package mscompress holds independent implementations of both directions.
class SzddAgainstMscompress : public ::testing::TestWithParam<Sample> {
 protected:
  // Skipping in SetUp keeps the test body from running. Both programs must be found, although each
  // test runs just one of them.
  void SetUp() override {
    if (std::system(
            "command -v mscompress >/dev/null 2>&1 && command -v msexpand >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "mscompress is not installed (Debian package mscompress)";
    }
  }

  TempFolder folder_;
};

// mscompress mishandles inputs shorter than 16 bytes, so every sample here is longer.
std::vector<Sample> peerSamples() {
  return {
      {"Text", bytesOf("hello hello hello world, hello world and hello again\n")},
      {"Spaces", std::vector<std::uint8_t>(3000, ' ')},
      {"ProgramLike", programLikeBytes(200000, 4)},
  };
}

TEST_P(SzddAgainstMscompress, ItsFilesExpandHereToTheSameBytes) {
  const Sample& sample = GetParam();
  const auto file = folder_ / sample.name;
  writeBytes(file, sample.bytes);
  ASSERT_EQ(std::system(("mscompress '" + file.string() + "'").c_str()), 0);
  // mscompress puts its result beside the input, under the same name with an underscore added.
  const SzddExpansion expanded = expandSzdd(readBytes(file.string() + "_"));
  ASSERT_TRUE(expanded.ok()) << static_cast<int>(expanded.error) << " at " << expanded.errorOffset;
  EXPECT_EQ(expanded.data, sample.bytes);
}

TEST_P(SzddAgainstMscompress, OurFilesExpandThereToTheSameBytes) {
  const Sample& sample = GetParam();
  const auto stored = folder_ / (std::string(sample.name) + ".z");
  const auto expanded = folder_ / (std::string(sample.name) + ".out");
  writeBytes(stored, compressSzdd(sample.bytes));
  const std::string command = "msexpand < '" + stored.string() + "' > '" + expanded.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(readBytes(expanded), sample.bytes);
}

INSTANTIATE_TEST_SUITE_P(Samples, SzddAgainstMscompress, ::testing::ValuesIn(peerSamples()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
