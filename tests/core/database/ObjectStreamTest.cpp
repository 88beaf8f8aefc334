/*
 * Checks how the header of a stored list and the type word before each entry are written and read.
 * Both readers return nothing on success and otherwise a StreamError with the kind of fault and a
 * byte offset. A header with an impossible type or count is refused, while an odd capacity or
 * growth step is corrected. The tables build their input with header, which goes through the
 * writer under test, or spell out the bytes.
 */
#include "core/database/ObjectStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kinvela {
namespace {

// The zero bytes after the header stand in for entries. The reader weighs the count against the
// bytes that remain, and an entry takes at least the 2 bytes of its type.
std::vector<std::uint8_t> header(std::int16_t type, std::int16_t count, std::int16_t limit,
                                 std::int16_t delta, std::size_t entryBytes) {
  ByteWriter out;
  writeCollectionHeader(out, type, {count, limit, delta});
  out.putZeros(entryBytes);
  return out.take();
}

TEST(ObjectStream, CollectionHeaderIsTypeCountLimitDeltaLittleEndian) {
  const auto bytes = header(streamType::personList, 3, 260, 5, 0);
  // The type 1004 is 0x03EC and the limit 260 is 0x0104; a limit above 255 shows the byte order in
  // a second word.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xEC, 0x03, 0x03, 0x00, 0x04, 0x01, 0x05, 0x00}));
}

TEST(ObjectStream, CollectionHeaderReadsBackWhenTheEntriesCanFit) {
  // Two entries need at least 4 bytes, exactly what is supplied, so this is the tightest count
  // that passes.
  const auto bytes = header(streamType::familyList, 2, 10, 5, 4);
  ByteReader in(bytes);
  CollectionHeader read;
  EXPECT_FALSE(readCollectionHeader(in, streamType::familyList, read).has_value());
  EXPECT_EQ(read.count, 2);
  EXPECT_EQ(read.limit, 10);
  EXPECT_EQ(read.delta, 5);
  // The reader stops right behind the header and leaves the entries to its caller.
  EXPECT_EQ(in.offset(), 8u);
}

struct HeaderCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  StreamError expected;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class ObjectStreamBadHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ObjectStreamBadHeader, IsRefusedWithItsKindAndPlace) {
  ByteReader in(GetParam().bytes);
  CollectionHeader read;
  const auto error = readCollectionHeader(in, streamType::personList, read);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, GetParam().expected);
}

using Kind = StreamError::Kind;
// The cut header has whole type and count words, and its fifth byte is half a limit, hence offset
// 4. A bad count is reported at 0, where the header begins, not at the count itself. The row with
// 16381 supplies all 32762 bytes, so only the upper bound of 16380 can refuse it; the row with
// 16000 is within that bound but has 100 bytes where at least 32000 are needed.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectStreamBadHeader,
    ::testing::Values(HeaderCase{"Empty", {}, {Kind::wrongType, 0}},
                      HeaderCase{"OneByte", {0xEC}, {Kind::wrongType, 0}},
                      HeaderCase{"FamilyListWherePersonsBelong",
                                 header(streamType::familyList, 0, 10, 5, 0),
                                 {Kind::wrongType, 0}},
                      HeaderCase{
                          "HeaderCutShort", {0xEC, 0x03, 0x00, 0x00, 0x0A}, {Kind::damaged, 4}},
                      HeaderCase{"NegativeCount",
                                 header(streamType::personList, -1, 10, 5, 0),
                                 {Kind::badCollection, 0}},
                      HeaderCase{"CountBeyondWhatACollectionHolds",
                                 header(streamType::personList, 16381, 16381, 5, 2 * 16381),
                                 {Kind::badCollection, 0}},
                      HeaderCase{"ForgedCountBeyondTheBytes",
                                 header(streamType::personList, 16000, 16380, 5, 100),
                                 {Kind::badCollection, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
  const char* name;
  CollectionHeader stored;
  CollectionHeader read;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ObjectStreamCollectionShape : public ::testing::TestWithParam<ShapeCase> {};

// A shape no collection can take is made one it can: the capacity never below the count
// nor above 16380, a growth step of at least one.
TEST_P(ObjectStreamCollectionShape, IsCorrectedRatherThanRefused) {
  const CollectionHeader& stored = GetParam().stored;
  // Two bytes for each entry let the count pass, so the shape alone is under test.
  const auto bytes = header(streamType::personList, stored.count, stored.limit, stored.delta,
                            2 * static_cast<std::size_t>(stored.count));
  ByteReader in(bytes);
  CollectionHeader read;
  ASSERT_FALSE(readCollectionHeader(in, streamType::personList, read).has_value());
  EXPECT_EQ(read.count, GetParam().read.count);
  EXPECT_EQ(read.limit, GetParam().read.limit);
  EXPECT_EQ(read.delta, GetParam().read.delta);
}

// A limit of 3 with 4 entries becomes 4, and -8 with 2 entries becomes 2. A growth step of 0 or -3
// becomes 5, not the smallest step possible.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectStreamCollectionShape,
    ::testing::Values(ShapeCase{"AsWritten", {3, 20, 7}, {3, 20, 7}},
                      ShapeCase{"LimitBelowCount", {4, 3, 5}, {4, 4, 5}},
                      ShapeCase{"NegativeLimit", {2, -8, 5}, {2, 2, 5}},
                      ShapeCase{"LimitBeyond16380", {0, 16381, 5}, {0, 16380, 5}},
                      ShapeCase{"LargestLimit", {1, 32767, 5}, {1, 16380, 5}},
                      ShapeCase{"NoGrowth", {0, 10, 0}, {0, 10, 5}},
                      ShapeCase{"NegativeGrowth", {0, 10, -3}, {0, 10, 5}},
                      ShapeCase{"FullList", {16380, 16380, 5}, {16380, 16380, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectStream, EntryTypeZeroIsAnAbsentEntryAndAForeignTypeIsRefused) {
  // Three type words: 0 for an absent entry, 1000 for a person and 1001, which is foreign here.
  const std::vector<std::uint8_t> bytes = {0x00, 0x00, 0xE8, 0x03, 0xE9, 0x03};
  ByteReader in(bytes);
  // Starts as true so that the first call has to clear it.
  bool present = true;
  EXPECT_FALSE(readEntryType(in, streamType::person, present).has_value());
  EXPECT_FALSE(present);
  EXPECT_FALSE(readEntryType(in, streamType::person, present).has_value());
  EXPECT_TRUE(present);
  const auto error = readEntryType(in, streamType::person, present);
  ASSERT_TRUE(error.has_value());
  // The place is where the refused word starts, behind two words of 2 bytes.
  EXPECT_EQ(*error, (StreamError{Kind::wrongType, 4}));
  EXPECT_EQ(describe(*error), "unexpected object type at byte 4");
}

}  // namespace
}  // namespace kinvela
