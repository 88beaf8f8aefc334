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

// Every line the reader gives for bytes, read twice to see that rewind starts afresh.
std::vector<std::string> readLines(const std::string& bytes, std::vector<bool>* cut = nullptr) {
  std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  GedcomLineReader reader(file.get());
  std::vector<std::string> lines;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(reader.rewind());
    lines.clear();
    if (cut) cut->clear();
    std::string_view line;
    while (reader.next(line)) {
      lines.emplace_back(line);
      if (cut) cut->push_back(reader.cut());
    }
    EXPECT_FALSE(reader.failed());
  }
  return lines;
}

using Lines = std::vector<std::string>;

TEST(GedcomLineReader, AcceptsEveryKindOfLineEnd) {
  const Lines expected = {"0 HEAD", "1 CHAR ANSI", "", "0 TRLR"};
  EXPECT_EQ(readLines("0 HEAD\r\n1 CHAR ANSI\r\n\r\n0 TRLR\r\n"), expected);
  EXPECT_EQ(readLines("0 HEAD\n1 CHAR ANSI\n\n0 TRLR\n"), expected);
  EXPECT_EQ(readLines("0 HEAD\r1 CHAR ANSI\r\r0 TRLR\r"), expected);
  EXPECT_EQ(readLines("0 HEAD\r\n1 CHAR ANSI\n\r0 TRLR"), expected);  // mixed, no end at the end
}

TEST(GedcomLineReader, LinesRunOverTheBufferEnd) {
  // The CR of the second line is the last byte of the first 64 KiB read, its LF the first
  // of the next; then a line longer than the buffer, and a CR alone across the next end.
  const std::string second(65536 - 4 - 2 + 1, 'a');
  const std::string third(70000, 'b');
  const std::string fourth(3 * 65536 - 1 - (4 + second.size() + 2 + third.size() + 1), 'c');
  const Lines lines = readLines("0 X\n" + second + "\r\n" + third + "\n" + fourth + "\r" + "1 Y");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "0 X");
  EXPECT_TRUE(lines[1] == second) << lines[1].size();
  EXPECT_EQ(lines[2].size(), GedcomLineReader::kMaxLineLength);
  EXPECT_TRUE(lines[3] == fourth) << lines[3].size();
  EXPECT_EQ(lines[4], "1 Y");
}

TEST(GedcomLineReader, ReportsCutLines) {
  std::vector<bool> cut;
  const std::string longLine(GedcomLineReader::kMaxLineLength + 1, 'c');
  const Lines lines = readLines("0 A\n" + longLine + "\n" +
                                    std::string(GedcomLineReader::kMaxLineLength, 'd') + "\n",
                                &cut);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(cut, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(lines[1] == longLine.substr(0, GedcomLineReader::kMaxLineLength));
}

TEST(GedcomLineReader, PassesOverAByteOrderMark) {
  std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
  const std::string bytes = "\xEF\xBB\xBF" "0 HEAD\n0 TRLR\n";
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  GedcomLineReader reader(file.get());
  ASSERT_TRUE(reader.rewind());
  std::string_view line;
  ASSERT_TRUE(reader.next(line));
  EXPECT_EQ(line, "0 HEAD");
  EXPECT_TRUE(reader.hadByteOrderMark());
  EXPECT_EQ(readLines("\xEF\xBB" "0 HEAD\n")[0], "\xEF\xBB" "0 HEAD");  // not a whole mark
}

TEST(GedcomFormatTest, NeedsALineEndWithinTheFirst101BytesAndHead) {
  EXPECT_TRUE(looksLikeGedcom("0 HEAD\r\n1 SOUR X\r\n"));
  EXPECT_TRUE(looksLikeGedcom("0 HEAD\n1 SOUR X\n"));
  EXPECT_TRUE(looksLikeGedcom("0 HEAD\r1 SOUR X\r"));
  EXPECT_TRUE(looksLikeGedcom("\xEF\xBB\xBF" "0 HEAD\n"));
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

GedcomLine malformed(int level) {
  GedcomLine line;
  line.hasLevel = true;
  line.malformed = true;
  line.level = level;
  return line;
}

class ParseGedcomLine : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseGedcomLine, TakesTheLineApart) {
  const GedcomLine got = parseGedcomLine(GetParam().line);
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

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseGedcomLine,
    testing::Values(
        ParseCase{"Record", "0 @I12@ INDI", parsed(0, "I12", "INDI", GedcomTag::indi, "", "")},
        ParseCase{"Value", "1 NAME Hans Peter/Jensen/", parsed(1, "", "NAME", GedcomTag::name, "", "Hans Peter/Jensen/")},
        ParseCase{"SpacesAroundAndLowerCase", "   2   date   12 MAR 1850 ", parsed(2, "", "date", GedcomTag::date, "", "12 MAR 1850 ")},
        ParseCase{"Pointer", "1 FAMS @F3@", parsed(1, "", "FAMS", GedcomTag::fams, "F3", "")},
        ParseCase{"PointerAndText", "2 SOUR @S1@ p. 12", parsed(2, "", "SOUR", GedcomTag::sour, "S1", "p. 12")},
        ParseCase{"CalendarEscapeIsPassedOver", "2 DATE @#DJULIAN@ 1 JAN 1700", parsed(2, "", "DATE", GedcomTag::date, "", "1 JAN 1700")},
        ParseCase{"DoubledAtIsText", "1 NOTE @@home", parsed(1, "", "NOTE", GedcomTag::note, "", "@@home")},
        ParseCase{"UnclosedAtInValueIsText", "1 NOTE @home", parsed(1, "", "NOTE", GedcomTag::note, "", "@home")},
        ParseCase{"UnknownTag", "1 _UID 12AB", parsed(1, "", "_UID", GedcomTag::unknown, "", "12AB")},
        ParseCase{"TagOfFiveLetters", "1 NAMES x", parsed(1, "", "NAMES", GedcomTag::unknown, "", "x")},
        ParseCase{"SeveralDigits", "12 CONT deep", parsed(12, "", "CONT", GedcomTag::cont, "", "deep")},
        ParseCase{"LongCrossReference", "0 @ABCDEFGHIJKLMNOPQRST@ FAM", parsed(0, "ABCDEFGHIJKLMNOPQRST", "FAM", GedcomTag::fam, "", "")},
        ParseCase{"UnclosedCrossReference", "0 @I1 INDI", malformed(0)},
        ParseCase{"NoDigit", "CONT text", noLevel()},
        ParseCase{"Blank", "   ", noLevel()},
        ParseCase{"TabsAsSpaces", "\t1\tSEX\tM", parsed(1, "", "SEX", GedcomTag::sex, "", "M")}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(GedcomTags, CodesAreFixedAndCaseDoesNotMatter) {
  EXPECT_EQ(tagCode("INDI"), GedcomTag::indi);
  EXPECT_EQ(static_cast<int>(tagCode("DIV")), 38);
  EXPECT_EQ(static_cast<int>(tagCode("CHAR")), 21);
  EXPECT_EQ(tagCode("Chil"), GedcomTag::chil);
  EXPECT_EQ(tagCode("CONC"), GedcomTag::unknown);
  EXPECT_EQ(tagCode(std::string_view("\0FAM", 4)), GedcomTag::unknown);
  for (int code = 1; code <= 38; ++code) {
    EXPECT_EQ(static_cast<int>(tagCode(tagText(static_cast<GedcomTag>(code)))), code);
  }
}

}  // namespace
}  // namespace kinvela
