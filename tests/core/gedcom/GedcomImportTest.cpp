/*
 * Feeds GEDCOM texts to the importer and checks what arrives in a Database: persons, families, the
 * links between them, the list of lines not taken, and the failure when a file is refused. A
 * typical test goes through run, which puts kHead before its lines, calls importText and leaves
 * the records in the fixture's db, where person and family look them up by number. Parameterized
 * suites repeat one test body over a table of cases named by caseName. For the large file,
 * LargeFile builds the text and the expected records together, and largePerson and largeFamily
 * bring the database's records into the same form for comparing. Within one test db lives on, so a
 * second import replaces or extends what the first one left.
 */
#include "core/gedcom/GedcomImport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../database/TempFolder.h"
#include "GedcomTestSupport.h"

namespace kinvela {
namespace {

using test::importText;
using test::joinLines;
using Lines = std::vector<std::string>;

// CHAR ANSI matters here: with it the bytes of a value pass through unchanged, so tests that put
// this head first can compare plain strings. A test that needs another character set or its own
// header lines writes a head of its own and calls importText directly.
const std::string kHead = joinLines({"0 HEAD", "1 SOUR KINVEL", "2 VERS 2.0", "1 CHAR ANSI"});

// A case described in words as a test name: "a person's date" gives APersonsDate.
std::string caseName(std::string_view words) {
  // googletest accepts just letters, digits and underscores in the name of a parameterized case,
  // and the names must differ within a suite. Two descriptions that differ only in punctuation or
  // spacing would therefore clash.
  std::string name;
  bool startOfWord = true;
  for (const char c : words) {
    if (c == ' ') {
      startOfWord = true;
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      // A character that is neither a space nor alphanumeric is dropped and leaves startOfWord as
      // it was, so the s after the apostrophe in "person's" stays small. The casts are needed
      // because isalnum and toupper are undefined for negative char values.
      name += startOfWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      startOfWord = false;
    }
  }
  return name;
}

// Serves as the name generator of INSTANTIATE_TEST_SUITE_P for a parameter type that has a name
// member convertible to string_view.
template <class Case>
std::string caseNameOf(const testing::TestParamInfo<Case>& info) {
  return caseName(info.param.name);
}

// googletest builds a new fixture for each test and each parameter, so db starts empty and profile
// starts with its defaults. Nothing carries over from one test to the next.
class GedcomImport : public ::testing::Test {
 protected:
  // Imports the head and the given lines as a new database (or into the open one).
  ImportResult run(std::initializer_list<std::string> lines, bool createNew = true) {
    // An ASSERT macro can't be used here because the function returns a value. After an unexpected
    // failure the test goes on with the result as it stands, so later checks may fail too; the
    // first message is the one to read. Texts meant to be refused need importText itself.
    const ImportOutcome outcome = importText(kHead + joinLines(lines), db, profile, createNew);
    EXPECT_FALSE(outcome.failure.has_value());
    return outcome.result;
  }
  // A missing number fails the test but still yields an empty Person, so a chain such as
  // person(1).name() doesn't dereference null. The reference is to the record the database holds,
  // not to a copy, so fetch it again after another import.
  const Person& person(int n) {
    static const Person none;
    const Person* p = db.persons.personByNumber(n);
    EXPECT_NE(p, nullptr) << n;
    return p ? *p : none;
  }
  const Family& family(int n) {
    static const Family none;
    const Family* f = db.families.familyByNumber(n);
    EXPECT_NE(f, nullptr) << n;
    return f ? *f : none;
  }
  // Child positions run from 1 to childCount, not from 0. The values are person numbers in the
  // order the family keeps them, so comparing the vectors checks the order as well.
  static std::vector<int> children(const Family& f) {
    std::vector<int> numbers;
    for (int i = 1; i <= f.childCount(); ++i) numbers.push_back(f.child(i));
    return numbers;
  }
  // Marriage positions also count from 1, and the values are family numbers.
  static std::vector<int> marriages(const Person& p) {
    std::vector<int> numbers;
    for (int i = 1; i <= p.marriageCount(); ++i) numbers.push_back(p.marriage(i));
    return numbers;
  }

