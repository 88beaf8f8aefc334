#include "core/database/Bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kinvela {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteWriter, PutsLittleEndianNumbersAndZeroFilledFixedTexts) {
  ByteWriter out;
  out.putUint8(0xAB);
  out.putInt16(-2);
  out.putUint16(0x1234);
  out.putInt32(0x01020304);
  out.putFixedText("Hans", 6);    // shorter: zero-filled
  out.putFixedText("Jensen", 4);  // longer: cut to width - 1, then its zero
  out.putBytes(std::string("a\0b", 3));
  out.putZeros(2);
  const Bytes numbers = {0xAB, 0xFE, 0xFF, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01};
  const Bytes texts = {'H', 'a', 'n', 's', 0, 0, 'J', 'e', 'n', 0};
  const Bytes raw = {'a', 0, 'b', 0, 0};
  Bytes expected = numbers;
  expected.insert(expected.end(), texts.begin(), texts.end());
  expected.insert(expected.end(), raw.begin(), raw.end());
  EXPECT_EQ(out.bytes(), expected);
}

TEST(ByteWriter, ACursorFillsTheSpaceItWasGivenPartByPart) {
  ByteWriter out;
  out.putUint8(9);
  ByteCursor record = out.putSpace(9);
  ByteCursor word = record.part(2);
  word.putInt16(0x0102);
  EXPECT_EQ(word.remaining(), 0u);
  record.putFixedText("date", 3);
  record.putZeros(1);  // stays as putSpace left it: zero
  record.putBytes("xyz");
  EXPECT_EQ(record.remaining(), 0u);
  EXPECT_EQ(out.bytes(), (Bytes{9, 0x02, 0x01, 'd', 'a', 0, 0, 'x', 'y', 'z'}));
}

TEST(ByteWriterDeathTest, ACursorNeverWritesPastItsSpace) {
  ByteWriter out;
  out.putSpace(8);
  const auto overrun = [&] {
    ByteCursor cursor = out.putSpace(3);
    cursor.putUint16(1);
    cursor.putUint16(2);
  };
  EXPECT_DEATH(overrun(), "");
  const auto partTooLarge = [&] {
    ByteCursor cursor = out.putSpace(3);
    cursor.part(4);
  };
  EXPECT_DEATH(partTooLarge(), "");
}

TEST(ByteReader, TheFirstFailureStaysAndNothingIsReadAfterIt) {
  const Bytes bytes = {1, 2, 3, 4, 5};
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  EXPECT_EQ(in.getUint16(), 0x0201);
  EXPECT_EQ(in.getInt32(), 0);  // 3 bytes left
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.failOffset(), 2u);
  EXPECT_EQ(in.offset(), 2u);
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_EQ(in.getUint8(), 0);
  EXPECT_EQ(in.viewBytes(0), "");
  EXPECT_EQ(in.getFixedText(1), "");
  in.fail();
  EXPECT_EQ(in.failOffset(), 2u);
  EXPECT_EQ(in.offset(), 2u);
}

// A 10-byte part: a byte, a word, 3 raw bytes, a 32-bit number.
struct Part {
  std::uint8_t byte = 0;
  std::int16_t word = 0;
  std::string raw;
  std::int32_t number = 0;
};

Part readPart(ByteReader& in) {
  return in.readFixed(10, [](ByteReader& part) {
    Part read;
    read.byte = part.getUint8();
    read.word = part.getInt16();
    read.raw = part.getBytes(3);
    read.number = part.getInt32();
    return read;
  });
}

TEST(ByteReader, ReadFixedReadsThePartAndGoesOnBehindIt) {
  const Bytes bytes = {7, 0xFF, 0x00, 0x12, 0x34, 'a', 'b', 'c', 4, 3, 2, 1, 0x55};
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  in.skip(1);
  const Part part = readPart(in);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(part.byte, 0xFF);
  EXPECT_EQ(part.word, 0x1200);
  EXPECT_EQ(part.raw, "4ab");  // 0x34 is '4'
  EXPECT_EQ(part.number, 0x02030463);
  EXPECT_EQ(in.offset(), 11u);
  EXPECT_EQ(in.getUint16(), 0x5501);
}

TEST(ByteReader, ReadFixedOfACutPartFailsAtTheFieldThatDoesNotFit) {
  // Field starts within the part, and where each ends.
  const std::size_t starts[] = {0, 1, 3, 6};
  const std::size_t ends[] = {1, 3, 6, 10};
  const std::size_t prefix = 2;
  for (std::size_t cut = 0; cut < 10; ++cut) {
    SCOPED_TRACE(cut);
    const Bytes bytes(prefix + cut, 0x11);
    ByteReader in{std::span<const std::uint8_t>(bytes)};
    in.skip(prefix);
    readPart(in);
    std::size_t field = 0;
    while (ends[field] <= cut) ++field;
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.failOffset(), prefix + starts[field]);
    EXPECT_EQ(in.offset(), prefix + starts[field]);
    EXPECT_EQ(in.remaining(), 0u);
  }
}

TEST(ByteReader, ReadFixedOnAFailedReaderKeepsItsFirstFailure) {
  const Bytes bytes(20, 0);
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  in.skip(3);
  in.fail();
  readPart(in);
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.failOffset(), 3u);
  EXPECT_EQ(in.offset(), 3u);
}

// Every length up to past the short texts, with the first zero at every place, a second
// zero behind it, and bytes that look like zeros to a careless word test (0x80, 0x01).
TEST(BeforeZero, EndsAtTheFirstZeroWhereverItLies) {
  for (std::size_t length = 0; length <= 150; ++length) {
    for (std::size_t zero = 0; zero <= length; ++zero) {
      std::string bytes(length, 'a');
      for (std::size_t i = 0; i < length; ++i) bytes[i] = "a\x80\x01\xff"[i % 4];
      if (zero < length) bytes[zero] = '\0';
      if (zero + 1 < length) bytes[zero + 1] = '\0';
      const std::string_view in = bytes;
      const std::string_view out = beforeZero(in);
      ASSERT_EQ(out.data(), in.data());
      ASSERT_EQ(out.size(), zero) << "length " << length;
    }
  }
}

}  // namespace
}  // namespace kinvela
