// What an import cannot keep is listed, never dropped or changed without a word: links
// that one side of the file states and the other has no room for, later occurrences of an
// event, values longer
// than their field, and a file that ends before its trailer.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../database/ScriptedPrompts.h"
#include "GedcomTestSupport.h"
#include "core/database/IntegrityCheck.h"

namespace kinvela {
namespace {

using test::importText;
using Lines = std::vector<std::string>;

// Names ANSI outright, so the character set is settled by the header and not by the bytes of each
// case.
const std::string kHead = test::joinLines({"0 HEAD", "1 SOUR OTHER", "1 CHAR ANSI"});

// Without the trailer the text ends after the last given line, and a caller can append an ending
// of its own.
std::string fileOf(const Lines& lines, bool trailer = true) {
  std::string text = kHead;
  for (const std::string& line : lines) text += line + "\r\n";
  return trailer ? text + "0 TRLR\r\n" : text;
}

// The case's words as its test name: "two births" gives two_births.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  // GoogleTest accepts letters, digits and underscores in a test name, so other characters are
  // dropped. Two cases that differ just in such characters would get the same name, which is not
  // allowed.
  std::string name;
  for (const char c : std::string(info.param.name)) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have.
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    if (c == ' ') name += '_';
  }
  return name;
}

// Marriages are counted from 1, so the loop includes marriageCount() itself. The order is kept, as
// linksOf compares it.
std::vector<int> marriagesOf(const Person& p) {
  std::vector<int> numbers;
  for (int i = 1; i <= p.marriageCount(); ++i) numbers.push_back(p.marriage(i));
  return numbers;
}

std::vector<int> childrenOf(const Family& f) {
  std::vector<int> numbers;
  for (int i = 1; i <= f.childCount(); ++i) numbers.push_back(f.child(i));
  return numbers;
}

// The links of persons 1..3 and family 1..2 in one line, to compare with a table.
std::string linksOf(const Database& db) {
  // "I1 c0 s12; " reads as person 1 with no parent family and with marriages 1 and 2; "F1 h1 w0
  // k2; " as family 1 with husband 1, no wife and child 2. Numbers are run together without a
  // separator, so the cases have to stay with single digits. The blank after the last semicolon
  // belongs to the expected text.
  std::string text;
  for (int n = 1; n <= db.persons.count(); ++n) {
    const Person& p = *db.persons.personByNumber(n);
    text += "I" + std::to_string(n) + " c" + std::to_string(p.parentFamily()) + " s";
    for (int f : marriagesOf(p)) text += std::to_string(f);
    text += "; ";
  }
  for (int n = 1; n <= db.families.count(); ++n) {
    const Family& f = *db.families.familyByNumber(n);
    text += "F" + std::to_string(n) + " h" + std::to_string(f.husband()) + " w" +
            std::to_string(f.wife()) + " k";
    for (int c : childrenOf(f)) text += std::to_string(c);
    text += "; ";
  }
  return text;
}

