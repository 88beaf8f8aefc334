/*
 * Builds small databases in memory, exports them as GEDCOM text and compares the result line by
 * line with what is expected. A test fills the database through the builder, then collects a set
 * for a mode and, where the mode needs one, a start person; the text is written from that set and
 * the profile. Helpers cut the fixed header and the trailer away, so that most expectations name
 * just the person and family records. Families are numbered in the order in which a test creates
 * them, so changing the order of the builder calls changes the expected F numbers.
 */
#include "core/gedcom/GedcomExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "../database/TempFolder.h"
#include "GedcomTestSupport.h"
#include "core/database/TextSlot.h"

namespace kinvela {
namespace {

using test::crLfLines;
using test::DatabaseBuilder;
using test::kGedcomToday;
using Lines = std::vector<std::string>;

// The date comes from the day handed to the export and the path is the one exported() passes in,
// turned into capitals. records() cuts off as many lines as this list has, so a header line added
// to the export must be added here too.
const Lines kHeader = {"0 HEAD",
                       "1 SOUR KINVEL",
                       "2 VERS 2.0",
                       "1 DATE 5 Mar 1996",
                       "1 DEST PAF",
                       "1 CHAR ANSI",
                       "1 FILE C:\\DATA\\SMITH.GED"};

class GedcomExport : public ::testing::Test {
 protected:
  // A start of 0 stands for no start person and becomes a null pointer. If no set can be
  // collected, the expectation fails and an empty text comes back, so the missing set is never
  // dereferenced.
  std::string exported(int mode = kIncludeAllPersons, std::int16_t start = 0) {
    const auto set = collectExportSet(db, mode, start ? db.persons.personByNumber(start) : nullptr);
    EXPECT_TRUE(set.has_value());
    return set ? gedcomText(*set, profile, kGedcomToday, "c:\\data\\smith.ged") : "";
  }
  // The lines of the records, without the header and the trailer.
  Lines records(int mode = kIncludeAllPersons, std::int16_t start = 0) {
    // The checks are EXPECT and not ASSERT because an ASSERT returns without a value, which a
    // function that returns lines cannot do.
    Lines lines = crLfLines(exported(mode, start));
    EXPECT_GE(lines.size(), kHeader.size() + 1);
    EXPECT_TRUE(std::equal(kHeader.begin(), kHeader.end(), lines.begin()));
    EXPECT_EQ(lines.back(), "0 TRLR");
    // Drops the seven header lines from the front and one trailer line from the back. Index 0 of
    // the result is therefore the first record's level-0 line.
    return Lines(lines.begin() + static_cast<long>(kHeader.size()), lines.end() - 1);
  }
  // The level-0 lines only.
  Lines recordLines(int mode, std::int16_t start) {
    Lines all = records(mode, start);
    Lines level0;
    std::copy_if(all.begin(), all.end(), std::back_inserter(level0),
                 [](const std::string& line) { return line[0] == '0'; });
    return level0;
  }
  // Compares whole lines, so "1 FAMS @F1@" is not found in a longer line that merely begins that
  // way.
  bool hasLine(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  Database db;
  Profile profile;
  // Holds on to db, so it has to stay declared after it: members are initialised in the order of
  // their declaration.
  DatabaseBuilder build{db};
};

// Compares the raw text instead of going through records(), which also pins the CR LF after the
// last line. A person without a name still gets a NAME line, with the blank after the tag.
TEST_F(GedcomExport, OnePersonWithoutDataGivesHeaderThreeLinesAndTrailer) {
  build.person(1);
  EXPECT_EQ(exported(),
            "0 HEAD\r\n1 SOUR KINVEL\r\n2 VERS 2.0\r\n1 DATE 5 Mar 1996\r\n1 DEST PAF\r\n"
            "1 CHAR ANSI\r\n1 FILE C:\\DATA\\SMITH.GED\r\n"
            "0 @I1@ INDI\r\n1 NAME \r\n1 SEX M\r\n0 TRLR\r\n");
}

TEST_F(GedcomExport, PersonRecordHasEveryFieldInItsPlace) {
  // Entry i of the tags belongs to the text in kUserFieldSlot + i. The cause goes into the death
  // block and the nationality becomes a NATI line; of the two slots with the same tag the first is
  // written, so "Swedish" is expected nowhere.
  profile.userFieldTag = {1, 2, 2};  // cause of death, nationality, nationality again
  Person& p = build.named(1, "Hans Peter Jensen");
  build.named(2, "Maren Hansen", false);
  build.couple(1, 2);
  // The second couple created, hence family 2 and the FAMC @F2@ at the end of the record.
  build.couple(5, 6, {1});
  p.event(Person::kBirth)->setDate("12 Mar 1850");
  p.event(Person::kBirth)->setPlace("Ribe");
  p.event(Person::kBirth)->setSource("Church book\r\np. 12");
  p.event(Person::kBirth)->setQuality("2");
  p.event(Person::kChristening)->setDate("20 Mar 1850");
  p.event(Person::kDeath)->setDate("1 Jan 1911");
  p.event(Person::kDeath)->setPlace("Ribe");
  p.event(Person::kDeath)->setQuality("3");  // no source: no QUAY
  p.event(Person::kBurial)->setPlace("Ribe kirkeg\xE5rd");
  p.setTextSlot(Person::kBirthNameSlot, "Jensen");
  p.setTextSlot(Person::kReferenceSlot, "R-1");
  p.setTextSlot(Person::kOccupationSlot, "Farmer");
  // The line break at the end of the address adds no empty CONT line, whereas the empty line in
  // the middle of the notes below is kept as "2 CONT ".
  p.setTextSlot(Person::kAddressSlot, "Main St 1\r\nRibe\r\n");
  p.setTextSlot(Person::kNotesSlot, "a\r\n\r\nb");
  p.setTextSlot(Person::kUserFieldSlot, "Fever");
  p.setTextSlot(Person::kUserFieldSlot + 1, "Danish");
  p.setTextSlot(Person::kUserFieldSlot + 2, "Swedish");
  p.setField(70, 2);
  const Lines lines = records();
  // Person 1's record runs up to the level-0 line of person 2, so the other persons and the
  // families stay out of the comparison.
  const Lines person(lines.begin(), std::find(lines.begin() + 1, lines.end(), "0 @I2@ INDI"));
  EXPECT_EQ(person, (Lines{"0 @I1@ INDI",
                           "1 NAME Hans Peter/Jensen/",
                           "1 SEX M",
                           "1 BIRT",
                           "2 DATE 12 Mar 1850",
                           "2 PLAC Ribe",
                           "2 SOUR Church book",
                           "3 CONT p. 12",
                           "2 QUAY 2",
                           "1 CHR",
                           "2 DATE 20 Mar 1850",
                           "1 DEAT",
                           "2 DATE 1 Jan 1911",
                           "2 PLAC Ribe",
                           "2 CAUS Fever",
                           "1 BURI",
                           "2 PLAC Ribe kirkeg\xE5rd",
                           "1 REFN R-1",
                           "1 OCCU Farmer",
                           "1 ADDR Main St 1",
                           "2 CONT Ribe",
                           "1 NOTE a",
                           "2 CONT ",
                           "2 CONT b",
                           "1 NATI Danish",
                           "1 FAMS @F1@",
                           "1 FAMC @F2@"}));
}

// The cause needs a death block of its own to be written, and comes back from it.
TEST_F(GedcomExport, ACauseOfDeathWithoutDateOrPlaceWritesADeathBlockForIt) {
  profile.userFieldTag = {0, 1, 0};
  build.named(1, "Hans Jensen").setTextSlot(Person::kUserFieldSlot + 1, "Fever");
  // A death with nothing but a source is the counterpart: it has no cause, date or place, so
  // person 2 gets no DEAT line.
  build.named(2, "Maren Hansen", false).event(Person::kDeath)->setSource("Church book");
  const std::string text = exported();
  const Lines lines = crLfLines(text);
  const Lines person(lines.begin() + static_cast<long>(kHeader.size()), lines.end() - 1);
  EXPECT_EQ(person, (Lines{"0 @I1@ INDI", "1 NAME Hans/Jensen/", "1 SEX M", "1 DEAT",
                           "2 CAUS Fever", "0 @I2@ INDI", "1 NAME Maren/Hansen/", "1 SEX F"}));
  Database back;
  // Reads the text back with the same profile, because the profile is what ties CAUS to the second
  // user field.
  const ImportOutcome outcome = test::importText(text, back, profile);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(outcome.result.linesNotHandled, 0);
  EXPECT_EQ(back.persons.personByNumber(1)->textSlot(Person::kUserFieldSlot + 1), "Fever");
}

TEST_F(GedcomExport, FamilyRecordWritesMembersMarriageAndDivorce) {
  build.named(1, "Hans Jensen");
  build.named(2, "Maren Hansen", false);
  Family& family = build.couple(1, 2, {3, 4});
  family.setMarriageDate("3 May 1875");
  family.setMarriagePlace("Ribe");
  family.event().setSource("Register\r\nentry 7");
  // No QUAY line is expected for the marriage although it has a source, unlike the birth of a
  // person, where source and quality are both written.
  family.event().setQuality("3");
  // The marriage block is expected even though the couple is marked as not married, since there is
  // a date and a place to write.
  family.setMarried(false);
  family.setDivorceDate("1 Jan 1890");
  Family& second = build.couple(3, 0);
  second.setDivorceDate("x");  // shorter than two characters: no divorce
  const Lines lines = records();
  const auto first = std::find(lines.begin(), lines.end(), "0 @F1@ FAM");
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(Lines(first, lines.end()),
            (Lines{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "1 CHIL @I4@",
                   "1 MARR", "2 DATE 3 May 1875", "2 PLAC Ribe", "2 SOUR Register",
                   "3 CONT entry 7", "1 DIV", "2 DATE 1 Jan 1890", "0 @F2@ FAM", "1 HUSB @I3@"}));
}

TEST_F(GedcomExport, MarriagePlaceStoredEmptyWritesTheMarriageWithAnEmptyPlace) {
  build.named(1, "Hans Jensen");
  build.named(2, "Maren Hansen", false);
  // With true the empty place counts as present, which is enough to open the block; the line then
  // ends in the blank after PLAC.
  build.couple(1, 2).setMarriagePlace("", true);
  build.couple(1, 0).setMarriagePlace("");  // no place at all: no marriage block
  const Lines lines = records();
  const auto first = std::find(lines.begin(), lines.end(), "0 @F1@ FAM");
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(Lines(first, lines.end()), (Lines{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 MARR",
                                              "2 PLAC ", "0 @F2@ FAM", "1 HUSB @I1@"}));
}

// A date or a place is what opens an event block. Source and quality are written inside a block
// but do not start one, so the birth disappears as a whole.
TEST_F(GedcomExport, EventWithOnlyASourceWritesNoBlock) {
  Person& p = build.named(1, "Hans");
  p.event(Person::kBirth)->setSource("Church book");
  p.event(Person::kBirth)->setQuality("2");
  EXPECT_EQ(records(), (Lines{"0 @I1@ INDI", "1 NAME Hans", "1 SEX M"}));
}

struct NameCase {
  const char* name;
  std::string stored;
  std::string line;
};

// GoogleTest finds this by argument lookup and shows the case's name in its messages; without it
// the parameter would be printed as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in a second copy of that base.
class GedcomExportNames : public GedcomExport, public testing::WithParamInterface<NameCase> {};

TEST_P(GedcomExportNames, GetTheLastWordBetweenSlashes) {
  build.named(1, GetParam().stored);
  EXPECT_EQ(records()[1], GetParam().line);
}

// Trailing spaces go when there are two words to split: "Hans Jensen  " gives "Hans/Jensen/". A
// single word keeps them and gets no slashes. Two stored spaces give three after NAME, the first
// being the separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, GedcomExportNames,
    testing::Values(NameCase{"GivenNamesAndSurname", "Hans Peter Jensen",
                             "1 NAME Hans Peter/Jensen/"},
                    NameCase{"OneWord", "Jensen", "1 NAME Jensen"},
                    NameCase{"TrailingSpaces", "Hans Jensen  ", "1 NAME Hans/Jensen/"},
                    NameCase{"OneWordAndTrailingSpaces", "Jensen  ", "1 NAME Jensen  "},
                    NameCase{"SpacesOnly", "  ", "1 NAME   "}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// A text of several lines in a field that the file holds on one line is written as one
// line per text line; no line break, CR or LF alone, gets into the file's structure.
TEST_F(GedcomExport, LineBreaksNeverReachTheFileStructure) {
  Person& p = build.named(1, "Hans Jensen\r\nHans Peter Jensen");
  p.setTextSlot(Person::kOccupationSlot, "Farmer\nSmith");
  p.setTextSlot(Person::kNotesSlot, "a\nb\rc");
  p.event(Person::kBirth)->setPlace("Ribe\r\n0 @I9@ INDI");
  const std::string text = exported();
  for (const std::string& line : crLfLines(text)) {
    // A break that slipped through would leave a piece of text at the start of a line, where a
    // level digit has to stand.
    EXPECT_TRUE(!line.empty() && line[0] >= '0' && line[0] <= '9') << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
  const Lines lines = records();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "0 @I9@ INDI"), 0);
  EXPECT_TRUE(hasLine(lines, "1 NAME Hans/Jensen/"));
  EXPECT_TRUE(hasLine(lines, "1 NAME Hans Peter/Jensen/"));
  EXPECT_TRUE(hasLine(lines, "1 OCCU Farmer"));
  EXPECT_TRUE(hasLine(lines, "1 OCCU Smith"));
  // The second line of the place looks like a record of its own. It becomes a PLAC value with each
  // @ doubled, so it cannot be taken for a person's record.
  EXPECT_TRUE(hasLine(lines, "2 PLAC 0 @@I9@@ INDI"));
  EXPECT_TRUE(hasLine(lines, "2 CONT c"));
}

// Father 2 and mother 3 of person 1; the father married again (wife 4, child 5).
TEST_F(GedcomExport, AncestorsLeaveOutTheFathersSecondMarriage) {
  build.couple(2, 3, {1});
  build.couple(2, 4, {5});
  // Wife 4 and child 5 are missing, and so is family 2. The father is written, but his link to
  // that second family must go as well, or it would point to a record that is not in the file.
  EXPECT_EQ(recordLines(kIncludeAncestors, 1),
            (Lines{"0 @I1@ INDI", "0 @I2@ INDI", "0 @I3@ INDI", "0 @F1@ FAM"}));
  const Lines lines = records(kIncludeAncestors, 1);
  EXPECT_TRUE(hasLine(lines, "1 FAMS @F1@"));
  EXPECT_FALSE(hasLine(lines, "1 FAMS @F2@"));
  EXPECT_TRUE(hasLine(lines, "1 FAMC @F1@"));
}

// Person 1 with parents 8 and 9; married to 2 (children 3, 4) and to 5 (child 6); child 3
// is married to 7.
TEST_F(GedcomExport, FamilyModeTakesSpousesAndChildrenButNotTheParents) {
  // The couples become families 1 to 4 in this order: the parents, the two marriages of person 1,
  // and the marriage of child 3.
  build.couple(8, 9, {1});
  build.couple(1, 2, {3, 4});
  build.couple(1, 5, {6});
  build.couple(7, 3);
  EXPECT_EQ(recordLines(kIncludeFamily, 1),
            (Lines{"0 @I1@ INDI", "0 @I2@ INDI", "0 @I3@ INDI", "0 @I4@ INDI", "0 @I5@ INDI",
                   "0 @I6@ INDI", "0 @F2@ FAM", "0 @F3@ FAM"}));
  const Lines lines = records(kIncludeFamily, 1);
  EXPECT_FALSE(hasLine(lines, "1 FAMC @F1@"));
  // Children 3 and 4 make the two; child 6 belongs to family 3.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "1 FAMC @F2@"), 2);
  EXPECT_FALSE(hasLine(lines, "1 FAMS @F4@"));
  // The descendants' modes take the child's spouse 7, and mode 5 also 7's parents.
  EXPECT_TRUE(hasLine(recordLines(kIncludeDescendantsWithSpouses, 1), "0 @I7@ INDI"));
}

TEST_F(GedcomExport, ModesTwoToSixNeedAStartPerson) {
  build.person(1);
  for (int mode = kIncludeAncestors; mode <= kIncludeFamily; ++mode) {
    EXPECT_FALSE(collectExportSet(db, mode, nullptr).has_value()) << mode;
  }
  // Numbers outside the modes are refused too, and 7 is refused even with a valid start person.
  EXPECT_FALSE(collectExportSet(db, 0, nullptr).has_value());
  EXPECT_FALSE(collectExportSet(db, 7, db.persons.personByNumber(1)).has_value());
}

struct ModeCase {
  const char* name;
  int mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class GedcomExportNumbersAbove16000 : public GedcomExport,
                                      public testing::WithParamInterface<ModeCase> {};

// The inclusion marks reach every number the database can hold, also past 16000.
TEST_P(GedcomExportNumbersAbove16000, AreLinked) {
  build.couple(16003, 16004, {16005});
  const Lines lines = records(GetParam().mode, 16003);
  EXPECT_TRUE(hasLine(lines, "1 HUSB @I16003@"));
  EXPECT_TRUE(hasLine(lines, "1 WIFE @I16004@"));
  EXPECT_TRUE(hasLine(lines, "1 CHIL @I16005@"));
  EXPECT_TRUE(hasLine(lines, "1 FAMC @F1@"));
  // One line from the husband and one from the wife; the child has FAMC instead.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "1 FAMS @F1@"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GedcomExportNumbersAbove16000,
    testing::Values(ModeCase{"AllPersons", kIncludeAllPersons},
                    ModeCase{"DescendantsWithSpouses", kIncludeDescendantsWithSpouses}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(GedcomExport, DeletedEntriesAreNotWritten) {
  build.couple(1, 2, {3});
  // Person(0) and Family(0) are the deleted entries. The family takes number 2, so the next couple
  // becomes family 3: deleted numbers leave a gap and the later ones do not move up.
  db.persons.replace(1, Person(0));
  db.families.append(Family(0));
  build.couple(1, 3);
  EXPECT_EQ(recordLines(kIncludeAllPersons, 0),
            (Lines{"0 @I1@ INDI", "0 @I3@ INDI", "0 @F1@ FAM", "0 @F3@ FAM"}));
}

std::string fileText(const std::string& path) {
  // Binary mode keeps CR LF as it stands on disk on every platform. A file that cannot be opened
  // gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(GedcomExport, WritesTheFileWithItsPathInCapitals) {
  const test::TempFolder folder;
  const std::string path = folder.file("Smith.ged");
  // Puts an older file in the way, which the export has to replace. The temporary stream closes at
  // the end of the statement, before the export opens the path.
  std::ofstream(path) << "old";
  build.named(1, "S\xF8ren Kierkegaard");
  const auto set = collectExportSet(db, kIncludeAllPersons, nullptr);
  EXPECT_FALSE(writeGedcom(path, *set, profile, kGedcomToday).has_value());
  const Lines lines = crLfLines(fileText(path));
  ASSERT_GT(lines.size(), 9u);
  std::string upper = path;
  // Changes a to z and nothing else, as the expected path must not depend on the locale.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  EXPECT_EQ(lines[6], "1 FILE " + upper);
  EXPECT_EQ(lines[8], "1 NAME S\xF8ren/Kierkegaard/");
  EXPECT_EQ(writeGedcom(folder.file("missing/x.ged"), *set, profile, kGedcomToday),
            FileWriteError::cannotCreate);
  // Neither the successful nor the failed write may leave another file behind.
  EXPECT_EQ(folder.listing(), "Smith.ged");
}

}  // namespace
}  // namespace kinvela
