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

GedcomFileText textOf(const std::string& bytes) {
  File file = fileOf(bytes);
  std::optional<GedcomFileText> text = GedcomFileText::read(file.get());
  EXPECT_TRUE(text.has_value());
  return text ? std::move(*text) : *GedcomFileText::read(fileOf("").get());
}

// Every line of the file of bytes, taken both ways the importer takes them: all of them
// (forEachLine) and one at a time (lineAt).
Lines readLines(const std::string& bytes) {
  const GedcomFileText text = textOf(bytes);
  const std::string_view lines = text.lines();
  Lines all;
  forEachLine(lines, [&](std::string_view line, bool cut) {
    all.push_back({std::string(line), cut});
  });
  Lines oneByOne;
  const char* const end = lines.data() + lines.size();
  for (const char* p = lines.data(); p != end;) {
    const LineAt line = lineAt(p, end);
    oneByOne.push_back({std::string(line.text), line.cut});
    p = line.next;
  }
  EXPECT_EQ(oneByOne, all);
  return all;
}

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
  EXPECT_EQ(textsOf(readLines("0 HEAD\r\n1 CHAR ANSI\n\r0 TRLR")),
            expected);  // mixed, no end at the end
  EXPECT_EQ(textsOf(readLines("")), std::vector<std::string>{});
  EXPECT_EQ(textsOf(readLines("\n")), std::vector<std::string>{""});
}

TEST(GedcomFileText, LineEndsAcrossThePiecesLookedAt) {
  // Line ends are looked for 64 bytes at a time: a CR LF, a CR alone and a LF alone placed
  // on each side of the end of such a piece are each one line end.
  for (const std::string lineEnd : {"\r\n", "\r", "\n"}) {
    for (std::size_t length = 60; length <= 66; ++length) {
      const std::string first(length, 'a');
      const Lines lines = readLines(first + lineEnd + "1 B" + lineEnd + "1 C");
      EXPECT_EQ(textsOf(lines), (std::vector<std::string>{first, "1 B", "1 C"}))
          << length << " bytes before " << (lineEnd == "\n" ? "LF" : "CR");
    }
  }
}

// A line longer than any text is cut, and the line after it comes whole, in each kind of
// line end, with and without an end at the end of the file.
struct LongLineCase {
  const char* name;
  std::string lineEnd;
};

void PrintTo(const LongLineCase& c, std::ostream* os) { *os << c.name; }

class LongLines : public testing::TestWithParam<LongLineCase> {};

TEST_P(LongLines, AreCutAndTheNextLineComesWhole) {
  const std::string& lineEnd = GetParam().lineEnd;
  const std::string longest(GedcomFileText::kMaxLineLength, 'd');
  for (const std::size_t length : {GedcomFileText::kMaxLineLength + 1, std::size_t{200000}}) {
    for (const std::string& last : {std::string("1 NEXT"), "1 NEXT" + lineEnd}) {
      const Lines lines = readLines("0 HEAD" + lineEnd + std::string(length, 'x') + lineEnd +
                                    longest + lineEnd + last);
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
  const GedcomFileText text = textOf(
      "\xEF\xBB\xBF"
      "0 HEAD\n0 TRLR\n");
  EXPECT_EQ(text.lines(), "0 HEAD\n0 TRLR\n");
  EXPECT_TRUE(text.hadByteOrderMark());
  const GedcomFileText halfMark = textOf(
      "\xEF\xBB"
      "0 HEAD");
  EXPECT_EQ(halfMark.lines(),
            "\xEF\xBB"
            "0 HEAD\n");
  EXPECT_FALSE(halfMark.hadByteOrderMark());
}

TEST(GedcomFileText, ReadsFromTheStartWhereverTheFileStands) {
  File file = fileOf("0 HEAD\r\n0 TRLR\r\n");
  std::fseek(file.get(), 5, SEEK_SET);
  const std::optional<GedcomFileText> text = GedcomFileText::read(file.get());
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->lines(), "0 HEAD\r\n0 TRLR\r\n");
}

// A large file, read in parts side by side through the one open file, whatever its
// position: the same text as one read gives, and each part's scan on it.
TEST(GedcomFileText, ReadInPartsGivesWhatOneReadGives) {
  std::string bytes = "\xEF\xBB\xBF";
  for (int i = 0; bytes.size() < 700 * 1024; ++i)
    bytes += "1 NOTE line " + std::to_string(i) + "\r\n";
  bytes += "0 TRLR";  // no line end
  File file = fileOf(bytes);
  std::fseek(file.get(), 12345, SEEK_SET);
  WorkerPool pool(3);
  const auto inParts = GedcomFileText::readInParts(
      file.get(), pool, [](std::string_view lines, std::size_t part, std::size_t parts) {
        return lines.substr(lines.size() * part / parts, 16);
      });
  ASSERT_TRUE(inParts.has_value());
  const GedcomFileText& text = inParts->first;
  EXPECT_EQ(text.lines(), textOf(bytes).lines());
  EXPECT_TRUE(text.hadByteOrderMark());
  const std::vector<std::string_view>& scanned = inParts->second;
  ASSERT_GT(scanned.size(), 1u);
  for (std::size_t part = 0; part < scanned.size(); ++part) {
    EXPECT_EQ(scanned[part], text.lines().substr(text.lines().size() * part / scanned.size(), 16));
  }
}

// A pipe cannot be read at offsets; the caller reads it in turn.
TEST(GedcomFileText, ReadsOnlyARegularFileInParts) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(
      popen("head -c 600000 /dev/zero | tr '\\0' 'x'", "r"), pclose);
  ASSERT_TRUE(pipe);
  WorkerPool pool(3);
  const auto scan = [](std::string_view, std::size_t, std::size_t) { return 0; };
  EXPECT_FALSE(GedcomFileText::readInParts(pipe.get(), pool, scan).has_value());
}

// Lines of the file, for finding the lines that may be of level 0.
std::vector<std::string> zeroOrBlankLines(const std::string& bytes) {
  const GedcomFileText text = textOf(bytes);
  const std::string_view lines = text.lines();
  std::vector<std::string> found;
  const char* const end = lines.data() + lines.size();
  for (const char* p = lines.data(); p != end;) {
    p = findLineStartingWithZeroOrBlank(p, end);
    if (p == end) break;
    const LineAt line = lineAt(p, end);
    found.emplace_back(line.text);
    p = line.next;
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
