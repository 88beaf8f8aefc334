/*
 * Checks how GEDCOM bytes become parsed lines. A byte string is written to a temporary file,
 * GedcomFileText::read takes it in, splitLines divides the text, and the lines are copied out and
 * compared with the expected ones. The format check, the line parser and the tag codes are called
 * on strings directly, without a file. The parser cases compare each result with a GedcomLine put
 * together by small builder helpers.
 */
#include "core/gedcom/GedcomLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kinvela {
namespace {

// unique_ptr does not call its deleter for a null pointer, so fclose is not reached when no file
// was opened.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

// tmpfile opens in binary mode, so CR and LF reach the file as given. The file is returned with
// its position after the last byte written, not rewound, so textOf depends on GedcomFileText::read
// going back to the start by itself.
File fileOf(const std::string& bytes) {
  File file(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  return file;
}

// Owns a copy of the text, so the lines stay valid after readLines has destroyed the
// GedcomFileText they came from.
struct ReadLine {
  std::string text;
  bool cut = false;

  bool operator==(const ReadLine&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails. The size and the
// first 20 bytes are printed, which keeps the long-line cases from filling the output with x's.
void PrintTo(const ReadLine& line, std::ostream* os) {
  *os << (line.cut ? "cut " : "") << line.text.size() << " bytes \"" << line.text.substr(0, 20)
      << "\"";
}

using Lines = std::vector<ReadLine>;

// A failed read is recorded as a test failure and the text of an empty file is returned in its
// place, so callers go on with a value and need no check of their own.
GedcomFileText textOf(const std::string& bytes) {
  File file = fileOf(bytes);
  std::optional<GedcomFileText> text = GedcomFileText::read(file.get());
  // ASSERT_TRUE cannot be used here: it leaves by a plain return, which does not compile in a
  // function that returns a value.
  EXPECT_TRUE(text.has_value());
  return text ? std::move(*text) : *GedcomFileText::read(fileOf("").get());
}

// Every line of the file of bytes, as the importer takes them.
Lines readLines(const std::string& bytes) {
  const GedcomFileText text = textOf(bytes);
  Lines lines;
  for (const FileLine& line : splitLines(text.lines())) {
    lines.push_back({std::string(line.text), line.cut});
  }
  return lines;
}

// Drops the cut flag, so tests that compare through this see the text alone.
std::vector<std::string> textsOf(const Lines& lines) {
  std::vector<std::string> texts;
  for (const ReadLine& line : lines) texts.push_back(line.text);
  return texts;
}

TEST(GedcomFileText, AcceptsEveryKindOfLineEnd) {
  const std::vector<std::string> expected = {"0 HEAD", "1 CHAR ANSI", "", "0 TRLR"};
  EXPECT_EQ(textsOf(readLines("0 HEAD\r\n1 CHAR ANSI\r\n\r\n0 TRLR\r\n")), expected);
  EXPECT_EQ(textsOf(readLines("0 HEAD\n1 CHAR ANSI\n\n0 TRLR\n")), expected);
  EXPECT_EQ(textsOf(readLines("0 HEAD\r1 CHAR ANSI\r\r0 TRLR\r")), expected);
  // The LF CR after ANSI counts as two ends: LF closes that line and CR closes an empty one, which
  // gives the empty third entry. CR followed by LF is a single end.
  EXPECT_EQ(textsOf(readLines("0 HEAD\r\n1 CHAR ANSI\n\r0 TRLR")),
            expected);  // mixed, no end at the end
  // An empty file has no lines, while a lone line end makes one empty line. An end at the end of
  // the file does not start a further line.
  EXPECT_EQ(textsOf(readLines("")), std::vector<std::string>{});
  EXPECT_EQ(textsOf(readLines("\n")), std::vector<std::string>{""});
}

// A line longer than any text is cut, and the line after it comes whole, in each kind of
// line end, with and without an end at the end of the file.
struct LongLineCase {
  // Becomes part of the test name, so it must be unique within the suite and free of spaces and
  // punctuation.
  const char* name;
  std::string lineEnd;
};

void PrintTo(const LongLineCase& c, std::ostream* os) { *os << c.name; }

class LongLines : public testing::TestWithParam<LongLineCase> {};

TEST_P(LongLines, AreCutAndTheNextLineComesWhole) {
  const std::string& lineEnd = GetParam().lineEnd;
  // Exactly at the limit, so this line must come back whole and not marked as cut; the limit is
  // inclusive.
  const std::string longest(GedcomFileText::kMaxLineLength, 'd');
  // One byte over the limit, and then far over it, so that a long remainder has to be skipped
  // before the next line begins.
  for (const std::size_t length : {GedcomFileText::kMaxLineLength + 1, std::size_t{200000}}) {
    for (const std::string& last : {std::string("1 NEXT"), "1 NEXT" + lineEnd}) {
      const Lines lines = readLines("0 HEAD" + lineEnd + std::string(length, 'x') + lineEnd +
                                    longest + lineEnd + last);
      // The cut line keeps its first kMaxLineLength bytes. The rest is dropped and does not become
      // a line of its own, so there are four lines in each combination.
      const Lines expected = {{"0 HEAD", false},
                              {std::string(GedcomFileText::kMaxLineLength, 'x'), true},
                              {longest, false},
                              {"1 NEXT", false}};
      EXPECT_EQ(lines, expected) << length;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, LongLines,
                         testing::Values(LongLineCase{"CrLf", "\r\n"}, LongLineCase{"Cr", "\r"},
                                         LongLineCase{"Lf", "\n"}),
                         [](const testing::TestParamInfo<LongLineCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(GedcomFileText, PassesOverAByteOrderMark) {
  // The literal is split after the mark because a hex escape takes in each hex digit that follows:
  // \xBF0 would be read as one escape.
  const GedcomFileText text = textOf(
      "\xEF\xBB\xBF"
      "0 HEAD\n0 TRLR\n");
  EXPECT_EQ(text.lines(), "0 HEAD\n0 TRLR\n");
  EXPECT_TRUE(text.hadByteOrderMark());
  const GedcomFileText halfMark = textOf(
      "\xEF\xBB"
      "0 HEAD");
  // Two of the three mark bytes are not a mark, so they stay in the text. The input has no line
  // end, and lines() supplies an LF after the last line.
  EXPECT_EQ(halfMark.lines(),
            "\xEF\xBB"
            "0 HEAD\n");
  EXPECT_FALSE(halfMark.hadByteOrderMark());
}

TEST(GedcomFileText, ReadsFromTheStartWhereverTheFileStands) {
  File file = fileOf("0 HEAD\r\n0 TRLR\r\n");
  // Offset 5 is the D of HEAD; reading from there would lose the first five bytes.
  std::fseek(file.get(), 5, SEEK_SET);
  const std::optional<GedcomFileText> text = GedcomFileText::read(file.get());
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->lines(), "0 HEAD\r\n0 TRLR\r\n");
}

TEST(GedcomFormatTest, NeedsALineEndWithinTheFirst101BytesAndHead) {
  EXPECT_TRUE(looksLikeGedcom("0 HEAD\r\n1 SOUR X\r\n"));
  EXPECT_TRUE(looksLikeGedcom("0 HEAD\n1 SOUR X\n"));
  EXPECT_TRUE(looksLikeGedcom("0 HEAD\r1 SOUR X\r"));
  EXPECT_TRUE(
      looksLikeGedcom("\xEF\xBB\xBF"
                      "0 HEAD\n"));
  EXPECT_FALSE(looksLikeGedcom("0 HEAD 1 SOUR X"));
  EXPECT_FALSE(looksLikeGedcom("0 head\r\n"));
  // "0 HEAD " is 7 bytes, so 93 more put the CR at offset 100, the last place where it counts.
  // With 94 it lies one byte too far.
  EXPECT_TRUE(looksLikeGedcom("0 HEAD " + std::string(93, 'x') + "\r\n"));   // CR at offset 100
  EXPECT_FALSE(looksLikeGedcom("0 HEAD " + std::string(94, 'x') + "\r\n"));  // CR at offset 101
}

struct ParseCase {
  const char* name;
  std::string line;
  GedcomLine expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// The has flags follow from whether the text is empty, so an empty but present cross reference
// cannot be expressed here; withEmptyCrossReference adds that. The malformed flag keeps its
// default.
GedcomLine parsed(int level, std::string_view xref, std::string_view tagText, GedcomTag tag,
                  std::string_view pointer, std::string_view value) {
  GedcomLine line;
  line.hasLevel = true;
  line.level = level;
  line.hasXref = !xref.empty();
  line.xref = xref;
  line.tagText = tagText;
  line.tag = tag;
  line.hasPointer = !pointer.empty();
  line.pointer = pointer;
  line.value = value;
  return line;
}

// A line that does not start with a digit after its spaces is expected to leave the result as
// default constructed, even if text follows, as in "CONT text".
GedcomLine noLevel() { return GedcomLine{}; }

GedcomLine withEmptyCrossReference(GedcomLine line) {
  line.hasXref = true;
  return line;
}

// The level is read before the fault is met, so it is kept: "0 @I1 INDI" gives level 0 with no
// cross reference, tag or value.
GedcomLine malformed(int level) {
  GedcomLine line;
  line.hasLevel = true;
  line.malformed = true;
  line.level = level;
  return line;
}

class ParseGedcomLine : public testing::TestWithParam<ParseCase> {};

// The line is parsed where it lies in a buffer, followed by bytes that would mislead a
// parser that read past its end.
TEST_P(ParseGedcomLine, TakesTheLineApart) {
  const std::string& text = GetParam().line;
  // Reading too far would show up in the result: "1 BIRT" would gain a value from the bytes after
  // it, where an empty one is expected.
  const std::string buffer = text + "  @\t@@#\r\n1 X @Y@";
  const GedcomLine got = parseGedcomLine(std::string_view(buffer.data(), text.size()));
  const GedcomLine& want = GetParam().expected;
  // Fields are compared one at a time, so a failure names the one that differs.
  EXPECT_EQ(got.hasLevel, want.hasLevel);
  EXPECT_EQ(got.malformed, want.malformed);
  EXPECT_EQ(got.level, want.level);
  EXPECT_EQ(got.hasXref, want.hasXref);
  EXPECT_EQ(got.xref, want.xref);
  EXPECT_EQ(got.tagText, want.tagText);
  EXPECT_EQ(got.tag, want.tag);
  EXPECT_EQ(got.hasPointer, want.hasPointer);
  EXPECT_EQ(got.pointer, want.pointer);
  EXPECT_EQ(got.value, want.value);
}

// Spaces and tabs before the level and between the parts are skipped, but a space at the end of a
// value stays, as in "12 MAR 1850 ". The tag text keeps its spelling while its code ignores case.
// A closed @...@ at the start of the value is a pointer and @#...@ is passed over, while @@, a
// lone @ and an unclosed @ remain text. Before the tag, an unclosed @ makes the line malformed
// instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseGedcomLine,
    testing::Values(
        ParseCase{"Record", "0 @I12@ INDI", parsed(0, "I12", "INDI", GedcomTag::indi, "", "")},
        ParseCase{"Value", "1 NAME Hans Peter/Jensen/",
                  parsed(1, "", "NAME", GedcomTag::name, "", "Hans Peter/Jensen/")},
        ParseCase{"SpacesAroundAndLowerCase", "   2   date   12 MAR 1850 ",
                  parsed(2, "", "date", GedcomTag::date, "", "12 MAR 1850 ")},
        ParseCase{"SpacesAfterTheTag", "2 DATE  \t 1850",
                  parsed(2, "", "DATE", GedcomTag::date, "", "1850")},
        ParseCase{"TagOfThreeLetters", "1 SEX M", parsed(1, "", "SEX", GedcomTag::sex, "", "M")},
        ParseCase{"TagAlone", "1 BIRT", parsed(1, "", "BIRT", GedcomTag::birt, "", "")},
        ParseCase{"TagAndSpace", "1 CHR ", parsed(1, "", "CHR", GedcomTag::chr, "", "")},
        ParseCase{"Pointer", "1 FAMS @F3@", parsed(1, "", "FAMS", GedcomTag::fams, "F3", "")},
        ParseCase{"LongPointer", "1 CHIL @I1234567890123@",
                  parsed(1, "", "CHIL", GedcomTag::chil, "I1234567890123", "")},
        ParseCase{"PointerAndText", "2 SOUR @S1@ p. 12",
                  parsed(2, "", "SOUR", GedcomTag::sour, "S1", "p. 12")},
        ParseCase{"CalendarEscapeIsPassedOver", "2 DATE @#DJULIAN@ 1 JAN 1700",
                  parsed(2, "", "DATE", GedcomTag::date, "", "1 JAN 1700")},
        ParseCase{"DoubledAtIsText", "1 NOTE @@home",
                  parsed(1, "", "NOTE", GedcomTag::note, "", "@@home")},
        ParseCase{"UnclosedAtInValueIsText", "1 NOTE @home",
                  parsed(1, "", "NOTE", GedcomTag::note, "", "@home")},
        ParseCase{"AtAloneIsText", "1 NOTE @", parsed(1, "", "NOTE", GedcomTag::note, "", "@")},
        ParseCase{"UnknownTag", "1 _UID 12AB",
                  parsed(1, "", "_UID", GedcomTag::unknown, "", "12AB")},
        ParseCase{"TagOfFiveLetters", "1 NAMES x",
                  parsed(1, "", "NAMES", GedcomTag::unknown, "", "x")},
        ParseCase{"TagOfTwoLetters", "1 NA x", parsed(1, "", "NA", GedcomTag::unknown, "", "x")},
        ParseCase{"TagOfEightLetters", "1 ABCDEFGH x",
                  parsed(1, "", "ABCDEFGH", GedcomTag::unknown, "", "x")},
        ParseCase{"TagOfTenLetters", "1 ABCDEFGHIJ",
                  parsed(1, "", "ABCDEFGHIJ", GedcomTag::unknown, "", "")},
        ParseCase{"SeveralDigits", "12 CONT deep",
                  parsed(12, "", "CONT", GedcomTag::cont, "", "deep")},
        ParseCase{"LongCrossReference", "0 @ABCDEFGHIJKLMNOPQRST@ FAM",
                  parsed(0, "ABCDEFGHIJKLMNOPQRST", "FAM", GedcomTag::fam, "", "")},
        ParseCase{"EmptyCrossReference", "0 @@ INDI",
                  withEmptyCrossReference(parsed(0, "", "INDI", GedcomTag::indi, "", ""))},
        ParseCase{"CrossReferenceWithoutTag", "0 @I1@",
                  parsed(0, "I1", "", GedcomTag::unknown, "", "")},
        ParseCase{"CrossReferenceAndSpaces", "0 @I1@   INDI",
                  parsed(0, "I1", "INDI", GedcomTag::indi, "", "")},
        ParseCase{"UnclosedCrossReference", "0 @I1 INDI", malformed(0)},
        ParseCase{"NoDigit", "CONT text", noLevel()}, ParseCase{"Blank", "   ", noLevel()},
        ParseCase{"Empty", "", noLevel()},
        ParseCase{"LevelAlone", "1", parsed(1, "", "", GedcomTag::unknown, "", "")},
        ParseCase{"TabsAsSpaces", "\t1\tSEX\tM", parsed(1, "", "SEX", GedcomTag::sex, "", "M")}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(GedcomTags, CodesAreFixedAndCaseDoesNotMatter) {
  EXPECT_EQ(tagCode("INDI"), GedcomTag::indi);
  EXPECT_EQ(static_cast<int>(tagCode("DIV")), 38);
  EXPECT_EQ(static_cast<int>(tagCode("CHAR")), 21);
  EXPECT_EQ(tagCode("Chil"), GedcomTag::chil);
  EXPECT_EQ(tagCode("CONC"), GedcomTag::unknown);
  // The whole tag must match: neither a known tag with a letter added nor the beginning of one is
  // accepted.
  EXPECT_EQ(tagCode("FAMSX"), GedcomTag::unknown);
  EXPECT_EQ(tagCode("FA"), GedcomTag::unknown);
  EXPECT_EQ(tagCode(""), GedcomTag::unknown);
  // The length is given because a string_view made from the literal alone would stop at the NUL.
  // Padding with NUL on either side must not pass for FAM.
  EXPECT_EQ(tagCode(std::string_view("\0FAM", 4)), GedcomTag::unknown);
  EXPECT_EQ(tagCode(std::string_view("FAM\0", 4)), GedcomTag::unknown);
  // 0xC6 is F (0x46) with the top bit set, so taking capitals by masking bits, as in 0xC6 & 0x5F =
  // 0x46, would wrongly yield FAM.
  EXPECT_EQ(tagCode("\xC6"
                    "AM"),
            GedcomTag::unknown);  // only a-z are taken as their capitals
  // Each code from 1 to 38 must survive the way to its text and back, which also proves that no
  // two codes share a spelling.
  for (int code = 1; code <= 38; ++code) {
    EXPECT_EQ(static_cast<int>(tagCode(tagText(static_cast<GedcomTag>(code)))), code);
  }
}

}  // namespace
}  // namespace kinvela
