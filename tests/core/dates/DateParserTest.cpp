/*
 * Runs tables of date texts through the parser and compares the split fields, the sort value and
 * the rewritten text with fixed expectations. A case fills a DateRecord with an input format, an
 * output format and a text, or lets parseDateText or parseDateValue do so, and the parse writes
 * its results into that same record. The tables cover reading and rewriting in one format,
 * one-digit fields at the start, and conversion between two formats. Single tests after them cover
 * reuse of a record, the length limit, the year limit and sort order.
 */
#include "core/dates/DateParser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kinvela {
namespace {

// The year sets the upper limit for valid dates: with 1996 here, the text "1996" passes and "1997"
// fails. A fixed day keeps those rows from changing their result as the real calendar moves on.
constexpr Today kToday{1996, 3, 5};

// One text with the result expected when the same format is used for reading and writing.
struct ParseCase {
  DateFormat format;
  std::string text;
  bool valid;
  int day;
  int month;
  int year;
  // Year * 10000 + month * 100 + day, so 22 Mar 1955 gives 19550322, and a missing day or month
  // counts as 0. Invalid texts and format 0 expect 0, even where some fields were read.
  int sortValue;
  // A valid text comes back in the format's own spelling, so "abt 22 mar 1955" becomes "Abt 22 Mar
  // 1955"; an invalid one comes back unchanged. Formats 5 and 7 fill missing parts with zeros
  // ("1955" gives "00-00-1955" in format 5), while format 1 leaves them out.
  std::string output;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << "format " << c.format << " \"" << c.text << "\"";
}

// day, month and year of an invalid text are what was read before it failed.
const ParseCase kParseCases[] = {
    // format 0: nothing is tested or split
    {0, "anything at all", true, 0, 0, 0, 0, "anything at all"},
    {0, "22 Mar 1955", true, 0, 0, 0, 0, "22 Mar 1955"},
    // format 1
    {1, "22 Mar 1955", true, 22, 3, 1955, 19550322, "22 Mar 1955"},
    {1, "abt 22 mar 1955", true, 22, 3, 1955, 19550322, "Abt 22 Mar 1955"},
    {1, "Mar 1955", true, 0, 3, 1955, 19550300, "Mar 1955"},
    {1, "1955", true, 0, 0, 1955, 19550000, "1955"},
    {1, "", true, 0, 0, 0, 0, ""},
    {1, "1996", true, 0, 0, 1996, 19960000, "1996"},
    {1, "1997", false, 0, 0, 1997, 0, "1997"},
    {1, "31 Feb 1955", true, 31, 2, 1955, 19550231, "31 Feb 1955"},
    {1, "32 Mar 1955", false, 32, 3, 1955, 0, "32 Mar 1955"},
    {1, "00 00 1955", true, 0, 0, 1955, 19550000, "1955"},
    {1, "55", false, 0, 0, 0, 0, "55"},
    {1, "March 1955", true, 0, 3, 1955, 19550300, "Mar 1955"},
    {1, "22 March 1955", false, 0, 0, 1955, 0, "22 March 1955"},
    {1, "22 3 1955", true, 22, 3, 1955, 19550322, "22 Mar 1955"},
    {1, "22 03 1955", true, 22, 3, 1955, 19550322, "22 Mar 1955"},
    {1, "13 13 1955", false, 13, 13, 1955, 0, "13 13 1955"},
    {1, "955", true, 0, 0, 955, 9550000, "0955"},
    {1, "Mar 955", true, 0, 3, 955, 9550300, "Mar 0955"},
    {1, "22 Mar 955", false, 0, 0, 955, 0, "22 Mar 955"},
    {1, "bef 1900", true, 0, 0, 1900, 19000000, "Bef 1900"},
    {1, "AFT MAR 1900", true, 0, 3, 1900, 19000300, "Aft Mar 1900"},
    {1, "Abt 05 Jun 1900", true, 5, 6, 1900, 19000605, "Abt 05 Jun 1900"},
    {1, "xyz 1955", false, 0, 0, 0, 0, "xyz 1955"},
    {1, "Mar", false, 0, 3, 0, 0, "Mar"},
    {1, "22 Mar 19a5", false, 0, 0, 0, 0, "22 Mar 19a5"},
    {1, "22-Mar-1955", false, 0, 0, 1955, 0, "22-Mar-1955"},
    {1, "1a 1955", false, 0, 0, 1955, 0, "1a 1955"},  // no month name fits before the 1
    {1, "-955", false, 0, 0, -955, 0, "-955"},
    // format 2
    {2, "22-03-1955", true, 22, 3, 1955, 19550322, "22-03-1955"},
    {2, "22.03.1955", false, 0, 0, 1955, 0, "22.03.1955"},
    {2, "22-3-1955", false, 22, -3, 1955, 0, "22-3-1955"},
    {2, "03-1955", true, 0, 3, 1955, 19550300, "03-1955"},
    {2, "Abt 22-03-1955", true, 22, 3, 1955, 19550322, "Abt 22-03-1955"},
    {2, "2--955", false, 0, 2, -955, 0, "2--955"},
    // format 3
    {3, "22/03/1955", true, 22, 3, 1955, 19550322, "22/03/1955"},
    {3, "2/3/1955", false, 0, 0, 1955, 0, "2/3/1955"},
    {3, "22-03-1955", false, 0, 0, 1955, 0, "22-03-1955"},
    // format 4
    {4, "22031955", true, 22, 3, 1955, 19550322, "22031955"},
    {4, "031955", true, 0, 3, 1955, 19550300, "031955"},
    {4, "22 03 1955", false, 0, 0, 1955, 0, "22 03 1955"},
    // format 5: the field next to the year is the day
    {5, "03-22-1955", true, 22, 3, 1955, 19550322, "03-22-1955"},
    {5, "1955", true, 0, 0, 1955, 19550000, "00-00-1955"},
    {5, "22-1955", true, 22, 0, 1955, 19550022, "00-22-1955"},
    {5, "13-22-1955", false, 22, 13, 1955, 0, "13-22-1955"},
    {5, "03-32-1955", false, 32, 3, 1955, 0, "03-32-1955"},
    {5, "Abt 03-22-1955", true, 22, 3, 1955, 19550322, "Abt 03-22-1955"},
    // format 6
    {6, "03/22/1955", true, 22, 3, 1955, 19550322, "03/22/1955"},
    {6, "22/03/1955", false, 3, 22, 1955, 0, "22/03/1955"},
    // format 7
    {7, "03221955", true, 22, 3, 1955, 19550322, "03221955"},
    {7, "1955", true, 0, 0, 1955, 19550000, "00001955"},
    // formats that do not exist
    {8, "1955", false, 0, 0, 0, 0, "1955"},
    {-1, "1955", false, 0, 0, 0, 0, "1955"},
};

// Holds no state of its own; both TEST_P bodies below run once for each row of kParseCases.
class DateParserCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateParserCases, SplitsChecksAndRewrites) {
  const ParseCase& c = GetParam();
  DateRecord r;
  r.inFormat = c.format;
  // Using one format on both sides makes the output column show normalisation alone; changes of
  // format are tested by DateParserConversion.
  r.outFormat = c.format;
  r.inputText = c.text;
  // The return value and r.valid must agree, so both are compared with the same expectation.
  EXPECT_EQ(parseDate(r, kToday), c.valid);
  EXPECT_EQ(r.valid, c.valid);
  EXPECT_EQ(r.day, c.day);
  EXPECT_EQ(r.month, c.month);
  EXPECT_EQ(r.year, c.year);
  EXPECT_EQ(r.sortValue, c.sortValue);
  EXPECT_EQ(r.outputText, c.output);
}

