#include "core/gedcom/GedcomLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kinvela {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

File fileOf(const std::string& bytes) {
  File file(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  return file;
}

struct ReadLine {
  std::string text;
  bool cut = false;

  bool operator==(const ReadLine&) const = default;
};

void PrintTo(const ReadLine& line, std::ostream* os) {
  *os << (line.cut ? "cut " : "") << line.text.size() << " bytes \"" << line.text.substr(0, 20)
      << "\"";
}

using Lines = std::vector<ReadLine>;

// Every line the reader gives for bytes, taken both ways the importer takes them: all of
// them (forEachLine) and one at a time (lineAt). Read twice to see that rewind starts
// afresh.
Lines readLines(const std::string& bytes) {
  File file = fileOf(bytes);
  GedcomLineReader reader(file.get());
  Lines all;
  Lines oneByOne;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(reader.rewind());
    all.clear();
    oneByOne.clear();
    std::string_view lines;
    while (reader.nextLines(lines)) {
      forEachLine(lines, [&](std::string_view text, bool cut) {
        all.push_back({std::string(text), cut});
      });
      const char* const end = lines.data() + lines.size();
      for (const char* p = lines.data(); p != end;) {
        const LineAt line = lineAt(p, end);
        oneByOne.push_back({std::string(line.text), line.cut});
        p = line.next;
      }
    }
    EXPECT_FALSE(reader.failed());
  }
  EXPECT_EQ(oneByOne, all);
  return all;
}

std::vector<std::string> textsOf(const Lines& lines) {
  std::vector<std::string> texts;
  for (const ReadLine& line : lines) texts.push_back(line.text);
  return texts;
}

TEST(GedcomLineReader, AcceptsEveryKindOfLineEnd) {
  const std::vector<std::string> expected = {"0 HEAD", "1 CHAR ANSI", "", "0 TRLR"};
  EXPECT_EQ(textsOf(readLines("0 HEAD\r\n1 CHAR ANSI\r\n\r\n0 TRLR\r\n")), expected);
  EXPECT_EQ(textsOf(readLines("0 HEAD\n1 CHAR ANSI\n\n0 TRLR\n")), expected);
  EXPECT_EQ(textsOf(readLines("0 HEAD\r1 CHAR ANSI\r\r0 TRLR\r")), expected);
  EXPECT_EQ(textsOf(readLines("0 HEAD\r\n1 CHAR ANSI\n\r0 TRLR")),
            expected);  // mixed, no end at the end
  EXPECT_EQ(textsOf(readLines("")), std::vector<std::string>{});
  EXPECT_EQ(textsOf(readLines("\n")), std::vector<std::string>{""});
}

TEST(GedcomLineReader, LinesRunOverTheBufferEnd) {
  // The CR of the second line is the last byte of the first 64 KiB read, its LF the first
  // of the next; then a line longer than the buffer, and a CR alone across the next end.
  const std::string second(65536 - 4 - 2 + 1, 'a');
  const std::string third(70000, 'b');
  const std::string fourth(3 * 65536 - 1 - (4 + second.size() + 2 + third.size() + 1), 'c');
  const Lines lines = readLines("0 X\n" + second + "\r\n" + third + "\n" + fourth + "\r" + "1 Y");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].text, "0 X");
  EXPECT_TRUE(lines[1].text == second) << lines[1].text.size();
  EXPECT_EQ(lines[2].text.size(), GedcomLineReader::kMaxLineLength);
  EXPECT_TRUE(lines[3].text == fourth) << lines[3].text.size();
  EXPECT_EQ(lines[4].text, "1 Y");
}

TEST(GedcomLineReader, ReportsCutLines) {
  const std::string longLine(GedcomLineReader::kMaxLineLength + 1, 'c');
  const std::string longest(GedcomLineReader::kMaxLineLength, 'd');
  const Lines lines = readLines("0 A\n" + longLine + "\n" + longest + "\n");
  const Lines expected = {{"0 A", false},
                          {longLine.substr(0, GedcomLineReader::kMaxLineLength), true},
                          {longest, false}};
  EXPECT_EQ(lines, expected);
}

// A line far longer than the buffer whose end falls at each place around the end of a
// read, in each kind of line end: the line is cut, and the line after it comes whole.
struct LongLineCase {
  const char* name;
  std::string lineEnd;
  int endFromReadEnd;  // where the line end begins, from the last byte of the third read
};

void PrintTo(const LongLineCase& c, std::ostream* os) { *os << c.name; }

class LongLines : public testing::TestWithParam<LongLineCase> {};

