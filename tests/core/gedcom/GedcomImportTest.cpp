#include "core/gedcom/GedcomImport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GedcomTestSupport.h"
#include "tests/core/database/TempFolder.h"

namespace kinvela {
namespace {

using test::importText;
using test::joinLines;
using Lines = std::vector<std::string>;

const std::string kHead = joinLines({"0 HEAD", "1 SOUR KINVEL", "2 VERS 2.0", "1 CHAR ANSI"});

class GedcomImport : public ::testing::Test {
 protected:
  // Imports the head and the given lines as a new database (or into the open one).
  ImportResult run(std::initializer_list<std::string> lines, bool createNew = true) {
    const ImportOutcome outcome = importText(kHead + joinLines(lines), db, profile, createNew);
    EXPECT_FALSE(outcome.failure.has_value());
    return outcome.result;
  }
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
  static std::vector<int> children(const Family& f) {
    std::vector<int> numbers;
    for (int i = 1; i <= f.childCount(); ++i) numbers.push_back(f.child(i));
    return numbers;
  }
  static std::vector<int> marriages(const Person& p) {
    std::vector<int> numbers;
    for (int i = 1; i <= p.marriageCount(); ++i) numbers.push_back(p.marriage(i));
    return numbers;
  }

  Database db;
  Profile profile;
};

TEST_F(GedcomImport, ASmallFileBecomesANewDatabase) {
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

  EXPECT_EQ(db.fileName, "/data/SMITH.GEN");
  EXPECT_TRUE(db.hasFileName);
  EXPECT_TRUE(db.databaseChanged);
}

TEST_F(GedcomImport, ASecondImportIsAddedAfterTheFirst) {
  const std::initializer_list<std::string> file = {
      "0 @I1@ INDI", "1 NAME Hans", "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME Jens",
      "1 FAMC @F1@", "0 @F1@ FAM",  "1 HUSB @I1@", "1 CHIL @I2@", "0 TRLR"};
  run(file);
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

TEST_F(GedcomImport, NamesLoseTheirSlashesWithoutDoubleSpaces) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Hans Peter/Jensen/", "Hans Peter Jensen"},
      {"Hans Peter /Jensen/", "Hans Peter Jensen"},
      {"/Jensen/ Hans", "Jensen Hans"},
      {"Hans /Jensen/ Jr.", "Hans Jensen Jr."},
      {"Hans_Peter /Jensen/", "Hans Peter Jensen"},
      {"Jensen   ", "Jensen"},
  };
  for (const auto& [value, name] : cases) {
    SCOPED_TRACE(value);
    run({"0 @I1@ INDI", "1 NAME " + value, "0 TRLR"});
    EXPECT_EQ(person(1).name(), name);
  }
}

TEST_F(GedcomImport, TwoNameLinesGiveANameOfTwoLines) {
  run({"0 @I1@ INDI", "1 NAME Hans /Jensen/", "1 NAME Hans_Peter", "0 TRLR"});
  EXPECT_EQ(person(1).name(), "Hans Jensen\r\nHans Peter");
}

TEST_F(GedcomImport, IbmPcValuesAreConvertedAnsiValuesAreNot) {
  const std::string lines = joinLines({"0 @I1@ INDI", "1 NAME S\x9Bren", "0 TRLR"});
  ASSERT_FALSE(importText(joinLines({"0 HEAD", "1 CHAR IBMPC"}) + lines, db).failure);
  EXPECT_EQ(person(1).name(), "S\xF8ren");
  ASSERT_FALSE(importText(joinLines({"0 HEAD", "1 CHAR ANSI"}) + lines, db).failure);
  EXPECT_EQ(person(1).name(), "S\x9Bren");
}

TEST_F(GedcomImport, LinesNotUnderstoodAreCountedAndListed) {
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
  EXPECT_EQ(outcome.result.notHandled,
            (Lines{"1 SOUR before the head", "2 NAME Xprog", "1 GEDC", "1 PHON 123"}));
  EXPECT_EQ(outcome.result.sentBy, "???");
}

// The date of a source's entry (3 DATE under 2 SOUR) is not the event's; a NOTE under an
// event continues as a note, not as the event's source.
TEST_F(GedcomImport, EventDetailsComeOnlyFromTheLevelBelowTheEvent) {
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
  EXPECT_EQ(run(file).linesNotHandled, 8);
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
  EXPECT_EQ(person(1).event(Person::kBirth)->date(), "ABT 12 MARCH 18");
  EXPECT_EQ(person(1).event(Person::kBirth)->quality(), "2");
  EXPECT_EQ(family(1).divorceDate(), "1 JANUARY 1890 ");
}

TEST_F(GedcomImport, ProgressCountsTheRecords) {
  std::vector<std::pair<int, int>> calls;
  std::unique_ptr<std::FILE, test::FileCloser> file(std::tmpfile());
  const std::string text =
      kHead + joinLines({"0 @I1@ INDI", "0 @I2@ INDI", "0 @F1@ FAM", "0 TRLR"});
  std::fwrite(text.data(), 1, text.size(), file.get());
  importGedcom(file.get(), "X.GED", db, profile, ImportOptions{},
               [&](int done, int total) { calls.emplace_back(done, total); });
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
  const std::string text = joinLines({"0 HEAD", "1 CHAR ANSI", "0 @I1@ INDI", "1 NAME Hans",
                                      "1 NOTE a", "2 CONT ", "2 CONT b", "0 TRLR"},
                                     GetParam().lineEnd);
  const ImportOutcome outcome = importText(text, db);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(outcome.result.linesNotHandled, 0);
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
  ImportFailure::Kind refusal(const std::string& text, bool createNew = true) {
    const ImportOutcome outcome = importText(text, db, profile, createNew);
    EXPECT_TRUE(outcome.failure.has_value());
    return outcome.failure ? outcome.failure->kind : ImportFailure::Kind::cannotRead;
  }
};

TEST_F(GedcomImportRefused, NotAGedcomFile) {
  EXPECT_EQ(refusal("0 HEAD " + std::string(94, 'x') + "\r\n0 @I1@ INDI\r\n"),
            ImportFailure::Kind::notGedcom);
  EXPECT_EQ(refusal("0 HEAD 1 CHAR ANSI 0 @I1@ INDI 0 TRLR"), ImportFailure::Kind::notGedcom);
  EXPECT_EQ(refusal(""), ImportFailure::Kind::notGedcom);
  expectUnchanged();
}

TEST_F(GedcomImportRefused, FileThatCannotBeOpened) {
  const test::TempFolder folder;
  for (const std::string& path : {folder.file("missing.ged"), folder.path().string()}) {
    const ImportOutcome outcome = importGedcom(path, db, profile, ImportOptions{});
    ASSERT_TRUE(outcome.failure.has_value()) << path;
    EXPECT_EQ(outcome.failure->kind, ImportFailure::Kind::cannotOpen);
  }
  expectUnchanged();
}

std::string manyRecords(const std::string& tag, int count) {
  std::string text = kHead;
  for (int k = 1; k <= count; ++k) text += "0 @X" + std::to_string(k) + "@ " + tag + "\r\n";
  return text + "0 TRLR\r\n";
}

TEST_F(GedcomImportRefused, MoreRecordsThanTheDatabaseCanHold) {
  EXPECT_EQ(refusal(manyRecords("INDI", 16381)), ImportFailure::Kind::tooManyPersons);
  EXPECT_EQ(refusal(manyRecords("FAM", 16381)), ImportFailure::Kind::tooManyFamilies);
  // Added to the one person there is, 16380 are one too many.
  const ImportOutcome outcome = importText(manyRecords("INDI", 16380), db, profile, false);
  ASSERT_TRUE(outcome.failure.has_value());
  EXPECT_EQ(*outcome.failure,
            (ImportFailure{ImportFailure::Kind::tooManyPersons, 16380, 1, 16380}));
  EXPECT_NE(describe(*outcome.failure).find("16380"), std::string::npos);
  expectUnchanged();
}

TEST_F(GedcomImport, AsManyPersonsAsTheDatabaseHoldsAndThousandsOfFamiliesAreImported) {
  std::string text = kHead;
  for (int k = 1; k <= 16380; ++k) {
    text += "0 @I" + std::to_string(k) + "@ INDI\r\n1 NAME P" + std::to_string(k) + "\r\n";
  }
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
  for (int f = 1; f <= 7; ++f) text += "1 FAMS @F" + std::to_string(f) + "@\r\n";
  for (int f = 1; f <= 7; ++f) text += "0 @F" + std::to_string(f) + "@ FAM\r\n1 HUSB @I1@\r\n";
  for (int c = 2; c <= 38; ++c) text += "1 CHIL @I" + std::to_string(c) + "@\r\n";
  for (int c = 2; c <= 38; ++c) text += "0 @I" + std::to_string(c) + "@ INDI\r\n1 FAMC @F7@\r\n";
  const ImportOutcome outcome = importText(text + "0 TRLR\r\n", db);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(outcome.result.notHandled, (Lines{"1 FAMS @F7@", "1 CHIL @I38@"}));
  EXPECT_EQ(marriages(person(1)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(family(7).childCount(), 36);
  EXPECT_EQ(family(7).child(36), 37);
}

TEST_F(GedcomImport, ReferencesAreExactAndNeverHalfLinked) {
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
  const ImportResult result =
      run({"  0 @I1@ INDI", "1 NAME A", "\t0 @I2@ INDI", "00 @I3@ INDI", "01 NAME C",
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

TEST_F(GedcomImport, RecordsThatShareANameStayTwoPersons) {
  const ImportResult result = run({"0 @I1@ INDI", "1 NAME First", "0 @I1@ INDI", "1 NAME Second",
                                   "0 @F1@ FAM", "1 HUSB @I1@", "0 TRLR"});
  EXPECT_EQ(result.persons, 2);
  EXPECT_EQ(person(1).name(), "First");
  EXPECT_EQ(person(2).name(), "Second");
  EXPECT_EQ(person(2).number(), 2);
  EXPECT_EQ(family(1).husband(), 1);
}

TEST_F(GedcomImport, ALineLongerThanATextIsListedNotCut) {
  const std::string note(70000, 'n');
  const ImportResult result = run({"0 @I1@ INDI", "1 NAME Hans", "1 NOTE " + note, "0 TRLR"});
  EXPECT_EQ(result.linesNotHandled, 1);
  EXPECT_EQ(person(1).textSlot(Person::kNotesSlot), "");
  const std::string shorter(1000, 's');
  run({"0 @I1@ INDI", "1 NOTE " + shorter, "0 TRLR"});
  EXPECT_EQ(person(1).textSlot(Person::kNotesSlot), shorter);
}

}  // namespace
}  // namespace kinvela