// The value alone is the same value.
TEST_P(DateParserCases, ValueAloneReadsTheSameValue) {
  const ParseCase& c = GetParam();
  // This entry point takes the text and format directly instead of a prepared record. The output
  // text is not compared here, because the promise tested is about the value.
  const DateRecord r = parseDateValue(c.text, c.format, kToday);
  EXPECT_EQ(r.valid, c.valid);
  EXPECT_EQ(r.day, c.day);
  EXPECT_EQ(r.month, c.month);
  EXPECT_EQ(r.year, c.year);
  EXPECT_EQ(r.sortValue, c.sortValue);
}

INSTANTIATE_TEST_SUITE_P(AllFormats, DateParserCases, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) {
                           // GoogleTest allows no minus sign in a test name, so format -1 is
                           // spelled "Minus1". The row index is appended because many rows share a
                           // format and names must be unique; the first row is "Format0_0".
                           const int format = info.param.format;
                           return "Format" + (format < 0 ? "Minus" + std::to_string(-format)
                                                         : std::to_string(format)) +
                                  "_" + std::to_string(info.index);
                         });

// Fields are two characters wide; a field of one digit at the very start of the date (or
// after a qualifier word) is still read, in every format.
struct OneDigitCase {
  // Becomes the test's name, so it must be unique in the table and made of letters and digits.
  const char* name;
  DateFormat format;
  std::string text;
  bool valid;
  int day;
  int month;
  // The year has no field of its own in this struct and is checked through this number: 16780708
  // stands for 8 Jul 1678.
  int sortValue;
  std::string output;
};

