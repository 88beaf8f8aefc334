// kinvtool persons, run as a user would, on a database of six entries: two persons with
// the same name, one whose name begins with a letter above 127, one without a name and
// a deleted slot.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../core/database/FixtureFiles.h"
#include "../core/database/TempFolder.h"
#include "RunTool.h"

namespace kinvela::test {
namespace {

// Both suites below use this one database. The failing calls hand it over intact, so that only the
// option under test can be the cause of the failure.
const std::string kPersons = fixturePath("PickListPersons.gen");

struct ListingCase {
  std::string name;
  std::vector<std::string> options;
  std::string out;
};

// googletest calls this when it prints a parameter; without it a failure message would show the
// struct as raw bytes.
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolPersons : public testing::TestWithParam<ListingCase> {};

TEST_P(KinvtoolPersons, PrintsTheRowsInListOrder) {
  // The fixed day keeps the expected rows from depending on the date of the run.
  std::vector<std::string> words = {"persons", kPersons, "--today", "1996-03-05"};
  words.insert(words.end(), GetParam().options.begin(), GetParam().options.end());
  const ToolRun run = runKinvtool(words);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The output is compared whole, so row order and the trailing blanks count too.
  EXPECT_EQ(run.out, GetParam().out);
}

// Five rows come from six entries: number 4 is the deleted slot and number 5 has no name. Empty
// keys sort first, so with --sort 2 entry 5 leads, and with --sort 3 the three rows without a
// reference precede J-2. Format 1 gives the years, with ? when only the birth is known, as in
// 1880-?. With --ids the number follows the name as (5), but under --sort 5 it leads as 00005. A
// hex escape takes in every hex digit after it; these end in time because j and r are not hex
// digits.
INSTANTIATE_TEST_SUITE_P(
    Options, KinvtoolPersons,
    testing::Values(
        // A new profile: by first name, with no years (free format) and no numbers.
        ListingCase{"NewProfileSettings",
                    {},
                    "  \nHans Jensen  \nHans Jensen  \nHans Peter Jensen  \n\xC3\x98jvind "
                    "Kj\xC3\xA6r  \n"},
        ListingCase{
            "LastNameWithNumbersAndYears",
            {"--sort", "2", "--ids", "--format", "1"},
            " (5)   1880-?\nJensen, Hans (3)   1850-?\nJensen, Hans (6)   \n"
            "Jensen, Hans Peter (1)   1850-1911\nKj\xC3\xA6r, \xC3\x98jvind (2)   1901-?\n"},
        ListingCase{"ReferenceWithYears",
                    {"--sort", "3", "--format", "1"},
                    "  \n  1850-?\n  1880-?\nJ-2  1850-1911\nK-1  1901-?\n"},
        ListingCase{"BirthDateShowsTheNames",
                    {"--sort", "4", "--format", "1"},
                    "Hans Jensen\nHans Jensen\nHans Peter Jensen\n\n\xC3\x98jvind Kj\xC3\xA6r\n"},
        ListingCase{"IdNumber",
                    {"--sort", "5", "--ids", "--format", "1"},
                    "00001 Hans Peter Jensen  1850-1911\n00002 \xC3\x98jvind Kj\xC3\xA6r  1901-?\n"
                    "00003 Hans Jensen  1850-?\n00005   1880-?\n00006 Hans Jensen  \n"}),
    [](const auto& info) { return info.param.name; });

class KinvtoolPersonsFails : public testing::TestWithParam<WrongCall> {};

TEST_P(KinvtoolPersonsFails, WithAOneLineMessageAndNoRows) {
  const ToolRun run = runKinvtool(GetParam().words);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
}

// Exit code 2 means that the arguments were refused, 1 that the database could not be read. The
// sort keys 0 and 6 lie on either side of the keys 2 to 5 used above. 1996-02-30 is well formed,
// but even in that leap year February ends on the 29th.
INSTANTIATE_TEST_SUITE_P(
    Calls, KinvtoolPersonsFails,
    testing::Values(WrongCall{"NoDatabase", {"persons"}, 2},
                    WrongCall{"TwoDatabases", {"persons", kPersons, kPersons}, 2},
                    WrongCall{"SortOutOfRange", {"persons", kPersons, "--sort", "6"}, 2},
                    WrongCall{"SortZero", {"persons", kPersons, "--sort", "0"}, 2},
                    WrongCall{"FormatOutOfRange", {"persons", kPersons, "--format", "8"}, 2},
                    WrongCall{"UnknownOption", {"persons", kPersons, "--reverse"}, 2},
                    WrongCall{"NotADay", {"persons", kPersons, "--today", "1996-02-30"}, 2},
                    WrongCall{"MissingFile", {"persons", fixturePath("NoSuchFile.gen")}, 1},
                    WrongCall{
                        "DamagedFile", {"persons", fixturePath("TruncatedFamilyList.gen")}, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela::test