// The lines are the records alone; fileOf adds the header and the trailer.
struct LinkCase {
  const char* name;
  Lines lines;
  std::string links;  // as linksOf gives them
  Lines notHandled;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ImportedOneSidedLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(ImportedOneSidedLinks, AreMadeOnBothSidesWhereTheyFitAndOtherwiseListed) {
  const LinkCase& c = GetParam();
  Database db;
  const ImportOutcome outcome = importText(fileOf(c.lines), db);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(linksOf(db), c.links);
  EXPECT_EQ(outcome.result.notHandled, c.notHandled);
  // The counter and the list have to agree, so a line that is counted but not listed fails here.
  EXPECT_EQ(outcome.result.linesNotHandled, static_cast<int>(c.notHandled.size()));
  test::ScriptedPrompts prompts;
  // The table shows the links as numbers; this check also asks the database's own integrity test,
  // which must find nothing to report after links were added or left out.
  EXPECT_EQ(findIntegrityProblem(db, prompts), std::nullopt);
}

// A link that one side states is completed on the other if the place is free: a FAMS fills the
// husband, or the wife when the person has SEX F. If the place is taken, the first one stays and
// the line is listed. With two husbands, person 1 keeps family 1, while the FAMS of person 2 and
// the second HUSB are both listed, in the order of the file. A child named by two families goes to
// the one that comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportedOneSidedLinks,
    testing::Values(
        LinkCase{"both sides stated",
                 {"0 @I1@ INDI", "1 FAMS @F1@", "0 @I2@ INDI", "1 FAMC @F1@", "0 @F1@ FAM",
                  "1 HUSB @I1@", "1 CHIL @I2@"},
                 "I1 c0 s1; I2 c1 s; F1 h1 w0 k2; ",
                 {}},
        LinkCase{"a husband who does not name the family",
                 {"0 @I1@ INDI", "0 @I2@ INDI", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I1@",
                  "1 WIFE @I2@"},
                 "I1 c0 s1; I2 c0 s1; F1 h1 w2 k; ",
                 {}},
        LinkCase{"a marriage the family does not name",
                 {"0 @I1@ INDI", "1 FAMS @F1@", "1 FAMS @F2@", "0 @F1@ FAM", "1 HUSB @I1@",
                  "0 @F2@ FAM"},
                 "I1 c0 s12; F1 h1 w0 k; F2 h1 w0 k; ",
                 {}},
        LinkCase{"a marriage of a woman the family does not name",
                 {"0 @I1@ INDI", "1 SEX F", "1 FAMS @F1@", "0 @F1@ FAM"},
                 "I1 c0 s1; F1 h0 w1 k; ",
                 {}},
        LinkCase{"a marriage to a family that has another wife",
                 {"0 @I1@ INDI", "1 SEX F", "1 FAMS @F1@", "0 @I2@ INDI", "1 SEX F",
                  "1 FAMS @F1@", "0 @F1@ FAM", "1 WIFE @I1@"},
                 "I1 c0 s1; I2 c0 s; F1 h0 w1 k; ",
                 {"1 FAMS @F1@"}},
        LinkCase{"a child without its parent family",
                 {"0 @I1@ INDI", "0 @F1@ FAM", "1 CHIL @I1@"},
                 "I1 c1 s; F1 h0 w0 k1; ",
                 {}},
        LinkCase{"two families naming a child without its parent family",
                 {"0 @I1@ INDI", "0 @F1@ FAM", "1 CHIL @I1@", "0 @F2@ FAM", "1 CHIL @I1@"},
                 "I1 c1 s; F1 h0 w0 k1; F2 h0 w0 k; ",
                 {"1 CHIL @I1@"}},
        LinkCase{"a parent family that does not name the child",
                 {"0 @I1@ INDI", "1 FAMC @F1@", "0 @F1@ FAM"},
                 "I1 c1 s; F1 h0 w0 k1; ",
                 {}},
        LinkCase{"a second parent family and the family naming the child",
                 {"0 @I1@ INDI", "1 FAMC @F1@", "1 FAMC @F2@", "0 @F1@ FAM", "1 CHIL @I1@",
                  "0 @F2@ FAM", "1 CHIL @I1@"},
                 "I1 c1 s; F1 h0 w0 k1; F2 h0 w0 k; ",
                 {"1 FAMC @F2@", "1 CHIL @I1@"}},
        LinkCase{"a second husband and his marriage",
                 {"0 @I1@ INDI", "1 FAMS @F1@", "0 @I2@ INDI", "1 FAMS @F1@", "0 @F1@ FAM",
                  "1 HUSB @I1@", "1 HUSB @I2@"},
                 "I1 c0 s1; I2 c0 s; F1 h1 w0 k; ",
                 {"1 FAMS @F1@", "1 HUSB @I2@"}}),
    caseName<LinkCase>);

// The kept text has the form keptField gives for the kind of record in the lines, so its number of
// bars differs between persons and families.
struct EventCase {
  const char* name;
  Lines lines;
  std::string kept;  // the field the first occurrence filled
  Lines notHandled;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

// The presence of family 1 decides the form: marriage date, marriage place and divorce date for a
// family, otherwise five fields of person 1. A case should therefore hold persons or a family, not
// both.
std::string keptField(const Database& db) {
  if (const Family* f = db.families.familyByNumber(1)) {
    return f->marriageDate() + "|" + f->marriagePlace() + "|" + f->divorceDate();
  }
  const Person& p = *db.persons.personByNumber(1);
  return p.event(Person::kBirth)->date() + "|" + p.event(Person::kDeath)->date() + "|" +
         p.event(Person::kDeath)->place() + "|" + p.textSlot(Person::kUserFieldSlot) + "|" +
         p.textSlot(Person::kNotesSlot);
}

class RepeatedEvents : public testing::TestWithParam<EventCase> {};

TEST_P(RepeatedEvents, KeepTheFirstAndListTheLaterWithItsLines) {
  const EventCase& c = GetParam();
  Database db;
  Profile profile;
  profile.userFieldTag = {1, 0, 0};  // user field 1 is the cause of death
  const ImportOutcome outcome = importText(fileOf(c.lines), db, profile);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(keptField(db), c.kept);
  // The list must hold the event line together with the lines below it, or the reader of the list
  // could not tell which event a lone date came from.
  EXPECT_EQ(outcome.result.notHandled, c.notHandled);
}

// A later event is not merged into the first. The first death has no place, yet "2 PLAC Ribe" of
// the second is listed and the kept place stays empty, as in "|1900||Fever|n". The note between
// the two deaths is still stored. Repeats count within one record, so the death of a second person
// is no repeat of the first one's.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedEvents,
    testing::Values(
        EventCase{"two births",
                  {"0 @I1@ INDI", "1 BIRT", "2 DATE 1850", "1 BIRT", "2 DATE 1851", "2 NOTE x"},
                  "1850||||",
                  {"1 BIRT", "2 DATE 1851", "2 NOTE x"}},
        EventCase{"two deaths with causes",
                  {"0 @I1@ INDI", "1 DEAT", "2 DATE 1900", "2 CAUS Fever", "1 NOTE n", "1 DEAT",
                   "2 PLAC Ribe", "2 CAUS Age"},
                  "|1900||Fever|n",
                  {"1 DEAT", "2 PLAC Ribe", "2 CAUS Age"}},
        EventCase{"the events of two persons are not repeats",
                  {"0 @I1@ INDI", "1 DEAT", "2 DATE 1900", "0 @I2@ INDI", "1 DEAT",
                   "2 DATE 1901"},
                  "|1900|||",
                  {}},
        EventCase{"two marriages of one family",
                  {"0 @F1@ FAM", "1 MARR", "2 DATE 1875", "1 MARR", "2 DATE 1876", "2 PLAC Ribe"},
                  "1875||",
                  {"1 MARR", "2 DATE 1876", "2 PLAC Ribe"}},
        EventCase{"two divorces",
                  {"0 @F1@ FAM", "1 DIV", "2 DATE 1890", "1 DIV", "2 DATE 1891"},
                  "||1890",
                  {"1 DIV", "2 DATE 1891"}}),
    caseName<EventCase>);