  Database db;
  Profile profile;
};

TEST_F(GedcomImport, ASmallFileBecomesANewDatabase) {
  // This person must be gone afterwards: createNew is true by default, so the database ends with
  // the 3 persons of the file and not with 4.
  db.persons.addPerson();
  const ImportResult result = run({"0 @U1@ SUBM",
                                   "1 NAME Ingrid Holm",
                                   "1 ADDR Ribe",
                                   "0 @I1@ INDI",
                                   "1 NAME Hans Peter/Jensen/",
                                   "1 SEX M",
                                   "1 BIRT",
                                   "2 DATE 12 Mar 1850",
                                   "2 PLAC Ribe",
                                   "2 SOUR Church book",
                                   "3 CONT p. 12",
                                   "2 QUAY 2",
                                   "1 OCCU Farmer",
                                   "1 REFN R-1",
                                   "1 FAMS @F1@",
                                   "0 @I2@ INDI",
                                   "1 NAME Maren /Hansen/",
                                   "1 SEX F",
                                   "1 FAMS @F1@",
                                   "0 @I3@ INDI",
                                   "1 NAME Jens",
                                   "1 SEX m",
                                   "1 FAMC @F1@",
                                   "0 @F1@ FAM",
                                   "1 HUSB @I1@",
                                   "1 WIFE @I2@",
                                   "1 CHIL @I3@",
                                   "1 MARR",
                                   "2 DATE 3 May 1875",
                                   "2 PLAC Ribe",
                                   "1 DIV",
                                   "2 DATE 1 Jan 1890",
                                   "0 TRLR"});
  EXPECT_EQ(result.persons, 3);
  EXPECT_EQ(result.families, 1);
  // The first line not taken goes into the failure message. The check for an empty list guards the
  // index in case the count and the list disagree.
  EXPECT_EQ(result.linesNotHandled, 0) << (result.notHandled.empty() ? "" : result.notHandled[0]);
  EXPECT_EQ(result.sentBy, "Ingrid Holm");
  EXPECT_EQ(result.personsInDatabase, 3);
  EXPECT_EQ(result.familiesInDatabase, 1);

  const Person& hans = person(1);
  EXPECT_EQ(hans.number(), 1);
  EXPECT_EQ(hans.name(), "Hans Peter Jensen");
  EXPECT_TRUE(hans.isMale());
  EXPECT_EQ(hans.event(Person::kBirth)->date(), "12 Mar 1850");
  EXPECT_EQ(hans.event(Person::kBirth)->place(), "Ribe");
  // CONT adds its value as a new line, and texts keep CR LF between their lines.
  EXPECT_EQ(hans.event(Person::kBirth)->source(), "Church book\r\np. 12");
  EXPECT_EQ(hans.event(Person::kBirth)->quality(), "2");
  EXPECT_EQ(hans.textSlot(Person::kOccupationSlot), "Farmer");
  EXPECT_EQ(hans.reference(), "R-1");
  EXPECT_EQ(marriages(hans), (std::vector<int>{1}));
  EXPECT_EQ(person(2).name(), "Maren Hansen");
  EXPECT_FALSE(person(2).isMale());
  EXPECT_FALSE(person(3).isMale());  // a small m is not male
  EXPECT_EQ(person(3).parentFamily(), 1);

  const Family& f = family(1);
  EXPECT_EQ(f.number(), 1);
  EXPECT_EQ(f.husband(), 1);
  EXPECT_EQ(f.wife(), 2);
  EXPECT_EQ(children(f), (std::vector<int>{3}));
  EXPECT_EQ(f.marriageDate(), "3 May 1875");
  EXPECT_EQ(f.marriagePlace(), "Ribe");
  EXPECT_EQ(f.divorceDate(), "1 Jan 1890");

  // A new database takes its file name from the imported file and counts as changed. An import
  // that adds to an open database leaves the name alone, as ASecondImportIsAddedAfterTheFirst
  // checks.
  EXPECT_EQ(db.fileName, "/data/SMITH.GEN");
  EXPECT_TRUE(db.hasFileName);
  EXPECT_TRUE(db.databaseChanged);
}

// The last character of the path is replaced, whatever the extension is: "family.gedcom" becomes
// "family.gedcon". A lower-case letter gives n and anything else gives N, which is why the digit
// in "backup.ge1" turns into a capital. An empty path stays empty.
TEST(GedcomImportedDatabaseName, TheNFollowsTheCaseOfTheLetterItReplaces) {
  const std::pair<std::string, std::string> cases[] = {
      {"/data/smith.ged", "/data/smith.gen"}, {"/DATA/SMITH.GED", "/DATA/SMITH.GEN"},
      {"Smith.Ged", "Smith.Gen"},             {"family.gedcom", "family.gedcon"},
      {"backup.ge1", "backup.geN"},           {"", ""}};
  for (const auto& [path, name] : cases) EXPECT_EQ(importedDatabaseName(path), name) << path;
}

// Cross-references are resolved within the file being imported, and the numbers then continue
// after the records already there. With 2 persons and 1 family from the first run, @I1@ of the
// second becomes person 3, @I2@ person 4 and @F1@ family 2, and family 1 keeps its own child 2.
TEST_F(GedcomImport, ASecondImportIsAddedAfterTheFirst) {
  const std::initializer_list<std::string> file = {
      "0 @I1@ INDI", "1 NAME Hans", "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME Jens",
      "1 FAMC @F1@", "0 @F1@ FAM",  "1 HUSB @I1@", "1 CHIL @I2@", "0 TRLR"};
  run(file);
  // Both fields get values that the first import didn't leave. Otherwise a second import that set
  // them again would go unnoticed, since the same name would come out.
  db.hasFileName = false;
  db.fileName = "OLD.GEN";
  const ImportResult second = run(file, false);
  EXPECT_EQ(second.persons, 2);
  EXPECT_EQ(second.personsInDatabase, 4);
  EXPECT_EQ(second.familiesInDatabase, 2);
  EXPECT_EQ(person(3).name(), "Hans");
  EXPECT_EQ(person(3).number(), 3);
  EXPECT_EQ(marriages(person(3)), (std::vector<int>{2}));
  EXPECT_EQ(person(4).parentFamily(), 2);
  EXPECT_EQ(family(2).husband(), 3);
  EXPECT_EQ(children(family(2)), (std::vector<int>{4}));
  EXPECT_EQ(children(family(1)), (std::vector<int>{2}));
  EXPECT_EQ(db.fileName, "OLD.GEN");
  EXPECT_FALSE(db.hasFileName);
}

// The value is what follows "1 NAME " in the file, and imported is the full name expected in the
// database.
struct NameCase {
  const char* name;
  std::string value;
  std::string imported;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// GedcomImport already derives from Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class GedcomImportNames : public GedcomImport, public testing::WithParamInterface<NameCase> {};

TEST_P(GedcomImportNames, LoseTheirSlashesWithoutDoubleSpaces) {
  run({"0 @I1@ INDI", "1 NAME " + GetParam().value, "0 TRLR"});
  EXPECT_EQ(person(1).name(), GetParam().imported);
}

// A slash parts two words just as a space does, and a slash next to a space still gives one space:
// "Hans Peter/Jensen/" and "Hans Peter /Jensen/" end up the same. An underscore counts as a space,
// and no space is left at either end.
INSTANTIATE_TEST_SUITE_P(
    Cases, GedcomImportNames,
    testing::Values(NameCase{"surname right after the given names", "Hans Peter/Jensen/",
                             "Hans Peter Jensen"},
                    NameCase{"surname after a space", "Hans Peter /Jensen/", "Hans Peter Jensen"},
                    NameCase{"surname first", "/Jensen/ Hans", "Jensen Hans"},
                    NameCase{"surname inside", "Hans /Jensen/ Jr.", "Hans Jensen Jr."},
                    NameCase{"underscore", "Hans_Peter /Jensen/", "Hans Peter Jensen"},
                    NameCase{"trailing spaces", "Jensen   ", "Jensen"}),
    caseNameOf<NameCase>);

// The second NAME line is appended after CR LF instead of replacing the first, and each value is
// cleaned on its own, so the underscore in the second still becomes a space.
TEST_F(GedcomImport, TwoNameLinesGiveANameOfTwoLines) {
  run({"0 @I1@ INDI", "1 NAME Hans /Jensen/", "1 NAME Hans_Peter", "0 TRLR"});
  EXPECT_EQ(person(1).name(), "Hans Jensen\r\nHans Peter");
}

// Byte 9B is ø in the PC code page for Nordic text and F8 is ø in Windows-1252, so the IBMPC head
// must change the byte and the ANSI head must not. In these literals the character after a \x
// escape must not be a hex digit, or it would become part of the escape; the r of "ren" ends it.
TEST_F(GedcomImport, IbmPcValuesAreConvertedAnsiValuesAreNot) {
  const std::string lines = joinLines({"0 @I1@ INDI", "1 NAME S\x9Bren", "0 TRLR"});
  ASSERT_FALSE(importText(joinLines({"0 HEAD", "1 CHAR IBMPC"}) + lines, db).failure);
  EXPECT_EQ(person(1).name(), "S\xF8ren");
  ASSERT_FALSE(importText(joinLines({"0 HEAD", "1 CHAR ANSI"}) + lines, db).failure);
  EXPECT_EQ(person(1).name(), "S\x9Bren");
}

TEST_F(GedcomImport, LinesNotUnderstoodAreCountedAndListed) {
  // RESI is not taken, and neither is the DATE below it. CONC is listed although CONT would be
  // accepted, and "1 DATE 1851" stands beside BIRT rather than under it, so the birth keeps 1850.
  // An unknown record is listed together with its lines, which makes 7. Whatever follows TRLR is
  // neither read nor listed.
  const ImportResult result =
      run({"0 @I1@ INDI", "1 NAME Hans", "1 RESI", "2 DATE 1880", "1 NOTE Long", "2 CONC er text",
           "1 _UID 1234", "1 BIRT", "2 DATE 1850", "1 DATE 1851", "0 @S1@ SOUR",
           "1 TITL Church book", "0 TRLR", "1 ANY thing"});
  EXPECT_EQ(result.notHandled, (Lines{"1 RESI", "2 DATE 1880", "2 CONC er text", "1 _UID 1234",
                                      "1 DATE 1851", "0 @S1@ SOUR", "1 TITL Church book"}));
  EXPECT_EQ(result.linesNotHandled, 7);
  EXPECT_EQ(person(1).event(Person::kBirth)->date(), "1850");
  EXPECT_EQ(person(1).textSlot(Person::kNotesSlot), "Long");
}

TEST_F(GedcomImport, HeaderAndSubmitterTakeOnlyTheirTags) {
  const ImportOutcome outcome =
      importText(joinLines({"1 SOUR before the head", "0 HEAD", "1 SOUR X", "2 VERS 1",
                            "2 NAME Xprog", "1 DEST PAF", "1 DATE 1 JAN 2000", "1 FILE X.GED",
                            "1 GEDC", "1 CHAR ANSI", "0 @U1@ SUBM", "1 PHON 123", "0 TRLR"}),
                 db);
  // DEST, DATE and FILE are accepted in the head without being listed, and so is VERS below SOUR,
  // but the NAME below SOUR is not.
  EXPECT_EQ(outcome.result.notHandled,
            (Lines{"1 SOUR before the head", "2 NAME Xprog", "1 GEDC", "1 PHON 123"}));
  // The question marks mean that no submitter name was read. The NAME inside the head's SOUR
  // belongs to the sending program and must not be used for it.
  EXPECT_EQ(outcome.result.sentBy, "???");
}

// The date of a source's entry (3 DATE under 2 SOUR) is not the event's; a NOTE under an
// event continues as a note, not as the event's source.
TEST_F(GedcomImport, EventDetailsComeOnlyFromTheLevelBelowTheEvent) {
  // A QUAY one level below SOUR still sets the quality of the birth. "3 CONT p. 7" continues the
  // source even though the DATA lines come between, because its parent is still the level 2 SOUR;
  // "5 CONT a farmer" has TEXT as its parent and is listed. "3 PLAC Deep" follows a level 1 line
  // directly, so it has no parent at level 2 and the death gets no place.
  const ImportResult result =
      run({"0 @I1@ INDI", "1 BIRT", "2 DATE 12 MAR 1850", "2 SOUR Parish book", "3 QUAY 3",
           "3 DATA", "4 DATE 1 JAN 1990", "4 TEXT Born to", "5 CONT a farmer", "3 CONT p. 7",
           "2 NOTE About the birth", "3 CONT second line", "1 DEAT", "3 PLAC Deep", "0 TRLR"});
  const auto birth = person(1).event(Person::kBirth);
  EXPECT_EQ(birth->date(), "12 MAR 1850");
  EXPECT_EQ(birth->quality(), "3");
  EXPECT_EQ(birth->source(), "Parish book\r\np. 7");
  EXPECT_EQ(person(1).textSlot(Person::kNotesSlot), "About the birth\r\nsecond line");
  EXPECT_EQ(person(1).event(Person::kDeath)->place(), "");
  EXPECT_EQ(result.notHandled, (Lines{"3 DATA", "4 DATE 1 JAN 1990", "4 TEXT Born to",
                                      "5 CONT a farmer", "3 PLAC Deep"}));
}

// A value that is a pointer, such as @N1@, is not stored as if it were text. The line is listed,
// and the PAGE below a refused source is listed with it, while the DATE of the same birth is still
// taken.
TEST_F(GedcomImport, PointersToRecordsThisProgramDoesNotKeepAreNotTaken) {
  const ImportResult result =
      run({"0 @I1@ INDI", "1 NOTE @N1@", "1 BIRT", "2 DATE 1850", "2 SOUR @S1@", "3 PAGE 12",
           "0 @F1@ FAM", "1 MARR", "2 SOUR @S1@", "0 TRLR"});
  EXPECT_EQ(result.notHandled, (Lines{"1 NOTE @N1@", "2 SOUR @S1@", "3 PAGE 12", "2 SOUR @S1@"}));
  EXPECT_EQ(person(1).textSlot(Person::kNotesSlot), "");
  EXPECT_EQ(person(1).event(Person::kBirth)->date(), "1850");
}

TEST_F(GedcomImport, UserFieldsTakeTheTagsTheProfileGivesThem) {
  const std::initializer_list<std::string> file = {
      "0 @I1@ INDI",     "1 DEAT",        "2 CAUS Fever",  "1 CAUS Top level",
      "1 RELI Lutheran", "1 TITL Dr.",    "1 NATI Danish", "1 PHON 123",
      "1 SSN 9",         "1 EDUC School", "0 TRLR"};
  // With the default profile none of the user fields has a tag, so the eight lines other than
  // INDI, DEAT and TRLR are all listed.
  EXPECT_EQ(run(file).linesNotHandled, 8);
  // The position in this list is the user field and the number selects the tag for it, so RELI
  // goes to the first slot, CAUS to the second and TITL to the third. CAUS is taken only below
  // DEAT, which leaves "1 CAUS Top level" among the five lines still listed.
  profile.userFieldTag = {3, 1, 6};  // religion, cause of death, title
  const ImportResult result = run(file);
  EXPECT_EQ(result.notHandled,
            (Lines{"1 CAUS Top level", "1 NATI Danish", "1 PHON 123", "1 SSN 9", "1 EDUC School"}));
  EXPECT_EQ(person(1).textSlot(Person::kUserFieldSlot), "Lutheran");
  EXPECT_EQ(person(1).textSlot(Person::kUserFieldSlot + 1), "Fever");
  EXPECT_EQ(person(1).textSlot(Person::kUserFieldSlot + 2), "Dr.");
}

TEST_F(GedcomImport, ValuesAreCutToTheirFields) {
  run({"0 @I1@ INDI", "1 BIRT", "2 DATE ABT 12 MARCH 1850 OR SO", "2 QUAY 23", "0 @F1@ FAM",
       "1 DIV", "2 DATE 1 JANUARY 1890 AFTERNOON", "0 TRLR"});
  // A date holds 15 characters: "ABT 12 MARCH " is 13 of them, which leaves room for the first two
  // digits of the year. The quality holds a single character, so 23 becomes 2.
  EXPECT_EQ(person(1).event(Person::kBirth)->date(), "ABT 12 MARCH 18");
  EXPECT_EQ(person(1).event(Person::kBirth)->quality(), "2");
  // The cut comes after the fifteenth character, here a space, and nothing is trimmed afterwards.
  EXPECT_EQ(family(1).divorceDate(), "1 JANUARY 1890 ");
}

TEST_F(GedcomImport, ProgressCountsTheRecords) {
  std::vector<std::pair<int, int>> calls;
  // tmpfile opens in binary mode, so the CR LF pairs reach the importer unchanged, and the file
  // disappears when the deleter closes it. The write below leaves the position at the end; the
  // importer has to go back to the start by itself.
  std::unique_ptr<std::FILE, test::FileCloser> file(std::tmpfile());
  const std::string text =
      kHead + joinLines({"0 @I1@ INDI", "0 @I2@ INDI", "0 @F1@ FAM", "0 TRLR"});
  std::fwrite(text.data(), 1, text.size(), file.get());
  importGedcom(file.get(), "X.GED", db, profile, ImportOptions{},
               [&](int done, int total) { calls.emplace_back(done, total); });
  // The total counts INDI and FAM records, here 2 and 1, and not HEAD or TRLR. The first call
  // reports 0 of 3, before a record has begun.
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

struct LineEndCase {
  const char* name;
  std::string lineEnd;
};

void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }

class GedcomImportLineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(GedcomImportLineEnds, EveryLineEndReadsTheSame) {
  Database db;
  // The CONT with an empty value must still add an empty line to the note, and the stored text
  // uses CR LF whichever line end the file has, so the same string is expected in all four cases.
  const std::string text = joinLines({"0 HEAD", "1 CHAR ANSI", "0 @I1@ INDI", "1 NAME Hans",
                                      "1 NOTE a", "2 CONT ", "2 CONT b", "0 TRLR"},
                                     GetParam().lineEnd);
  const ImportOutcome outcome = importText(text, db);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(outcome.result.linesNotHandled, 0);
  // This has to be an ASSERT, since the next lines dereference the person without checking for
  // null.
  ASSERT_EQ(db.persons.count(), 1);
  EXPECT_EQ(db.persons.personByNumber(1)->name(), "Hans");
  EXPECT_EQ(db.persons.personByNumber(1)->textSlot(Person::kNotesSlot), "a\r\n\r\nb");
}

INSTANTIATE_TEST_SUITE_P(Cases, GedcomImportLineEnds,
                         testing::Values(LineEndCase{"CrLf", "\r\n"}, LineEndCase{"Lf", "\n"},
                                         LineEndCase{"Cr", "\r"}, LineEndCase{"LfCr", "\n\r"}),
                         [](const testing::TestParamInfo<LineEndCase>& info) {
                           return std::string(info.param.name);
                         });

// A file that is refused leaves the database as it was.
class GedcomImportRefused : public GedcomImport {
 protected:
  // Leaves one person, no family and a known file name, the state expectUnchanged compares with.
  // The records are added directly, which doesn't set databaseChanged, so the flag can be true
  // afterwards only if an import set it.
  void SetUp() override {
    db.persons.addPerson()->setTextSlot(Person::kNameSlot, "Kept");
    db.fileName = "KEPT.GEN";
  }
  void expectUnchanged() {
    EXPECT_EQ(db.persons.count(), 1);
    EXPECT_EQ(person(1).name(), "Kept");
    EXPECT_EQ(db.families.count(), 0);
    EXPECT_EQ(db.fileName, "KEPT.GEN");
    EXPECT_FALSE(db.databaseChanged);
  }
  // When the import unexpectedly succeeds, the EXPECT fails and cannotRead is returned. No test
  // here expects that kind, so the caller's comparison fails as well.
  ImportFailure::Kind refusal(const std::string& text, bool createNew = true) {
    const ImportOutcome outcome = importText(text, db, profile, createNew);
    EXPECT_TRUE(outcome.failure.has_value());
    return outcome.failure ? outcome.failure->kind : ImportFailure::Kind::cannotRead;
  }
};

// Beginning with "0 HEAD" is not enough. The first text has a first line of 7 + 94 = 101
// characters, the second has no line end at all, and the third is empty. The state is checked
// once, after all three refusals.
TEST_F(GedcomImportRefused, NotAGedcomFile) {
  EXPECT_EQ(refusal("0 HEAD " + std::string(94, 'x') + "\r\n0 @I1@ INDI\r\n"),
            ImportFailure::Kind::notGedcom);
  EXPECT_EQ(refusal("0 HEAD 1 CHAR ANSI 0 @I1@ INDI 0 TRLR"), ImportFailure::Kind::notGedcom);
  EXPECT_EQ(refusal(""), ImportFailure::Kind::notGedcom);
  expectUnchanged();
}

TEST_F(GedcomImportRefused, FileThatCannotBeOpened) {
  const test::TempFolder folder;
  // A folder is tried besides a missing file because on some platforms fopen opens a directory for
  // reading and the error appears at the first read. Both must be reported as cannotOpen.
  for (const std::string& path : {folder.file("missing.ged"), folder.path().string()}) {
    const ImportOutcome outcome = importGedcom(path, db, profile, ImportOptions{});
    ASSERT_TRUE(outcome.failure.has_value()) << path;
    EXPECT_EQ(outcome.failure->kind, ImportFailure::Kind::cannotOpen);
  }
  expectUnchanged();
}

// Builds bare records without lines below them, so the number of records is what decides the
// outcome.
std::string manyRecords(const std::string& tag, int count) {
  std::string text = kHead;
  for (int k = 1; k <= count; ++k) text += "0 @X" + std::to_string(k) + "@ " + tag + "\r\n";
  return text + "0 TRLR\r\n";
}

TEST_F(GedcomImportRefused, MoreRecordsThanTheDatabaseCanHold) {
  // The limit is 16380 for persons and for families. A new database doesn't count the person
  // already there, so it takes 16381 records in the file to go over it.
  EXPECT_EQ(refusal(manyRecords("INDI", 16381)), ImportFailure::Kind::tooManyPersons);
  EXPECT_EQ(refusal(manyRecords("FAM", 16381)), ImportFailure::Kind::tooManyFamilies);
  // Added to the one person there is, 16380 are one too many.
  const ImportOutcome outcome = importText(manyRecords("INDI", 16380), db, profile, false);
  ASSERT_TRUE(outcome.failure.has_value());
  // The 1 is the person added by SetUp: 1 + 16380 = 16381, one above the limit, although the same
  // file would fit into a new database.
  EXPECT_EQ(*outcome.failure,
            (ImportFailure{ImportFailure::Kind::tooManyPersons, 16380, 1, 16380}));
  EXPECT_NE(describe(*outcome.failure).find("16380"), std::string::npos);
  expectUnchanged();
}

TEST_F(GedcomImport, AsManyPersonsAsTheDatabaseHoldsAndThousandsOfFamiliesAreImported) {
  std::string text = kHead;
  for (int k = 1; k <= 16380; ++k) {
    text += "0 @I" + std::to_string(k) + "@ INDI\r\n1 NAME P" + std::to_string(k) + "\r\n";
    // Together with the FAMC line added after the loop, this ties the last two persons to family
    // 1, so links are checked at the highest person numbers the database allows.
    if (k == 16379) text += "1 FAMS @F1@\r\n";
  }
  // The loop has just written person 16380, so this line becomes part of that record. It has to
  // come before the FAM line below.
  text += "1 FAMC @F1@\r\n";
  text += "0 @F1@ FAM\r\n1 HUSB @I16379@\r\n1 CHIL @I16380@\r\n";
  for (int k = 2; k <= 5000; ++k) text += "0 @F" + std::to_string(k) + "@ FAM\r\n";
  text += "0 TRLR\r\n";
  const ImportOutcome outcome = importText(text, db);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(outcome.result.personsInDatabase, 16380);
  EXPECT_EQ(outcome.result.familiesInDatabase, 5000);
  EXPECT_EQ(family(5000).number(), 5000);
  EXPECT_EQ(outcome.result.linesNotHandled, 0);
  EXPECT_EQ(person(16380).name(), "P16380");
  EXPECT_EQ(person(16380).number(), 16380);
  EXPECT_EQ(family(1).husband(), 16379);
  EXPECT_EQ(children(family(1)), (std::vector<int>{16380}));
}

TEST_F(GedcomImport, MarriagesAndChildrenPastTheirLimitsAreListed) {
  std::string text = kHead + "0 @I1@ INDI\r\n";
  // A person holds 6 marriages, so the FAMS line for @F7@ is one too many. The HUSB line of family
  // 7 then has no counterpart and is refused with it.
  for (int f = 1; f <= 7; ++f) text += "1 FAMS @F" + std::to_string(f) + "@\r\n";
  for (int f = 1; f <= 7; ++f) text += "0 @F" + std::to_string(f) + "@ FAM\r\n1 HUSB @I1@\r\n";
  // Persons 2 to 38 are 37 children for family 7, which holds 36. Child i is person i + 1, so the
  // last one kept is person 37 at position 36, and @I38@ is left out on both sides.
  for (int c = 2; c <= 38; ++c) text += "1 CHIL @I" + std::to_string(c) + "@\r\n";
  for (int c = 2; c <= 38; ++c) text += "0 @I" + std::to_string(c) + "@ INDI\r\n1 FAMC @F7@\r\n";
  const ImportOutcome outcome = importText(text + "0 TRLR\r\n", db);
  ASSERT_FALSE(outcome.failure.has_value());
  // The family side of the seventh marriage and the child side of the 37th child are
  // listed too: a link is kept on both sides or on neither.
  EXPECT_EQ(outcome.result.notHandled,
            (Lines{"1 FAMS @F7@", "1 HUSB @I1@", "1 CHIL @I38@", "1 FAMC @F7@"}));
  EXPECT_EQ(marriages(person(1)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(family(7).childCount(), 36);
  EXPECT_EQ(family(7).child(36), 37);
}

TEST_F(GedcomImport, ReferencesAreExactAndNeverHalfLinked) {
  // The long names differ only in their last character, so a comparison that stopped early would
  // mix up the records. Person 1 keeps one FAMS to the second family and one FAMC to the first;
  // the repeated FAMS, the unknown @F9@ and the second FAMC are listed. @f1@ matches no record, as
  // case counts. A repeated CHIL is listed rather than stored twice, and so is a HUSB without a
  // value.
  const ImportResult result = run(
      {"0 @PERSON_WITH_A_LONG_NAME_1@ INDI", "1 FAMS @FAMILY_WITH_A_LONG_NAME_2@",
       "1 FAMS @FAMILY_WITH_A_LONG_NAME_2@", "1 FAMS @F9@", "1 FAMC @FAMILY_WITH_A_LONG_NAME_1@",
       "1 FAMC @FAMILY_WITH_A_LONG_NAME_2@", "0 @PERSON_WITH_A_LONG_NAME_2@ INDI", "1 FAMS @f1@",
       "0 @FAMILY_WITH_A_LONG_NAME_1@ FAM", "1 CHIL @PERSON_WITH_A_LONG_NAME_1@",
       "1 CHIL @PERSON_WITH_A_LONG_NAME_1@", "1 WIFE @nobody@", "0 @FAMILY_WITH_A_LONG_NAME_2@ FAM",
       "1 HUSB @PERSON_WITH_A_LONG_NAME_1@", "1 HUSB", "0 TRLR"});
  EXPECT_EQ(result.notHandled,
            (Lines{"1 FAMS @FAMILY_WITH_A_LONG_NAME_2@", "1 FAMS @F9@",
                   "1 FAMC @FAMILY_WITH_A_LONG_NAME_2@", "1 FAMS @f1@",
                   "1 CHIL @PERSON_WITH_A_LONG_NAME_1@", "1 WIFE @nobody@", "1 HUSB"}));
  EXPECT_EQ(marriages(person(1)), (std::vector<int>{2}));
  EXPECT_EQ(person(1).parentFamily(), 1);
  EXPECT_EQ(person(2).marriageCount(), 0);
  EXPECT_EQ(children(family(1)), (std::vector<int>{1}));
  EXPECT_EQ(family(1).wife(), 0);
  EXPECT_EQ(family(2).husband(), 1);
}

// Damaged lines open no record and lend nothing to the record before them.
TEST_F(GedcomImport, DamagedLinesAreListedAndTakeNothing) {
  // "0 @I2 INDI" lacks the closing @, so it opens no record, and the NAME after it must not be
  // added to Hans. Empty lines, blanks and a lone 1A byte, the old DOS end-of-file mark, are
  // passed over without being listed, and reading continues after them. "0 INDI" is a valid person
  // that nothing can refer to, which makes 2 persons.
  const ImportResult result =
      run({"0 @I1@ INDI", "1 NAME Hans", "0 @I2 INDI", "1 NAME Lost", "", "   ",
           "NAME without level", "\x1A", "0 INDI", "1 NAME Without cross-reference", "0 TRLR"});
  EXPECT_EQ(result.persons, 2);
  EXPECT_EQ(result.notHandled, (Lines{"0 @I2 INDI", "1 NAME Lost", "NAME without level"}));
  EXPECT_EQ(person(1).name(), "Hans");
  EXPECT_EQ(person(2).name(), "Without cross-reference");
}

// The first pass looks for the record lines without taking every line apart: they are
// found wherever a line begins with them, and only there.
TEST_F(GedcomImport, RecordsAreFoundWhateverTheirIndentation) {
  // Leading spaces, a tab and a level written as 00 or 01 are all accepted. The "0 @I9@ INDI" in
  // the middle of the note is plain text, so there are 3 persons and the CHIL line that names @I9@
  // finds nobody.
  const ImportResult result =
      run({"  0 @I1@ INDI", "1 NAME A", "1 FAMS @F1@", "\t0 @I2@ INDI", "1 FAMS @F1@",
           "00 @I3@ INDI", "01 NAME C", "1 FAMC @F1@",
           "1 NOTE " + std::string(100, 'x') + " 0 @I9@ INDI", "0 @F1@ FAM", "1 HUSB @I1@",
           "1 WIFE @I2@", "1 CHIL @I3@", "1 CHIL @I9@", "0 TRLR"});
  EXPECT_EQ(result.persons, 3);
  EXPECT_EQ(result.families, 1);
  EXPECT_EQ(result.notHandled, (Lines{"1 CHIL @I9@"}));
  EXPECT_EQ(person(3).name(), "C");
  EXPECT_EQ(family(1).husband(), 1);
  EXPECT_EQ(family(1).wife(), 2);
  EXPECT_EQ(children(family(1)), (std::vector<int>{3}));
}

// Both records are kept and numbered by their position in the file. A reference to the shared name
// goes to the first of them, and that is the one whose FAMS line matches the family's HUSB.
TEST_F(GedcomImport, RecordsThatShareANameStayTwoPersons) {
  const ImportResult result = run({"0 @I1@ INDI", "1 NAME First", "1 FAMS @F1@", "0 @I1@ INDI",
                                   "1 NAME Second",
                                   "0 @F1@ FAM", "1 HUSB @I1@", "0 TRLR"});
  EXPECT_EQ(result.persons, 2);
  EXPECT_EQ(person(1).name(), "First");
  EXPECT_EQ(person(2).name(), "Second");
  EXPECT_EQ(person(2).number(), 2);
  EXPECT_EQ(family(1).husband(), 1);
}

// The whole line is refused and the note stays empty, where a date would be cut to its field. The
// second import shows that a line of about a thousand characters still arrives whole.
TEST_F(GedcomImport, ALineLongerThanATextIsListedNotCut) {
  const std::string note(70000, 'n');
  const ImportResult result = run({"0 @I1@ INDI", "1 NAME Hans", "1 NOTE " + note, "0 TRLR"});
  EXPECT_EQ(result.linesNotHandled, 1);
  EXPECT_EQ(person(1).textSlot(Person::kNotesSlot), "");
  const std::string shorter(1000, 's');
  run({"0 @I1@ INDI", "1 NOTE " + shorter, "0 TRLR"});
  EXPECT_EQ(person(1).textSlot(Person::kNotesSlot), shorter);
}

// A level-0 line leaves no context behind, and a line that skips a level has no parent, so
// neither lends its value to a field of the lines before it.
enum class Field {
  // The prefixes i1, i2, f1 and f2 stand for the person or family with that number in the
  // database, and the rest of the name for the field read from it.
  i1BirthDate,
  i1BirthSource,
  i1DeathSource,
  i1Address,
  i1Occupation,
  i2BirthDate,
  f1MarriageDate,
  f1MarriageSource,
  f2MarriageDate,
  f2DivorceDate,
};

// A missing record gives a text such as "(no I1)", which no case expects, so the comparison fails
// with a readable message instead of dereferencing null.
std::string fieldOf(const Database& db, Field field) {
  const Person* i1 = db.persons.personByNumber(1);
  const Person* i2 = db.persons.personByNumber(2);
  const Family* f1 = db.families.familyByNumber(1);
  const Family* f2 = db.families.familyByNumber(2);
  switch (field) {
    case Field::i1BirthDate:
      return i1 ? std::string(i1->event(Person::kBirth)->date()) : "(no I1)";
    case Field::i1BirthSource:
      return i1 ? std::string(i1->event(Person::kBirth)->source()) : "(no I1)";
    case Field::i1DeathSource:
      return i1 ? std::string(i1->event(Person::kDeath)->source()) : "(no I1)";
    case Field::i1Address:
      return i1 ? std::string(i1->textSlot(Person::kAddressSlot)) : "(no I1)";
    case Field::i1Occupation:
      return i1 ? std::string(i1->textSlot(Person::kOccupationSlot)) : "(no I1)";
    case Field::i2BirthDate:
      return i2 ? std::string(i2->event(Person::kBirth)->date()) : "(no I2)";
    case Field::f1MarriageDate:
      return f1 ? std::string(f1->marriageDate()) : "(no F1)";
    case Field::f1MarriageSource:
      return f1 ? std::string(f1->marriageSource()) : "(no F1)";
    case Field::f2MarriageDate:
      return f2 ? std::string(f2->marriageDate()) : "(no F2)";
    case Field::f2DivorceDate:
      return f2 ? std::string(f2->divorceDate()) : "(no F2)";
  }
  // Reached only for a value outside the enumeration. With no default label in the switch, a
  // compiler can warn when a new Field has no case.
  return {};
}

// The lines go between kHead and TRLR. Only the fields named in a case are compared, but
// notHandled must match completely and in the order of the file.
struct ContextCase {
  const char* name;
  Lines lines;
  std::vector<std::pair<Field, std::string>> fields;
  Lines notHandled;
};

void PrintTo(const ContextCase& c, std::ostream* os) { *os << c.name; }

class GedcomImportContext : public GedcomImport, public testing::WithParamInterface<ContextCase> {};

TEST_P(GedcomImportContext, ALineTakesNothingFromTheRecordBeforeNorFromALevelItSkips) {
  const ContextCase& c = GetParam();
  std::string text = kHead;
  for (const std::string& line : c.lines) text += line + "\r\n";
  const ImportOutcome outcome = importText(text + "0 TRLR\r\n", db, profile);
  ASSERT_FALSE(outcome.failure.has_value());
  for (const auto& [field, expected] : c.fields) {
    // A scoped enumeration has no stream output of its own, so the message shows its position in
    // Field: 0 is i1BirthDate.
    EXPECT_EQ(fieldOf(db, field), expected) << "field " << static_cast<int>(field);
  }
  EXPECT_EQ(outcome.result.notHandled, c.notHandled);
  EXPECT_EQ(outcome.result.linesNotHandled, static_cast<int>(c.notHandled.size()));
}

// A line at one level ends whatever was open at that level and below it. In the case with "3 ADDR
// a", the later "1 BIRT" closes levels 2 and 3, so "4 CONT b" has no parent and the address stays
// "a". With "3 CONT b" right under "2 ADDR a" the address becomes two lines, even though the RESI
// above it is not taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, GedcomImportContext,
    testing::Values(
        ContextCase{
            "event date right after the next INDI line",
            {"0 @I1@ INDI", "1 BIRT", "2 DATE 1850", "0 @I2@ INDI", "2 DATE 1900", "2 PLAC Ribe"},
            {{Field::i1BirthDate, "1850"}, {Field::i2BirthDate, ""}},
            {"2 DATE 1900", "2 PLAC Ribe"}},
        ContextCase{"marriage date right after the next FAM line",
                    {"0 @F1@ FAM", "1 MARR", "2 DATE 1875", "0 @F2@ FAM", "2 DATE 1880"},
                    {{Field::f1MarriageDate, "1875"},
                     {Field::f2MarriageDate, ""},
                     {Field::f2DivorceDate, ""}},
                    {"2 DATE 1880"}},
        ContextCase{"a person's event date after a FAM line",
                    {"0 @I1@ INDI", "1 BIRT", "2 DATE 1850", "0 @F1@ FAM", "2 DATE 1877",
                     "0 @I2@ INDI", "1 BIRT", "2 DATE 1901"},
                    {{Field::i1BirthDate, "1850"},
                     {Field::f1MarriageDate, ""},
                     {Field::i2BirthDate, "1901"}},
                    {"2 DATE 1877"}},
        ContextCase{"a divorce date after an INDI line and a record of another kind",
                    {"0 @F1@ FAM", "1 DIV", "0 @S1@ SOUR", "0 @F2@ FAM", "2 DATE 1890",
                     "0 @I1@ INDI", "2 DATE 1891"},
                    {{Field::f2DivorceDate, ""}, {Field::i1BirthDate, ""}},
                    {"0 @S1@ SOUR", "2 DATE 1890", "2 DATE 1891"}},
        ContextCase{"a continuation that skips the levels of an address",
                    {"0 @I1@ INDI", "1 RESI", "2 X", "3 ADDR a", "1 BIRT", "4 CONT b"},
                    {{Field::i1Address, "a"}},
                    {"1 RESI", "2 X", "4 CONT b"}},
        ContextCase{"a continuation under a line of level 1 that skips the address at level 2",
                    {"0 @I1@ INDI", "1 RESI", "2 ADDR Home", "1 OCCU Farmer", "3 CONT lost"},
                    {{Field::i1Address, "Home"}, {Field::i1Occupation, "Farmer"}},
                    {"1 RESI", "3 CONT lost"}},
        ContextCase{"an address continued at the level right below it",
                    {"0 @I1@ INDI", "1 RESI", "2 ADDR a", "3 CONT b"},
                    {{Field::i1Address, "a\r\nb"}},
                    {"1 RESI"}},
        ContextCase{"a source continuation that skips the source of the event before",
                    {"0 @I1@ INDI", "1 BIRT", "2 SOUR Book", "1 DEAT", "3 CONT p. 9"},
                    {{Field::i1BirthSource, "Book"}, {Field::i1DeathSource, ""}},
                    {"3 CONT p. 9"}},
        ContextCase{"a marriage source continuation that skips the source of the marriage before",
                    {"0 @F1@ FAM", "1 MARR", "2 SOUR Book", "1 DIV", "3 CONT p. 2"},
                    {{Field::f1MarriageSource, "Book"}},
                    {"3 CONT p. 2"}}),
    caseNameOf<ContextCase>);

// What a person or family of the large file must come to; links as numbers in the file.
struct LargePerson {
  std::string name;
  bool male = false;
  std::string birthDate, birthPlace, occupation, notes;
  int parentFamily = 0;
  std::vector<int> marriages;
  // Members are compared one by one, and the marriages in order, so a person whose links arrive in
  // another sequence counts as different.
  bool operator==(const LargePerson&) const = default;
};

void PrintTo(const LargePerson& p, std::ostream* os) {
  *os << "{" << p.name << (p.male ? ", M, " : ", F, ") << p.birthDate << ", " << p.birthPlace
      << ", " << p.occupation << ", " << p.notes << ", FAMC " << p.parentFamily << ", FAMS";
  for (int f : p.marriages) *os << " " << f;
  *os << "}";
}

// A 0 for husband or wife means that there is none, as in the database's own Family.
struct LargeFamily {
  int husband = 0;
  int wife = 0;
  std::vector<int> children;
  std::string marriageDate;
  bool operator==(const LargeFamily&) const = default;
};

void PrintTo(const LargeFamily& f, std::ostream* os) {
  *os << "{HUSB " << f.husband << ", WIFE " << f.wife << ", CHIL";
  for (int c : f.children) *os << " " << c;
  *os << ", " << f.marriageDate << "}";
}

// A UTF-8 file of thousands of persons and families, well over a megabyte. Families sit
// between the persons
// and name persons at the other end of the file; lines this program does not take, a
// submitter at each end and a character Windows-1252 lacks are spread through it.
struct LargeFile {
  static constexpr int kPersons = 6000;
  static constexpr int kFamilies = kPersons / 2;
  // The second submitter stands close to the end of the file and its name must replace "Early
  // Sender" as sentBy, so the importer has to read a submitter wherever it occurs.
  static constexpr int kLateSubmitterBefore = 5900;
  // The one person whose name has a character outside Windows-1252, which is why the test expects
  // unrepresentable to be 1.
  static constexpr int kUnrepresentablePerson = 5990;

  std::string text;
  std::vector<LargePerson> persons;   // person k at k - 1
  std::vector<LargeFamily> families;  // family f at f - 1
  Lines notHandled;                   // in Windows-1252

  // The links have to be worked out before a line is written, because writePerson and writeFamily
  // read them. The other person fields are filled in while the text is written, and notHandled
  // grows in the same order as the text.
  LargeFile() : persons(kPersons), families(kFamilies) {
    for (int f = 1; f <= kFamilies; ++f) {
      LargeFamily& family = families[f - 1];
      family.husband = kPersons + 1 - f;  // family 1 near the start, its husband at the end
      family.wife = kFamilies + 1 - f;    // the last family, its wife at the start
      // Moves the children half way round, so they are far from both parents. Family 1 gets (1 +
      // 1500 - 1) % 3000 + 1 = 1501 and 4501, family 1501 gets 1 and 3001, and family 3000 gets
      // 1500 and 4500. Each person ends up with exactly one parent family and one marriage, which
      // the test relies on when it shifts the numbers.
      const int child = (f + kFamilies / 2 - 1) % kFamilies + 1;
      family.children = {child, child + kFamilies};
      family.marriageDate = std::to_string(f % 28 + 1) + " JUN " + std::to_string(1820 + f % 100);
      persons[family.husband - 1].marriages.push_back(f);
      persons[family.wife - 1].marriages.push_back(f);
      for (int c : family.children) persons[c - 1].parentFamily = f;
    }
    line("0 HEAD");
    line("1 SOUR KINVEL");
    line("1 CHAR UTF-8");
    line("0 @U1@ SUBM");
    line("1 NAME Early Sender");
    for (int k = 1; k <= kPersons; ++k) {
      if (k == kLateSubmitterBefore) {
        line("0 @U2@ SUBM");
        line("1 NAME Late S\xC3\xB8nder");
      }
      // True for persons 500, 1500 and so on up to 5500, which gives six records the importer
      // doesn't take, each with a line below it that must be listed too.
      if (k % 1000 == 500) {
        unknown("0 @N" + std::to_string(k) + "@ NOTE A shared note");
        unknown("1 CONT more of it");
      }
      writePerson(k);
      // Family k / 2 follows each even person: family 1 comes after person 2 and names person 6000
      // as husband, long before that record is read, while person 1 names family 3000, which is
      // last in the file.
      if (k % 2 == 0) writeFamily(k / 2);
    }
    line("0 TRLR");
  }

 private:
  void line(const std::string& content) { text += content + "\r\n"; }
  // A line not taken, listed as it reads in Windows-1252.
  void unknown(const std::string& utf8, const std::string& listed = {}) {
    line(utf8);
    // Text in plain ASCII reads the same in both encodings, so listed is left out for it. It must
    // be given when the line holds other characters.
    notHandled.push_back(listed.empty() ? utf8 : listed);
  }

  // Writes one person and records what the import must make of it, so a change to a line here
  // needs the matching change to p. The marriages and the parent family are already set by the
  // constructor.
  void writePerson(int k) {
    LargePerson& p = persons[k - 1];
    const std::string n = std::to_string(k);
    line("0 @I" + n + "@ INDI");
    if (k == kUnrepresentablePerson) {
      line("1 NAME Anton\xC3\xADn /Dvo\xC5\x99\xC3\xA1k/");
      // The bytes C5 99 are ř, which Windows-1252 lacks, so a question mark takes its place. The í
      // and á have codes there and become ED and E1.
      p.name = "Anton\xEDn Dvo?\xE1k";
    } else if (k % 500 == 0) {
      line("1 NAME S\xC3\xB8ren /Kj\xC3\xA6r" + n + "/");
      p.name = "S\xF8ren Kj\xE6r" + n;
    } else {
      line("1 NAME Given" + n + " /Surname" + std::to_string(k % 97) + "/");
      p.name = "Given" + n + " Surname" + std::to_string(k % 97);
    }
    // Matches the way the constructor deals out the roles: husbands are persons 3001 to 6000 and
    // wives 1 to 3000.
    p.male = k > kFamilies;
    line(p.male ? "1 SEX M" : "1 SEX F");
    // Days stay within 1 to 28 and years within 1800 to 1949, so the longest date has 11
    // characters and none is cut at 15. Person 1 gets "2 MAR 1801".
    p.birthDate = std::to_string(k % 28 + 1) + " MAR " + std::to_string(1800 + k % 150);
    p.birthPlace = "Town" + std::to_string(k % 50);
    line("1 BIRT");
    line("2 DATE " + p.birthDate);
    line("2 PLAC " + p.birthPlace);
    if (k % 3 == 0) {
      p.occupation = "Smith " + n;
      line("1 OCCU " + p.occupation);
    }
    const std::string note = "Note of " + n + " " + std::string(60, 'x');
    line("1 NOTE " + note);
    line("2 CONT line two of " + n);
    p.notes = note + "\r\nline two of " + n;
    if (k % 250 == 7) unknown("1 _UID " + n);
    // Lines that are not taken are converted as well: the ø is C3 B8 in the file and F8 in the
    // list.
    if (k % 777 == 1) unknown("1 _NICK S\xC3\xB8s " + n, "1 _NICK S\xF8s " + n);
    for (int f : p.marriages) line("1 FAMS @F" + std::to_string(f) + "@");
    line("1 FAMC @F" + std::to_string(p.parentFamily) + "@");
  }

  void writeFamily(int f) {
    const LargeFamily& family = families[f - 1];
    line("0 @F" + std::to_string(f) + "@ FAM");
    line("1 HUSB @I" + std::to_string(family.husband) + "@");
    line("1 WIFE @I" + std::to_string(family.wife) + "@");
    for (int c : family.children) line("1 CHIL @I" + std::to_string(c) + "@");
    // Stands between the children and the marriage, so the MARR after a line that isn't taken must
    // still reach the same family.
    if (f % 400 == 3) unknown("1 _STAT unknown " + std::to_string(f));
    line("1 MARR");
    line("2 DATE " + family.marriageDate);
  }
};

// Built at the first call and shared by the cases, since generating the text is slow compared with
// copying one record. It is const, so a test copies an expected record before shifting its
// numbers.
const LargeFile& largeFile() {
  static const LargeFile file;
  return file;
}

LargePerson largePerson(const Person& p) {
  // The values must follow the order in which LargePerson declares its members. Links are left as
  // numbers in the database, and the caller adds its offsets to the expected side.
  LargePerson got{p.name(),
                  p.isMale(),
                  std::string(p.event(Person::kBirth)->date()),
                  std::string(p.event(Person::kBirth)->place()),
                  std::string(p.textSlot(Person::kOccupationSlot)),
                  std::string(p.textSlot(Person::kNotesSlot)),
                  p.parentFamily(),
                  {}};
  for (int i = 1; i <= p.marriageCount(); ++i) got.marriages.push_back(p.marriage(i));
  return got;
}

LargeFamily largeFamily(const Family& f) {
  LargeFamily got{f.husband(), f.wife(), {}, std::string(f.marriageDate())};
  for (int i = 1; i <= f.childCount(); ++i) got.children.push_back(f.child(i));
  return got;
}

// The capacity a list of records entries and the given shape comes to when count records
// are appended to it one after another.
template <class List>
int capacityAfterAppending(int records, int capacity, int delta, int count) {
  List list;
  for (int i = 0; i < records; ++i) list.appendNew();
  // Set after the first records are in place, so whatever growth they caused doesn't count and the
  // appending starts from the shape the database had before the import.
  list.setShape(capacity, delta);
  for (int i = 0; i < count; ++i) list.appendNew();
  return list.capacity();
}

struct LargeImportCase {
  const char* name;
  bool createNew;
  int personsBefore;  // in the database, kept when the file is added
  int familiesBefore;
};

void PrintTo(const LargeImportCase& c, std::ostream* os) { *os << c.name; }

class GedcomImportLargeFile : public GedcomImport,
                              public testing::WithParamInterface<LargeImportCase> {};

TEST_P(GedcomImportLargeFile, ArrivesWholeAndInOrder) {
  const LargeFile& file = largeFile();
  // Makes sure the text really is longer than 1 MiB. If the generator were shortened, the test
  // would fail here instead of quietly covering less.
  ASSERT_GT(file.text.size(), std::size_t{1} << 20);
  const LargeImportCase& c = GetParam();
  for (int k = 1; k <= c.personsBefore; ++k) {
    db.persons.addPerson()->setTextSlot(Person::kNameSlot, "Kept " + std::to_string(k));
  }
  for (int f = 1; f <= c.familiesBefore; ++f) db.families.addFamily();
  // Read before the import, because the lists may grow during it and the check at the end needs
  // the capacity they started from.
  const int personCapacity = db.persons.capacity();
  const int familyCapacity = db.families.capacity();
  // A new database drops the earlier records, so the file's numbers apply unchanged. When the file
  // is added after 7 persons and 3 families, person 1 of the file becomes person 8, its parent
  // family 1501 becomes 1504 and its marriage 3000 becomes 3003.
  const int personBase = c.createNew ? 0 : c.personsBefore;
  const int familyBase = c.createNew ? 0 : c.familiesBefore;

  const ImportOutcome outcome = importText(file.text, db, profile, c.createNew);
  ASSERT_FALSE(outcome.failure.has_value());
  const ImportResult& result = outcome.result;
  EXPECT_EQ(result.persons, LargeFile::kPersons);
  EXPECT_EQ(result.families, LargeFile::kFamilies);
  EXPECT_EQ(result.personsInDatabase, personBase + LargeFile::kPersons);
  EXPECT_EQ(result.familiesInDatabase, familyBase + LargeFile::kFamilies);
  EXPECT_EQ(result.charset, GedcomCharset::utf8);
  EXPECT_EQ(result.sentBy, "Late S\xF8nder");
  EXPECT_EQ(result.unrepresentable, 1);
  EXPECT_EQ(result.notHandled, file.notHandled);
  EXPECT_EQ(result.linesNotHandled, static_cast<int>(file.notHandled.size()));

  ASSERT_EQ(db.persons.count(), personBase + LargeFile::kPersons);
  ASSERT_EQ(db.families.count(), familyBase + LargeFile::kFamilies);
  for (int k = 1; k <= personBase; ++k) EXPECT_EQ(person(k).name(), "Kept " + std::to_string(k));
  // Both loops share this counter and stop at five differing records, so one general fault doesn't
  // print thousands of messages.
  int wrong = 0;
  for (int k = 1; k <= LargeFile::kPersons && wrong < 5; ++k) {
    LargePerson expected = file.persons[k - 1];
    expected.parentFamily += familyBase;
    for (int& f : expected.marriages) f += familyBase;
    const Person& p = person(personBase + k);
    EXPECT_EQ(p.number(), personBase + k);
    // The plain comparison comes first so that the mismatch can be counted; the EXPECT_EQ inside
    // then fails and prints both records through PrintTo.
    if (largePerson(p) != expected) {
      ++wrong;
      EXPECT_EQ(largePerson(p), expected) << "person " << k << " of the file";
    }
  }
  for (int f = 1; f <= LargeFile::kFamilies && wrong < 5; ++f) {
    LargeFamily expected = file.families[f - 1];
    expected.husband += personBase;
    expected.wife += personBase;
    for (int& child : expected.children) child += personBase;
    const Family& got = family(familyBase + f);
    EXPECT_EQ(got.number(), familyBase + f);
    if (largeFamily(got) != expected) {
      ++wrong;
      EXPECT_EQ(largeFamily(got), expected) << "family " << f << " of the file";
    }
  }
  // The lists keep the shape of the database and grow as with one record after another.
  EXPECT_EQ(db.persons.capacity(),
            capacityAfterAppending<PersonList>(personBase, personCapacity, db.persons.delta(),
                                               LargeFile::kPersons));
  EXPECT_EQ(db.families.capacity(),
            capacityAfterAppending<FamilyList>(familyBase, familyCapacity, db.families.delta(),
                                               LargeFile::kFamilies));
}

INSTANTIATE_TEST_SUITE_P(Cases, GedcomImportLargeFile,
                         testing::Values(LargeImportCase{"as a new database", true, 4, 2},
                                         LargeImportCase{"added to the database", false, 7, 3}),
                         caseNameOf<LargeImportCase>);

// The larger case must stay within the 16380 persons a database holds, or the import would be
// refused.
struct ProgressCase {
  const char* name;
  int persons;  // each about 80 bytes long
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class GedcomImportProgress : public GedcomImport,
                             public testing::WithParamInterface<ProgressCase> {};

// Whatever the size of the file, the progress starts at none once the total is known, and
// then counts each record as it begins, up to all of them.
TEST_P(GedcomImportProgress, CountsEveryRecordFromNoneToAll) {
  const ProgressCase& c = GetParam();
  const std::string filler = "1 NOTE " + std::string(60, 'n') + "\r\n";
  std::string text = kHead;
  for (int k = 1; k <= c.persons; ++k) {
    text += "0 @I" + std::to_string(k) + "@ INDI\r\n" + filler;
    // A family after every fourth person mixes the two kinds of record. 50 persons give 12
    // families and a total of 62, and 16000 give 4000 and a total of 20000.
    if (k % 4 == 0) text += "0 @F" + std::to_string(k / 4) + "@ FAM\r\n";
  }
  text += "0 TRLR\r\n";
  const int total = c.persons + c.persons / 4;

  std::unique_ptr<std::FILE, test::FileCloser> file(std::tmpfile());
  std::fwrite(text.data(), 1, text.size(), file.get());
  std::vector<std::pair<int, int>> calls;
  const ImportOutcome outcome =
      importGedcom(file.get(), "X.GED", db, profile, ImportOptions{},
                   [&](int done, int all) { calls.emplace_back(done, all); });
  ASSERT_FALSE(outcome.failure.has_value());
  ASSERT_EQ(outcome.result.persons, c.persons);
  // One call more than there are records, because of the first call with 0. The ASSERT also
  // protects the indexing in the loop below.
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(total) + 1);
  for (int i = 0; i <= total; ++i) EXPECT_EQ(calls[i], std::make_pair(i, total)) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, GedcomImportProgress,
                         testing::Values(ProgressCase{"a few kilobytes", 50},
                                         ProgressCase{"more than a megabyte", 16000}),
                         caseNameOf<ProgressCase>);

}  // namespace
}  // namespace kinvela
