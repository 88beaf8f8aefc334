/*
 * Checks the stored form of a reference object, from single bytes up to files on disk. Two sample
 * objects, an embedded picture and a linked letter, are encoded, then cut, damaged or extended,
 * and decoded again. Decoding gives either the object or an error, whose message is 73 when the
 * data cannot be read or ends too early and 74 when its format is wrong.
 */
#include "core/refmaterial/ObjectFile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "../database/TempFolder.h"

namespace kinvela {
namespace {

// The content holds a zero and bytes above 127, so code that treated it as text would lose or
// change some of it. The damage table depends on the lengths of these strings: a longer file name
// would move the later offsets.
RefObject smallPicture() {
  return {RefObject::Kind::embedded,
          RefObject::Presentation::picture,
          {3, 2},
          "dot.png",
          "image/png",
          {0x89, 'P', 'N', 'G', 0, 0xFF}};
}

RefObject linkedLetter() {
  return {RefObject::Kind::link,
          RefObject::Presentation::icon,
          {160, 90},
          "/home/anna/Letters/to grandmother.odt",
          "application/vnd.oasis.opendocument.text",
          {}};
}

// Gives nothing when the bytes decode to an object. The error is copied out because the decoded
// result ends with this function.
std::optional<ObjectFileError> errorOf(const std::vector<std::uint8_t>& bytes) {
  const auto read = decodeObjectFile(bytes);
  if (const auto* error = std::get_if<ObjectFileError>(&read)) return *error;
  return std::nullopt;
}

TEST(ObjectFile, EmbeddedAndLinkedObjectsReadBackAsWritten) {
  for (const RefObject& object : {smallPicture(), linkedLetter()}) {
    const auto bytes = encodeObjectFile(object);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "TPOF");
    const auto read = decodeObjectFile(bytes);
    ASSERT_TRUE(std::holds_alternative<RefObject>(read)) << object.fileName;
    EXPECT_EQ(std::get<RefObject>(read), object);
  }
}

TEST(ObjectFile, TheStoredFormIsLittleEndianFieldByField) {
  const auto bytes = encodeObjectFile(smallPicture());
  // The 41 bytes are 11 for the header, 2 + 7 for the file name, 2 + 9 for the MIME type and 4 + 6
  // for the content. Text lengths take two bytes and the content's length four, low byte first,
  // and no zero ends the texts.
  const std::vector<std::uint8_t> expected = {
      'T', 'P', 'O', 'F', 1,    1,   1,   3,   0,   2,   0,    // version, kind, presentation, size
      7,   0,   'd', 'o', 't',  '.', 'p', 'n', 'g',            // file name
      9,   0,   'i', 'm', 'a',  'g', 'e', '/', 'p', 'n', 'g',  // MIME type
      6,   0,   0,   0,   0x89, 'P', 'N', 'G', 0,   0xFF};     // content
  EXPECT_EQ(bytes, expected);
}

// Every shorter piece of a good file is refused, never read as an object.
TEST(ObjectFile, EveryTruncationIsRefused) {
  // The link has no content, so its file ends with the four bytes of a zero length. Cutting even
  // those must be refused, not taken as empty content.
  for (const RefObject& object : {smallPicture(), linkedLetter()}) {
    const auto bytes = encodeObjectFile(object);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      const auto error = errorOf({bytes.begin(), bytes.begin() + static_cast<long>(length)});
      ASSERT_TRUE(error) << object.fileName << " cut to " << length;
      // Without the whole signature it is no object file; after it, the object ends early.
      EXPECT_EQ(error->message(), length < 4 ? 74 : 73) << object.fileName << " cut to " << length;
    }
  }
}

struct Damage {
  const char* name;
  std::size_t offset;  // of the byte replaced in the small picture's file
  std::uint8_t value;
  int message;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedObjectFile : public ::testing::TestWithParam<Damage> {};

// Starts from a good file and replaces one byte, so the message can come from that field alone.
TEST_P(DamagedObjectFile, GivesItsMessage) {
  auto bytes = encodeObjectFile(smallPicture());
  bytes[GetParam().offset] = GetParam().value;
  const auto error = errorOf(bytes);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message(), GetParam().message);
}

// Offsets follow the small picture's layout. Byte 10 is the height's high byte, so 0x80 makes it
// negative. Byte 21 makes the MIME type 256 + 9 = 265 long, refused as too long before the missing
// bytes matter. A file name of 30 would end at 13 + 30 = 43, past the file's 41 bytes. Byte 34 is
// the top byte of the content's length, while a length of 5 at byte 31 leaves one byte over.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedObjectFile,
    ::testing::Values(Damage{"Signature", 3, 'X', 74}, Damage{"Version", 4, 2, 74},
                      Damage{"Kind", 5, 3, 74}, Damage{"Presentation", 6, 0, 74},
                      Damage{"ZeroWidth", 7, 0, 74}, Damage{"NegativeHeight", 10, 0x80, 74},
                      Damage{"EmptyFileName", 11, 0, 74}, Damage{"LongerFileName", 11, 30, 73},
                      Damage{"MimeTypeTooLong", 21, 1, 74},
                      Damage{"ContentLongerThanTheFile", 34, 1, 73},
                      Damage{"ContentShorterThanTheFile", 31, 5, 74}),
    [](const auto& info) { return std::string(info.param.name); });

// Encoding does not refuse a link that has content; it is the decoder that rejects it. A single
// byte after the object is enough for the same message.
TEST(ObjectFile, ALinkWithContentAndBytesAfterTheObjectAreTheWrongFormat) {
  RefObject link = linkedLetter();
  link.content = {1, 2};
  EXPECT_EQ(errorOf(encodeObjectFile(link))->message(), 74);
  auto bytes = encodeObjectFile(smallPicture());
  bytes.push_back(0);
  EXPECT_EQ(errorOf(bytes)->message(), 74);
}

TEST(ObjectFile, AMissingFileCannotBeReadAndAWrittenOneReadsBack) {
  test::TempFolder folder;
  const auto read = readObjectFile(folder.path() / "KNP00001.001");
  ASSERT_TRUE(std::holds_alternative<ObjectFileError>(read));
  EXPECT_EQ(std::get<ObjectFileError>(read).message(), 73);

  // Writing returns an error if there is one, so an empty result means success.
  EXPECT_FALSE(writeObjectFile(folder.path() / "KNP00001.001", smallPicture()));
  EXPECT_EQ(std::get<RefObject>(readObjectFile(folder.path() / "KNP00001.001")), smallPicture());
  // The listing shows that writing leaves no other file in the folder.
  EXPECT_EQ(folder.listing(), "KNP00001.001");
}

}  // namespace
}  // namespace kinvela
