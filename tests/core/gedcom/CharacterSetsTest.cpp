/*
 * Checks how GEDCOM text in a given character set becomes Windows-1252, how a header's name
 * selects the set, and that the code page 850 table is one to one. The conversion cases share one
 * parameterised test, which compares both the bytes and the number of characters lost. ANSEL puts
 * a combining mark before its letter and Unicode puts it after, so both orders are covered, each
 * also with a mark that has no letter.
 */
#include "core/gedcom/CharacterSets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace kinvela {
namespace {

struct ConversionCase {
  const char* name;
  GedcomCharset charset;
  std::string input;
  std::string expected;  // Windows-1252
  int unrepresentable;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class CharacterSetConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(CharacterSetConversion, GivesWindows1252AndCountsWhatItCannotHold) {
  const ConversionCase& c = GetParam();
  int lost = 0;
  EXPECT_EQ(toWindows1252(c.charset, c.input, &lost), c.expected);
  // A "?" counts once, however many bytes it replaces: "e" with two combining marks is five bytes
  // of UTF-8 and gives one "?" and a count of 1.
  EXPECT_EQ(lost, c.unrepresentable);
}

// Some literals are split because a hex escape takes in every hex digit that follows: "\xB3"
// joined to "b" would be read as one escape. A combined letter survives only if Windows-1252 has
// it: S with caron becomes 0x8A, r with caron becomes "?". U+0081 passes as byte 0x81, which
// Windows-1252 leaves unassigned, but U+009F is lost because byte 0x9F is a letter there.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterSetConversion,
    testing::Values(
        ConversionCase{"AnsiUnchanged", GedcomCharset::ansi, "S\xF8ren \x9B\x86",
                       "S\xF8ren \x9B\x86", 0},
        ConversionCase{"Cp850Letters", GedcomCharset::ibmpc, "S\x9Bren \x86r\x94",
                       "S\xF8ren \xE5r\xF6", 0},
        ConversionCase{"Cp850BoxDrawing", GedcomCharset::ibmpc,
                       "a\xC4\xB3"
                       "b",
                       "a??b", 2},
        ConversionCase{"Utf8Precomposed", GedcomCharset::utf8, "Søren Anaïs Ærø",
                       "S\xF8ren Ana\xEFs \xC6r\xF8", 0},
        ConversionCase{"Utf8Caron", GedcomCharset::utf8, "Dvořák", "Dvo?\xE1k", 1},
        ConversionCase{"Utf8EndsOfLatin1", GedcomCharset::utf8, "\xC2\xA0x\xC3\xBF", "\xA0x\xFF",
                       0},
        ConversionCase{"Utf8C1Controls", GedcomCharset::utf8, "\xC2\x81\xC2\x9F\xC3\xB8",
                       "\x81?\xF8", 1},
        ConversionCase{"Utf8CutSequence", GedcomCharset::utf8, "\xC3\xB8\xC3", "\xF8?", 1},
        ConversionCase{"Utf8NoContinuation", GedcomCharset::utf8, "\xC3(\xC3\xB8", "?(\xF8", 1},
        ConversionCase{"Utf8Decomposed", GedcomCharset::utf8, "Ana\x69\xCC\x88s Jose\xCC\x81",
                       "Ana\xEFs Jos\xE9", 0},
        ConversionCase{"Utf8DecomposedCaronS", GedcomCharset::utf8,
                       "S\xCC\x8C"
                       "koda",
                       "\x8Akoda", 0},
        ConversionCase{"Utf8DecomposedWithoutForm", GedcomCharset::utf8, "Dvor\xCC\x8C\xC3\xA1k",
                       "Dvo?\xE1k", 1},
        ConversionCase{"Utf8TwoMarksOneLetter", GedcomCharset::utf8, "e\xCC\x81\xCC\xA3x", "?x", 1},
        ConversionCase{"Utf8MarkWithoutLetter", GedcomCharset::utf8,
                       "\xCC\x81"
                       "a",
                       "?a", 1},
        ConversionCase{"AnselSpecialLetters", GedcomCharset::ansel,
                       "S\xB2ren \xA5r\xB2 \xA2"
                       "ster \xC7",
                       "S\xF8ren \xC6r\xF8 \xD8ster \xDF", 0},
        ConversionCase{"AnselDiaeresisBeforeLetter", GedcomCharset::ansel, "Ana\xE8is Nin",
                       "Ana\xEFs Nin", 0},
        ConversionCase{"AnselCaronR", GedcomCharset::ansel,
                       "Dvo\xE9r\xE2"
                       "ak",
                       "Dvo?\xE1k", 1},
        ConversionCase{"AnselCaronS", GedcomCharset::ansel, "\xE9S\xE9z", "\x8A\x9E", 0},
        ConversionCase{"AnselPolishL", GedcomCharset::ansel,
                       "\xA1\xF1"
                       "e",
                       "??", 2},
        ConversionCase{"AnselMarkAtEnd", GedcomCharset::ansel, "ab\xE2", "ab?", 1},
        ConversionCase{"AnselUndefinedByte", GedcomCharset::ansel,
                       "a\x90"
                       "b",
                       "a?b", 1}),
    [](const testing::TestParamInfo<ConversionCase>& info) {
      // GoogleTest puts this into the test's name, so it must be unique and free of spaces and
      // punctuation.
      return std::string(info.param.name);
    });

TEST(CharacterSets, HeaderNamesChooseTheSet) {
  EXPECT_EQ(charsetNamed("IBMPC"), GedcomCharset::ibmpc);
  EXPECT_EQ(charsetNamed("ibmpc"), GedcomCharset::ibmpc);
  EXPECT_EQ(charsetNamed("UTF-8"), GedcomCharset::utf8);
  EXPECT_EQ(charsetNamed("utf8"), GedcomCharset::utf8);
  EXPECT_EQ(charsetNamed("UNICODE"), GedcomCharset::utf8);
  EXPECT_EQ(charsetNamed("ANSEL"), GedcomCharset::ansel);
  EXPECT_EQ(charsetNamed("ANSI"), GedcomCharset::ansi);
  EXPECT_EQ(charsetNamed("ASCII"), GedcomCharset::ansi);
  // Case is ignored but the name is compared whole. The trailing space makes it unknown, and this
  // unknown name falls back to ansi.
  EXPECT_EQ(charsetNamed("IBMPC "), GedcomCharset::ansi);
}

TEST(CharacterSets, Cp850GivesEveryHighByteItsOwnCharacter) {
  std::set<char32_t> seen;
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
  // never end.
  for (int b = 0x80; b < 0x100; ++b) {
    const char32_t cp = cp850ToUnicode(static_cast<unsigned char>(b));
    // No high byte may turn into an ASCII character or a control character.
    EXPECT_GE(cp, 0xA0u) << b;
    // insert reports false for a character already seen, so the 128 bytes must give 128 different
    // characters.
    EXPECT_TRUE(seen.insert(cp).second) << b;
  }
}

}  // namespace
}  // namespace kinvela
