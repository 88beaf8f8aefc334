/*
 * Runs kinvtool date and compares its whole output: a block of six lines, built by dateBlock, for
 * calls that are accepted, or one usage line for calls that are not. Two tables drive the
 * parameterised tests. The accepted calls in the table fix today with --today, since a date after
 * today is invalid and results would otherwise follow the clock; one separate test leaves the
 * option out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RunTool.h"

namespace kinvela::test {
namespace {

// sort is passed in rather than computed: a valid date gives year × 10000 + month × 100 + day, so
// 22 March 1955 is 19550322, while invalid dates and free text give 0.
std::string dateBlock(const char* valid, int day, int month, int year, long sort,
                      const std::string& text) {
  return std::string("valid: ") + valid + "\nday: " + std::to_string(day) +
         "\nmonth: " + std::to_string(month) + "\nyear: " + std::to_string(year) +
         "\nsort: " + std::to_string(sort) + "\ntext: " + text + "\n";
}

struct DateRun {
  std::string name;
  std::vector<std::string> arguments;
  std::string out;
};

void PrintTo(const DateRun& r, std::ostream* os) { *os << r.name; }

// In the rows with format 0 or none, text is accepted as it stands: valid is yes while all number
// fields are 0. An invalid date still shows the fields that were read, such as day 32, but its
// sort is 0.
const DateRun kDateRuns[] = {
    {"QualifierAndMonthInTheirTableForm",
     {"date", "--format", "1", "--today", "1996-03-05", "abt 22 mar 1955"},
     dateBlock("yes", 22, 3, 1955, 19550322, "Abt 22 Mar 1955")},
    {"InvalidShowsWhatWasReadAndTheText",
     {"date", "--format", "1", "--today", "1996-03-05", "32 Mar 1955"},
     dateBlock("no", 32, 3, 1955, 0, "32 Mar 1955")},
    {"AfterTodayIsInvalid",
     {"date", "--today", "1996-03-05", "--format", "1", "1997"},
     dateBlock("no", 0, 0, 1997, 0, "1997")},
    {"MonthFirstFormatWritesZeroFields",
     {"date", "--format", "5", "--today", "1996-03-05", "1955"},
     dateBlock("yes", 0, 0, 1955, 19550000, "00-00-1955")},
    {"DefaultFormatIsTheInstallationFreeFormat",
     {"date", "--today", "1996-03-05", "22 Mar 1955"},
     dateBlock("yes", 0, 0, 0, 0, "22 Mar 1955")},
    {"TerminalTextIsUtf8BothWays",
     {"date", "--format", "0", "--today", "1996-03-05", "S\xC3\xB8ren 1955"},
     dateBlock("yes", 0, 0, 0, 0, "S\xC3\xB8ren 1955")},
    {"NonAsciiLetterIsNoMonthName",
     {"date", "--format", "1", "--today", "1996-03-05", "M\xC3\xA4r 1955"},
     dateBlock("no", 0, 0, 0, 0, "M\xC3\xA4r 1955")},
    {"LeapDayIsAValidToday",
     {"date", "--format", "2", "--today", "1996-02-29", "29-02-1996"},
     dateBlock("yes", 29, 2, 1996, 19960229, "29-02-1996")},
    {"OneDigitDayAtTheStartIsRead",
     {"date", "--format", "1", "--today", "1996-03-05", "8 JUL 1678"},
     dateBlock("yes", 8, 7, 1678, 16780708, "08 Jul 1678")},
    {"NegativeYearIsInvalid",
     {"date", "--format", "1", "--today", "1996-03-05", "-955"},
     dateBlock("no", 0, 0, -955, 0, "-955")},
};

class KinvtoolDate : public ::testing::TestWithParam<DateRun> {};

TEST_P(KinvtoolDate, PrintsTheParsedDate) {
  const ToolRun run = runKinvtool(GetParam().arguments);
  // An invalid date is reported in the block, not by the exit code.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Runs, KinvtoolDate, ::testing::ValuesIn(kDateRuns),
                         [](const auto& info) { return info.param.name; });

TEST(KinvtoolDate, TodayDefaultsToTheSystemDate) {
  // Valid only when today is read from the clock (the core's own default is 1996).
  const ToolRun run = runKinvtool({"date", "--format", "1", "2020"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, dateBlock("yes", 0, 0, 2020, 20200000, "2020"));
}

struct WrongDateCall {
  std::string name;
  std::vector<std::string> arguments;
};

void PrintTo(const WrongDateCall& c, std::ostream* os) { *os << c.name; }

// Some rows come close to a valid call: 1x begins with a digit, +996-03-05 has the ten characters
// of a proper date, and 1995-02-29 fails where 1996-02-29 is accepted in the other table.
const WrongDateCall kWrongDateCalls[] = {
    {"UnknownOption", {"date", "--what", "1955"}},
    {"FormatAboveSeven", {"date", "--format", "8", "1955"}},
    {"NegativeFormat", {"date", "--format", "-1", "1955"}},
    {"FormatNotANumber", {"date", "--format", "1x", "1955"}},
    {"FormatWithoutValueOrText", {"date", "--format"}},
    {"NoText", {"date"}},
    {"TextInTwoArguments", {"date", "22", "Mar 1955"}},
    {"TodayWithoutLeadingZeros", {"date", "--today", "1996-3-5", "1955"}},
    {"TodayNotInALeapYear", {"date", "--today", "1995-02-29", "1955"}},
    {"TodayMonthThirteen", {"date", "--today", "1996-13-01", "1955"}},
    {"TodayYearWithASign", {"date", "--today", "+996-03-05", "1955"}},
};

class KinvtoolDateWrongCall : public ::testing::TestWithParam<WrongDateCall> {};

TEST_P(KinvtoolDateWrongCall, PrintsOneUsageLineAndExitsTwo) {
  const ToolRun run = runKinvtool(GetParam().arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  // Every wrong call gets the same line, whichever argument is at fault, on standard error with
  // standard output empty.
  EXPECT_EQ(run.err,
            "usage: kinvtool date [--format 0-7] [--today YYYY-MM-DD] [--profile FILE] TEXT\n");
}

INSTANTIATE_TEST_SUITE_P(Calls, KinvtoolDateWrongCall, ::testing::ValuesIn(kWrongDateCalls),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela::test
