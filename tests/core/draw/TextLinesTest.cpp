/*
 * Splits texts into lines and checks the pieces, first at line ends alone and then also at a
 * maximum width measured by a drawing surface. Both splitters take one line off the front and
 * return it with the rest, or nothing for an empty text. The helper allLines feeds the rest back
 * in until nothing is left, so a case can list its complete result.
 */
#include "core/draw/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/draw/RecordingSurface.h"

namespace kinvela {
namespace {

// Every line a splitter takes from text, in order.
template <class Split>
std::vector<std::string> allLines(std::string_view text, Split split) {
  std::vector<std::string> lines;
  // Ends when the splitter returns nothing, which it does for an empty text. A splitter therefore
  // has to shorten the text at each step, or this loop would not end.
  while (auto piece = split(text)) {
    lines.emplace_back(piece->line);
    text = piece->rest;
  }
  return lines;
}

std::vector<std::string> plainLines(std::string_view text) {
  return allLines(text, [](std::string_view t) { return nextLine(t); });
}

TEST(NextLineTest, EmptyTextHasNoLine) { EXPECT_FALSE(nextLine("").has_value()); }

TEST(NextLineTest, CrLfAtTheEndLeavesAnEmptyRest) {
  const auto split = nextLine("Smith\r\n");
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->line, "Smith");
  EXPECT_EQ(split->rest, "");
  // A line end closes the line before it and does not open another, so "Smith\r\n" is one line and
  // not two.
  EXPECT_FALSE(nextLine(split->rest).has_value());
}

TEST(NextLineTest, LineEndsOfEveryKindSplitTheText) {
  EXPECT_EQ(plainLines("a\rb"), (std::vector<std::string>{"a", "b"}));
  // CR LF counts as one line end; taken as two, it would put an empty line between "a" and "b".
  EXPECT_EQ(plainLines("a\r\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(plainLines("a\nb"), (std::vector<std::string>{"a", "b"}));
  // Two line ends in a row do give an empty line, so blank lines in a text survive.
  EXPECT_EQ(plainLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(plainLines("one line"), (std::vector<std::string>{"one line"}));
}

// The width limit is exclusive: at 100 units, nine characters (90) fit and a tenth reaches the
// limit.
struct FittingCase {
  const char* name;
  const char* text;
  int maxWidth;  // every character is 10 units wide
  std::vector<std::string> lines;
};

void PrintTo(const FittingCase& c, std::ostream* os) { *os << c.name; }

class NextLineFittingCaseTest : public testing::TestWithParam<FittingCase> {};

TEST_P(NextLineFittingCaseTest, SplitsAsExpected) {
  const FittingCase& c = GetParam();
  RecordingSurface surface;
  const auto lines =
      allLines(c.text, [&](std::string_view t) { return nextLineFitting(t, surface, c.maxWidth); });
  EXPECT_EQ(lines, c.lines);
}

// In "one two three four five" at width 100, the first nine characters are "one two t", so the
// line ends at the last blank, after "two". "three four" would be exactly 100 wide and breaks too,
// while "four five" is 90 and fits. A word without a blank is cut at the width instead: at 50 that
// leaves four characters a line. One character is taken even when it is too wide, which keeps the
// split moving forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextLineFittingCaseTest,
    testing::Values(
        FittingCase{"ShortTextIsOneLine", "Ann Lee", 100, {"Ann Lee"}},
        // "Ann Lee B" is 90 wide: under 100, so the text fits.
        FittingCase{"WidthJustBelowFits", "Ann Lee B", 100, {"Ann Lee B"}},
        // The tenth character reaches 100: the line breaks at the blank before it.
        FittingCase{"ReachingTheWidthBreaksAtTheLastBlank", "Ann Leeson", 100, {"Ann", "Leeson"}},
        FittingCase{"FirstWordTooWideIsBrokenAtTheWidth",
                    "Christopherson Lee",
                    100,
                    {"Christoph", "erson Lee"}},
        FittingCase{"WordWiderThanTheLineKeepsEveryCharacter",
                    "abcdefghijklmnopqrstuvwxyz",
                    50,
                    {"abcd", "efgh", "ijkl", "mnop", "qrst", "uvwx", "yz"}},
        FittingCase{"AWidthBelowOneCharacterStillTakesOne", "abc", 5, {"a", "b", "c"}},
        FittingCase{"CarriageReturnEndsALineFirst", "Ann\r\nLee Smith", 200, {"Ann", "Lee Smith"}},
        FittingCase{"EmptyLineUnderATinyWidthStaysEmpty", "\r\nab", 5, {"", "a", "b"}},
        FittingCase{"BreakFoundInALongLine",
                    "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk",
                    150,
                    {"aaaa bbbb cccc", "dddd eeee ffff", "gggg hhhh iiii", "jjjj kkkk"}},
        FittingCase{"BlankRightAtTheBreakIsDropped", "abcd efgh", 50, {"abcd", "efgh"}},
        FittingCase{"LongNoteOverSeveralLines",
                    "one two three four five",
                    100,
                    {"one two", "three", "four five"}}),
    [](const testing::TestParamInfo<FittingCase>& info) { return std::string(info.param.name); });

// The same end condition as nextLine has, which allLines depends on.
TEST(NextLineFittingTest, EmptyTextHasNoLine) {
  RecordingSurface surface;
  EXPECT_FALSE(nextLineFitting("", surface, 100).has_value());
}

TEST(NextLineFittingTest, MeasuresInTheSurfacesCharacterWidth) {
  // With characters 20 units wide, four make 80 and the fifth reaches 100, so the break falls back
  // to the blank after "Ann". That blank belongs to neither piece.
  RecordingSurface wide(RecordingSurface::kA4At300Dpi, 20);
  const auto split = nextLineFitting("Ann Leeson", wide, 100);
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->line, "Ann");
  EXPECT_EQ(split->rest, "Leeson");
}

}  // namespace
}  // namespace kinvela