TEST(GedcomImportCutValues, AreKeptCutAndListedWithTheirRecord) {
  Database db;
  db.persons.addPerson();
  db.persons.addPerson();
  // The import adds to the two persons already there, so @I1@ becomes person 3. The record "0
  // INDI" has no identifier of its own and is listed as "Person 4" without brackets.
  const ImportOutcome outcome = importText(
      fileOf({"0 @I1@ INDI", "1 BIRT", "2 DATE BET MAY 1979 AND AUG 1979", "2 QUAY 23", "1 DEAT",
              "2 DATE ABT 12 MAR 1850", "0 INDI", "1 BURI", "2 DATE AFT 1 JANUARY 1900",
              "0 @F1@ FAM", "1 MARR", "2 DATE FROM 1901 TO 1902", "1 DIV",
              "2 DATE 3 September 1910"}),
      db, Profile(), false);
  ASSERT_FALSE(outcome.failure.has_value());
  // A value of exactly 15 characters fits; the person and family numbers are those of the
  // database, after the two persons it held.
  EXPECT_EQ(outcome.result.cutValues,
            (Lines{"Person 3 (@I1@): 2 DATE BET MAY 1979 AND AUG 1979", "Person 3 (@I1@): 2 QUAY 23",
                   "Person 4: 2 DATE AFT 1 JANUARY 1900", "Family 1 (@F1@): 2 DATE FROM 1901 TO 1902",
                   "Family 1 (@F1@): 2 DATE 3 September 1910"}));
  // The first 15 characters are kept, even in the middle of a word: "BET MAY 1979 AND AUG 1979"
  // ends after "AN". "3 September 1910" has 16 and is one too long, while "ABT 12 MAR 1850" has
  // exactly 15 and is not listed.
  EXPECT_EQ(db.persons.personByNumber(3)->event(Person::kBirth)->date(), "BET MAY 1979 AN");
  EXPECT_EQ(db.persons.personByNumber(3)->event(Person::kDeath)->date(), "ABT 12 MAR 1850");
  EXPECT_EQ(db.families.familyByNumber(1)->marriageDate(), "FROM 1901 TO 19");
  // Cut values have a list of their own; a line whose value was stored in part does not count as
  // not handled.
  EXPECT_TRUE(outcome.result.notHandled.empty());
}

// Holds the whole file text and not a list of lines, because the cases differ in how the last line
// ends.
struct EndCase {
  const char* name;
  std::string text;
  bool mayBeIncomplete;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class FileEnd : public testing::TestWithParam<EndCase> {};

// A missing trailer is a warning and not a failure: the import goes through and the person is
// there.
TEST_P(FileEnd, WithoutTheTrailerTheFileMayBeIncomplete) {
  Database db;
  const ImportOutcome outcome = importText(GetParam().text, db);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(outcome.result.mayBeIncomplete, GetParam().mayBeIncomplete);
  EXPECT_EQ(outcome.result.persons, 1);
}

// The trailer counts in small letters and without a line break after it. It has to be the tag of a
// level-0 line: neither the value in "1 NOTE 0 TRLR" nor the tag in "2 TRLR" is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileEnd,
    testing::Values(EndCase{"trailer", fileOf({"0 @I1@ INDI", "1 NAME A"}), false},
                    EndCase{"trailer in small letters", fileOf({"0 @I1@ INDI"}, false) + "0 trlr",
                            false},
                    EndCase{"no trailer", fileOf({"0 @I1@ INDI", "1 NAME A"}, false), true},
                    EndCase{"cut in a line", fileOf({"0 @I1@ INDI", "1 NAME A"}, false) + "1 NO",
                            true},
                    EndCase{"TRLR only as a value",
                            fileOf({"0 @I1@ INDI", "1 NOTE 0 TRLR", "2 TRLR"}, false), true}),
    caseName<EndCase>);

}  // namespace
}  // namespace kinvela
