/*
 * Writes values through ByteWriter and compares the raw bytes, reads a short buffer through
 * ByteReader past its end, and searches strings with beforeZero. The reader keeps its failure as
 * state, so a caller may run a whole series of reads and look at ok() once at the end.
 */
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
  // Two's complement, low byte first: -2 is 0xFFFE and is stored as FE FF.
  out.putInt16(-2);
  out.putUint16(0x1234);
  out.putFixedText("Hans", 6);    // shorter: zero-filled
  out.putFixedText("Jensen", 4);  // longer: cut to width - 1, then its zero
  // The length 3 is needed, since a string built from the bare literal would stop at the inner
  // zero.
  out.putBytes(std::string("a\0b", 3));
  out.putZeros(2);
  const Bytes numbers = {0xAB, 0xFE, 0xFF, 0x34, 0x12};
  const Bytes texts = {'H', 'a', 'n', 's', 0, 0, 'J', 'e', 'n', 0};
  const Bytes raw = {'a', 0, 'b', 0, 0};
  Bytes expected = numbers;
  expected.insert(expected.end(), texts.begin(), texts.end());
  expected.insert(expected.end(), raw.begin(), raw.end());
  EXPECT_EQ(out.bytes(), expected);
}

TEST(ByteReader, TheFirstFailureStaysAndNothingIsReadAfterIt) {
  const Bytes bytes = {1, 2, 3, 4, 5};
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  EXPECT_EQ(in.getUint16(), 0x0201);
  // The offset stays at 2, where the failed read began, and does not move to the end of the
  // buffer.
  EXPECT_EQ(in.viewBytes(4), "");  // 3 bytes left
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.failOffset(), 2u);
  EXPECT_EQ(in.offset(), 2u);
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_EQ(in.getUint8(), 0);
  EXPECT_EQ(in.viewBytes(0), "");
  EXPECT_EQ(in.viewFixedText(1), "");
  EXPECT_EQ(in.getInt16(), 0);
  in.fail();
  EXPECT_EQ(in.failOffset(), 2u);
  EXPECT_EQ(in.offset(), 2u);
}

// Every length up to 150, with the first zero at every place and a second zero behind it.
TEST(BeforeZero, EndsAtTheFirstZeroWhereverItLies) {
  for (std::size_t length = 0; length <= 150; ++length) {
    for (std::size_t zero = 0; zero <= length; ++zero) {
      std::string bytes(length, 'a');
      for (std::size_t i = 0; i < length; ++i) bytes[i] = "a\x80\x01\xff"[i % 4];
      // When zero equals length no zero is written, and the whole string is the expected result.
      if (zero < length) bytes[zero] = '\0';
      if (zero + 1 < length) bytes[zero + 1] = '\0';
      const std::string_view in = bytes;
      const std::string_view out = beforeZero(in);
      // The result must be a view into the same bytes, not a copy.
      ASSERT_EQ(out.data(), in.data());
      ASSERT_EQ(out.size(), zero) << "length " << length;
    }
  }
}

}  // namespace
}  // namespace kinvela
