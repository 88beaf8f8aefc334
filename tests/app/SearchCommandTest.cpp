// kinvtool search, run as a user would on a database imported from a GEDCOM file: Hans
// and KAREN JENSEN (married in Jelling), Peter Ørsted with a note "Bror til Søren", and
// Jens Hansen born at "Jensens Gård".

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ImportedFixture.h"

namespace kinvela::test {
namespace {

struct SearchCase {
  std::string name;
  std::vector<std::string> words;  // the text and the options
  // The complete expected output, one "number<TAB>field :" line for each hit.
  std::string out;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class KinvtoolSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(KinvtoolSearch, ListsEachHitWithItsKindOfField) {
  const ImportedDatabase database("gedcom/DoubtfulDates.ged");
  std::vector<std::string> words = {"search", database.file()};
  words.insert(words.end(), GetParam().words.begin(), GetParam().words.end());
  const ToolRun run = runKinvtool(words);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The whole output is compared, so an extra, missing or reordered hit fails. A search without
  // hits still exits with 0 and prints nothing.
  EXPECT_EQ(run.out, GetParam().out);
}

// A person gives one line even when two fields match: "jens" is in both the name and the birth
// place of person 5, yet only Name is listed, while "jensen" reaches 5 through the place alone.
// The escapes are UTF-8, C3 B8 for ø and C3 98 for Ø; A to Z match in either case, but these two
// do not match each other. "jelling" stays hidden without --families, and also when --fields
// leaves out the places.
INSTANTIATE_TEST_SUITE_P(
    Keys, KinvtoolSearch,
    testing::Values(
        SearchCase{
            "SmallLettersFindCapitals", {"jensen"}, "1\tName :\n2\tName :\n5\tBirth place :\n"},
        SearchCase{
            "PlacesOnlyFindTheBirthPlace", {"jens", "--fields", "places"}, "5\tBirth place :\n"},
        SearchCase{"NamesBeforePlaces", {"jens"}, "1\tName :\n2\tName :\n5\tName :\n"},
        SearchCase{"SmallOSlashDoesNotFindTheCapital", {"\xC3\xB8rsted"}, ""},
        SearchCase{"CapitalOSlashFindsIt", {"\xC3\x98RSTED"}, "3\tName :\n"},
        SearchCase{"NotesWithAnOSlash", {"s\xC3\xB8ren", "--fields", "notes"}, "3\tNote :\n"},
        SearchCase{"FamiliesOnlyWhenAsked", {"jelling"}, ""},
        SearchCase{"FamiliesAfterThePersons",
                   {"1870", "--families", "--fields", "dates,names"},
                   "1\tMarriage :\n2\tMarriage :\n"},
        SearchCase{
            "FamilyFieldsAreGatedToo", {"jelling", "--families", "--fields", "names,dates"}, ""},
        SearchCase{"NotThere", {"zzzq", "--families"}, ""}),
    [](const auto& info) { return info.param.name; });

class KinvtoolSearchFails : public testing::TestWithParam<WrongCall> {};

TEST_P(KinvtoolSearchFails, WithAOneLineMessageAndNoHits) {
  const ToolRun run = runKinvtool(GetParam().words);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(isOneLine(run.err)) << run.err;
}

const std::string kSmall = fixturePath("SmallFamily.gen");

// Exit code 2 is for a wrong command line, 1 for a database that cannot be read. The key "ab" is
// too short, while "abc" passes that check and gets as far as the file in the last two cases. One
// unknown name, as in "names,age", rejects the whole field list.
INSTANTIATE_TEST_SUITE_P(
    Calls, KinvtoolSearchFails,
    testing::Values(
        WrongCall{"NoText", {"search", kSmall}, 2},
        WrongCall{"KeyTooShort", {"search", kSmall, "ab"}, 2},
        WrongCall{"UnknownField", {"search", kSmall, "abc", "--fields", "names,age"}, 2},
        WrongCall{"NoField", {"search", kSmall, "abc", "--fields", ""}, 2},
        WrongCall{"MissingFile", {"search", fixturePath("NoSuchFile.gen"), "abc"}, 1},
        WrongCall{"DamagedFile", {"search", fixturePath("TruncatedFamilyList.gen"), "abc"}, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kinvela::test