TEST_P(LongLines, AreCutAndTheNextLineComesWhole) {
  const LongLineCase& c = GetParam();
  const std::string start = "0 HEAD\r\n";
  const auto length = static_cast<std::size_t>(3 * 65536 - 1 + c.endFromReadEnd) - start.size();
  for (const std::string& last : {std::string("1 NEXT"), std::string("1 NEXT") + c.lineEnd}) {
    const Lines lines = readLines(start + std::string(length, 'x') + c.lineEnd + last);
    const Lines expected = {{"0 HEAD", false},
                            {std::string(GedcomLineReader::kMaxLineLength, 'x'), true},
                            {"1 NEXT", false}};
    EXPECT_EQ(lines, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LongLines,
    testing::Values(LongLineCase{"CrLfBeforeReadEnd", "\r\n", -2},
                    LongLineCase{"CrLfAcrossReadEnd", "\r\n", 0},
                    LongLineCase{"CrLfAfterReadEnd", "\r\n", 1},
                    LongLineCase{"CrLastOfRead", "\r", 0}, LongLineCase{"CrFirstOfRead", "\r", 1},
                    LongLineCase{"LfLastOfRead", "\n", 0}, LongLineCase{"LfFirstOfRead", "\n", 1}),
    [](const testing::TestParamInfo<LongLineCase>& info) { return std::string(info.param.name); });

TEST(GedcomLineReader, PassesOverAByteOrderMark) {
  File file = fileOf(
      "\xEF\xBB\xBF"
      "0 HEAD\n0 TRLR\n");
  GedcomLineReader reader(file.get());
  ASSERT_TRUE(reader.rewind());
  std::string_view lines;
  ASSERT_TRUE(reader.nextLines(lines));
  EXPECT_EQ(lines, "0 HEAD\n0 TRLR\n");
  EXPECT_TRUE(reader.hadByteOrderMark());
  EXPECT_EQ(readLines("\xEF\xBB"
                      "0 HEAD\n")[0]
                .text,
            "\xEF\xBB"
            "0 HEAD");  // not a whole mark
}

// Lines of the reader, for finding the lines that may be of level 0.
std::vector<std::string> zeroOrBlankLines(const std::string& bytes) {
  File file = fileOf(bytes);
  GedcomLineReader reader(file.get());
  EXPECT_TRUE(reader.rewind());
  std::vector<std::string> found;
  std::string_view lines;
  while (reader.nextLines(lines)) {
    const char* const end = lines.data() + lines.size();
    for (const char* p = lines.data(); p != end;) {
      p = findLineStartingWithZeroOrBlank(p, end);
      if (p == end) break;
      const LineAt line = lineAt(p, end);
      found.emplace_back(line.text);
      p = line.next;
    }
  }
  return found;
}

TEST(FindLineStartingWithZeroOrBlank, FindsOnlyLineStarts) {
  // Zeros and blanks inside lines, and lines placed across the 64-byte pieces looked at.
  const std::string filler(61, 'a');
  const std::string bytes = "0 HEAD\r\n1 DATE 10 JAN 1900\r\n2 X 0 0\r\n" + filler +
                            "\r\n0 @I1@ INDI\n" + filler + "\r 1 BLANK\r\n\t0 TAB\n" + filler +
                            "0\r\n\r\n0";
  const std::vector<std::string> expected = {"0 HEAD", "0 @I1@ INDI", " 1 BLANK", "\t0 TAB", "0"};
  EXPECT_EQ(zeroOrBlankLines(bytes), expected);
  EXPECT_EQ(zeroOrBlankLines("1 A\n2 B\n"), std::vector<std::string>{});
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
  EXPECT_TRUE(looksLikeGedcom("0 HEAD " + std::string(93, 'x') + "\r\n"));   // CR at offset 100
  EXPECT_FALSE(looksLikeGedcom("0 HEAD " + std::string(94, 'x') + "\r\n"));  // CR at offset 101
}

struct ParseCase {
  const char* name;
  std::string line;
  GedcomLine expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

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

GedcomLine noLevel() { return GedcomLine{}; }

GedcomLine withEmptyCrossReference(GedcomLine line) {
  line.hasXref = true;
  return line;
}

GedcomLine malformed(int level) {
  GedcomLine line;
  line.hasLevel = true;
  line.malformed = true;
  line.level = level;
  return line;
}

class ParseGedcomLine : public testing::TestWithParam<ParseCase> {};

// The line is parsed where it lies in a buffer, followed by bytes that could mislead a
// parser reading past its end: a line is read a word at a time.
TEST_P(ParseGedcomLine, TakesTheLineApart) {
  const std::string& text = GetParam().line;
  const std::vector<std::string> misleading = {"\r\n1 X @Y@", "  @\t@@#", std::string(16, '\0')};
  for (const std::string& after : misleading) {
    SCOPED_TRACE(testing::PrintToString(after));
    const std::string buffer = text + after;
    const GedcomLine got = parseGedcomLine(std::string_view(buffer.data(), text.size()));
    const GedcomLine& want = GetParam().expected;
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
}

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
  EXPECT_EQ(tagCode("FAMSX"), GedcomTag::unknown);
  EXPECT_EQ(tagCode("FA"), GedcomTag::unknown);
  EXPECT_EQ(tagCode(""), GedcomTag::unknown);
  EXPECT_EQ(tagCode(std::string_view("\0FAM", 4)), GedcomTag::unknown);
  EXPECT_EQ(tagCode(std::string_view("FAM\0", 4)), GedcomTag::unknown);
  EXPECT_EQ(tagCode("\xC6"
                    "AM"),
            GedcomTag::unknown);  // clearing bit 5 makes no capital of it
  for (int code = 1; code <= 38; ++code) {
    EXPECT_EQ(static_cast<int>(tagCode(tagText(static_cast<GedcomTag>(code)))), code);
  }
}

}  // namespace
}  // namespace kinvela