// An overload for this struct, needed since the one for ParseCase does not apply to it.
void PrintTo(const OneDigitCase& c, std::ostream* os) {
  *os << "format " << c.format << " \"" << c.text << "\"";
}

// The numeric rows fit a reading from the end of the text: "8071678" in format 4 gives 1678, then
// 07, and the single 8 left over is the day. A lone field before the year is the month in formats
// 1 to 4 but the day in format 5, so "8-1955" there sorts as 19550008. In "2-3-1955" the two
// characters before the last dash are "-3", which is why month -3 is expected and the date is
// invalid.
const OneDigitCase kOneDigitCases[] = {
    {"DayBeforeMonthName", 1, "8 Jul 1678", true, 8, 7, 16780708, "08 Jul 1678"},
    {"GedcomDayBeforeCapitalMonth", 1, "8 JUL 1678", true, 8, 7, 16780708, "08 Jul 1678"},
    {"DayAfterQualifier", 1, "Abt 5 Mar 1955", true, 5, 3, 19550305, "Abt 05 Mar 1955"},
    {"DayBeforeNumericMonth", 1, "5 3 1955", true, 5, 3, 19550305, "05 Mar 1955"},
    {"MonthAloneBeforeYear", 1, "7 1678", true, 0, 7, 16780700, "Jul 1678"},
    {"LeadingMonthNameKeepsItsMonth", 1, "Mar 5 1955", true, 0, 3, 19550300, "Mar 1955"},
    {"DashedMonthAlone", 2, "7-1678", true, 0, 7, 16780700, "07-1678"},
    {"DashedDay", 2, "8-07-1678", true, 8, 7, 16780708, "08-07-1678"},
    {"DashedDayAfterQualifier", 2, "bef 8-07-1678", true, 8, 7, 16780708, "Bef 08-07-1678"},
    {"DashedOneDigitMonthStillInvalid", 2, "2-3-1955", false, 2, -3, 0, "2-3-1955"},
    {"SlashedDay", 3, "8/07/1678", true, 8, 7, 16780708, "08/07/1678"},
    {"SlashedMonthAlone", 3, "7/1678", true, 0, 7, 16780700, "07/1678"},
    {"UnseparatedDay", 4, "8071678", true, 8, 7, 16780708, "08071678"},
    {"UnseparatedMonthAlone", 4, "71678", true, 0, 7, 16780700, "071678"},
    {"MonthFirstMonth", 5, "7-22-1955", true, 22, 7, 19550722, "07-22-1955"},
    {"MonthFirstDayAlone", 5, "8-1955", true, 8, 0, 19550008, "00-08-1955"},
    {"MonthFirstSlashedMonth", 6, "7/22/1955", true, 22, 7, 19550722, "07/22/1955"},
    {"MonthFirstUnseparatedMonth", 7, "7221955", true, 22, 7, 19550722, "07221955"},
    {"FreeFormatStillSplitsNothing", 0, "8 Jul 1678", true, 0, 0, 0, "8 Jul 1678"},
};

