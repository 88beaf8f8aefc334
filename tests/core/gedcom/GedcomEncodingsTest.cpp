// Files in UTF-8 that do not say so, and files in UTF-16, arrive with their letters.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GedcomTestSupport.h"
#include "core/gedcom/CharacterSets.h"

namespace kinvela {
namespace {

using test::importText;
using test::joinLines;

// "Céline Ærø" in UTF-8, and in Windows-1252 as the database holds it.
const std::string kNameUtf8 = "C\xC3\xA9line \xC3\x86r\xC3\xB8";
const std::string kNameAnsi = "C\xE9line \xC6r\xF8";

std::string fileNaming(const std::string& name, const std::string& charLine) {
  std::string text = "0 HEAD\r\n1 SOUR OTHER\r\n";
  if (!charLine.empty()) text += charLine + "\r\n";
  return text + joinLines({"0 @I1@ INDI", "1 NAME " + name, "0 TRLR"});
}

struct CharsetCase {
  const char* name;
  std::string file;
  std::string expectedName;
  GedcomCharset charset;
};

void PrintTo(const CharsetCase& c, std::ostream* os) { *os << c.name; }

class UnnamedCharset : public testing::TestWithParam<CharsetCase> {};

TEST_P(UnnamedCharset, IsUtf8WhenTheBytesReadSo) {
  Database db;
  const ImportOutcome outcome = importText(GetParam().file, db);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(db.persons.personByNumber(1)->name(), GetParam().expectedName);
  EXPECT_EQ(outcome.result.charset, GetParam().charset);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnnamedCharset,
    testing::Values(
        CharsetCase{"Utf8WithoutMarkOrCharLine", fileNaming(kNameUtf8, ""), kNameAnsi,
                    GedcomCharset::utf8},
        CharsetCase{"AnsiWithoutCharLine", fileNaming(kNameAnsi, ""), kNameAnsi,
                    GedcomCharset::ansi},
        // Windows-1252 that looks like a UTF-8 lead byte, but without its follower.
        CharsetCase{"AnsiWithAnAccentBeforeASpace", fileNaming("Andr\xC3 Holm", ""),
                    "Andr\xC3 Holm", GedcomCharset::ansi},
        CharsetCase{"AsciiOnly", fileNaming("Hans Holm", ""), "Hans Holm", GedcomCharset::ansi},
        // What the header says is taken as it stands.
        CharsetCase{"Utf8NamedAnsi", fileNaming(kNameUtf8, "1 CHAR ANSI"), kNameUtf8,
                    GedcomCharset::ansi}),
    [](const auto& info) { return std::string(info.param.name); });

// text in UTF-16 of the given byte order, with or without its byte-order mark.
std::string utf16(const std::u16string& text, bool bigEndian, bool mark) {
  std::u16string units = mark ? u"\uFEFF" + text : text;
  std::string bytes;
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

const std::u16string kUtf16File =
    u"0 HEAD\r\n1 SOUR OTHER\r\n1 CHAR UNICODE\r\n0 @I1@ INDI\r\n1 NAME C\u00E9line \u00C6r\u00F8\r\n"
    u"1 NOTE Clef \U0001D11E\r\n1 OCCU \u017Bak\r\n0 TRLR\r\n";

struct Utf16Case {
  const char* name;
  bool bigEndian;
  bool mark;
};

void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.name; }

class Utf16File : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16File, IsReadAsUtf8) {
  Database db;
  const ImportOutcome outcome =
      importText(utf16(kUtf16File, GetParam().bigEndian, GetParam().mark), db);
  ASSERT_FALSE(outcome.failure.has_value());
  const Person& person = *db.persons.personByNumber(1);
  EXPECT_EQ(person.name(), kNameAnsi);
  // A character beyond the 16-bit range (a surrogate pair) and one Windows-1252 does not
  // hold are each one "?".
  EXPECT_EQ(person.textSlot(Person::kNotesSlot), "Clef ?");
  EXPECT_EQ(person.textSlot(Person::kOccupationSlot), "?ak");
  EXPECT_EQ(outcome.result.unrepresentable, 2);
  EXPECT_EQ(outcome.result.linesNotHandled, 0);
  EXPECT_FALSE(outcome.result.mayBeIncomplete);
}

TEST_P(Utf16File, ThatIsNoGedcomIsRefused) {
  Database db;
  db.persons.addPerson();
  const ImportOutcome outcome =
      importText(utf16(u"Dear reader,\r\nthis is a letter.\r\n", GetParam().bigEndian,
                       GetParam().mark),
                 db);
  ASSERT_TRUE(outcome.failure.has_value());
  EXPECT_EQ(outcome.failure->kind, ImportFailure::Kind::notGedcom);
  EXPECT_EQ(db.persons.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf16File,
                         testing::Values(Utf16Case{"LittleEndianWithMark", false, true},
                                         Utf16Case{"LittleEndianWithoutMark", false, false},
                                         Utf16Case{"BigEndianWithMark", true, true},
                                         Utf16Case{"BigEndianWithoutMark", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16ToUtf8, ReplacesAHalfSurrogateAndDropsAnOddByte) {
  // A high surrogate followed by a plain letter, a lone low surrogate, then "A" and an
  // odd last byte.
  const std::string bytes = std::string("\x3D\xD8" "b\0" "\x1E\xDD" "A\0" "x", 9);
  EXPECT_EQ(utf16ToUtf8(bytes, false), "\xEF\xBF\xBD" "b" "\xEF\xBF\xBD" "A");
}

}  // namespace
}  // namespace kinvela