class OneDigitFieldAtTheStart : public ::testing::TestWithParam<OneDigitCase> {};

TEST_P(OneDigitFieldAtTheStart, IsReadAsThatNumber) {
  const OneDigitCase& c = GetParam();
  // The one format given serves for input and output, so "8 Jul 1678" comes back padded as "08 Jul
  // 1678".
  const DateRecord r = parseDateText(c.text, c.format, kToday);
  EXPECT_EQ(r.valid, c.valid);
  EXPECT_EQ(r.day, c.day);
  EXPECT_EQ(r.month, c.month);
  EXPECT_EQ(r.sortValue, c.sortValue);
  EXPECT_EQ(r.outputText, c.output);
}

INSTANTIATE_TEST_SUITE_P(AllFormats, OneDigitFieldAtTheStart, ::testing::ValuesIn(kOneDigitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DateParser, OneDigitDaysSortAmongTheTwoDigitOnes) {
  // Sort values are compared as plain integers, so a one-digit day has to give the same number as
  // its padded form.
  const auto sort = [](const char* text) { return parseDateText(text, 1, kToday).sortValue; };
  // A month without a day has day 0: 16780700 comes before 16780701.
  EXPECT_LT(sort("Jul 1678"), sort("1 Jul 1678"));
  // 16780707 is below 16780708. Compared as text, "07" and "8" would also be in order, but the
  // next pair, 8 and 09, would not.
  EXPECT_LT(sort("07 Jul 1678"), sort("8 Jul 1678"));
  EXPECT_LT(sort("8 Jul 1678"), sort("09 Jul 1678"));
  EXPECT_EQ(sort("8 Jul 1678"), sort("08 Jul 1678"));
}

// Carries no expected validity, since each text here has to parse.
struct ConversionCase {
  DateFormat from;
  DateFormat to;
  std::string text;
  std::string output;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << c.from << " -> " << c.to << ": \"" << c.text << "\"";
}

// Missing parts follow the output format: "abt 1955" gains zeros in format 7, while the zero day
// of "03/00/1955" disappears in format 3. "05/11/1955" turns into "11/05/1955" because format 3
// puts the day first and format 6 the month.
const ConversionCase kConversionCases[] = {
    {1, 5, "22 Mar 1955", "03-22-1955"},
    {1, 4, "Mar 1955", "031955"},
    {1, 7, "abt 1955", "Abt 00001955"},
    {2, 1, "22-03-1955", "22 Mar 1955"},
    {5, 2, "03-22-1955", "22-03-1955"},
    {6, 3, "03/00/1955", "03/1955"},
    {3, 6, "05/11/1955", "11/05/1955"},
    {1, 2, "8 Jul 1678", "08-07-1678"},
    {4, 1, "8071678", "08 Jul 1678"},
    {1, 0, "abt 22 mar 1955", "abt 22 mar 1955"},  // free output keeps the text
};

class DateParserConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(DateParserConversion, WritesTheOutputFormatWhateverTheInputFormat) {
  const ConversionCase& c = GetParam();
  DateRecord r;
  r.inFormat = c.from;
  r.outFormat = c.to;
  r.inputText = c.text;
  // A failed parse would hand back the input text, so validity is checked before the output.
  EXPECT_TRUE(parseDate(r, kToday));
  EXPECT_EQ(r.outputText, c.output);
}

// Named by the two formats; no pair comes twice.
INSTANTIATE_TEST_SUITE_P(FormatPairs, DateParserConversion, ::testing::ValuesIn(kConversionCases),
                         [](const auto& info) {
                           // The formats in this table are not negative, so the numbers can go
                           // into the name as they are.
                           return "Format" + std::to_string(info.param.from) + "To" +
                                  std::to_string(info.param.to);
                         });

TEST(DateParser, ReadsAtMostTwentyCharactersEndingAtANul) {
  // Read whole, the text would end in "1955 1990" and fail; its first 20 are a date.
  DateRecord r = parseDateText("         22 Mar 1955 1990", 1, kToday);
  EXPECT_TRUE(r.valid);
  // The cut is made in the record's own inputText: nine blanks and the eleven characters of the
  // date make twenty, and the leading blanks stay.
  EXPECT_EQ(r.inputText, "         22 Mar 1955");
  EXPECT_EQ(r.sortValue, 19550322);

  r.inFormat = 1;
  r.outFormat = 1;
  // The explicit length 15 carries the NUL and the text after it into the string; built from the
  // literal alone, the string would already end after "1955".
  r.inputText = std::string("1955\0 junk 1990", 15);
  EXPECT_TRUE(parseDate(r, kToday));
  EXPECT_EQ(r.inputText, "1955");
  EXPECT_EQ(r.year, 1955);
}

// The same record is parsed twice. The first parse leaves 22, 3 and 19550322 behind, and the
// second fails at the unknown word before it reads a number, so a field that was not reset would
// show its old value.
TEST(DateParser, ResetsEveryResultFieldBeforeEachParse) {
  DateRecord r = parseDateText("22 Mar 1955", 1, kToday);
  // Only the text is replaced; the record still holds format 1 from the first call.
  r.inputText = "xyz 1955";
  EXPECT_FALSE(parseDate(r, kToday));
  EXPECT_EQ(r.day, 0);
  EXPECT_EQ(r.month, 0);
  EXPECT_EQ(r.sortValue, 0);
  EXPECT_EQ(r.outputText, "xyz 1955");
}

TEST(DateParser, TheCurrentYearComesFromTheGivenToday) {
  // 2001 lies after the current year 1996; in the next line it equals the current year, which is
  // still accepted.
  EXPECT_FALSE(parseDateText("2001", 1, kToday).valid);
  EXPECT_TRUE(parseDateText("2001", 1, Today{2001, 1, 1}).valid);
}

TEST(DateParser, SortValuesOrderPartialDatesBeforeFullOnesAndInvalidFirst) {
  const auto sort = [](const char* text) { return parseDateText(text, 1, kToday).sortValue; };
  // The invalid text gives 0, while the year 1 alone already gives 10000.
  EXPECT_LT(sort("22 Mar 19x5"), sort("0001"));
  EXPECT_LT(sort("1955"), sort("Jan 1955"));
  EXPECT_LT(sort("Mar 1955"), sort("01 Mar 1955"));
  // 19541231 is below 19550000, so a year without day or month still follows the whole of the year
  // before.
  EXPECT_LT(sort("31 Dec 1954"), sort("1955"));
}

// Differs from the parser's own output in format 1, which pads the day: the same date would be
// written "05 Mar 1996" there.
TEST(DateParser, TodayTextHasNoLeadingZero) {
  EXPECT_EQ(todayText(Today{1996, 3, 5}), "5 Mar 1996");
  EXPECT_EQ(todayText(Today{2001, 12, 15}), "15 Dec 2001");
}

// Numbers just outside the range give an empty string. Month 0 is the exception, with a
// placeholder entry of its own.
TEST(DateParser, MonthNamesAndQualifierWordsComeFromTheStringTable) {
  EXPECT_EQ(monthName(0), "xxx");
  EXPECT_EQ(monthName(1), "Jan");
  EXPECT_EQ(monthName(12), "Dec");
  EXPECT_EQ(monthName(13), "");
  EXPECT_EQ(qualifierWord(1), "Bef");
  EXPECT_EQ(qualifierWord(3), "Aft");
  EXPECT_EQ(qualifierWord(0), "");
  EXPECT_EQ(qualifierWord(4), "");
}

}  // namespace
}  // namespace kinvela
