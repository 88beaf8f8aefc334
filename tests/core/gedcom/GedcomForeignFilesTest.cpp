// Files as other genealogy programs write them: GrampsUtf8.ged is a real export of
// Gramps 5.1 (UTF-8, LF line ends, note and source records, levels down to 3, an adoption);
// PafAnsel.ged is written the way Personal Ancestral File writes (ANSEL, CR LF, CONC,
// _UID and CHAN lines); Gramps reads it with the same names. Line ends and the byte-order
// mark are varied here.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "GedcomTestSupport.h"
#include "core/gedcom/GedcomImport.h"

namespace kinvela {
namespace {

using test::importText;
using test::joinLines;

// Imports GEDCOM text and compares the filled database and the import report with fixed
// expectations. Fixture files are read as raw bytes, altered by the text helpers and handed to the
// parameterized suites as Variant values. ForeignFile runs the import in SetUp, so its test bodies
// start from a filled db and outcome. The variants of one fixture share one test body, so a
// variant that changes the result fails. The last suite puts its text together from a header and
// three encoded names and imports it into a database of its own.
std::string fixture(const std::string& name) {
  // Binary mode keeps the bytes as they are on disk. In text mode Windows would turn CR LF into
  // LF, and the PAF file would no longer arrive as written.
  std::ifstream in(std::string(KINVELA_TEST_DATA) + "/gedcom/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// text with every line end (LF, CR or CR LF) replaced by lineEnd.
std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += lineEnd;
      // A CR LF pair is one line end, so the LF is skipped once its CR has been replaced. With
      // "\n" as lineEnd, "a\r\nb" gives "a\nb"; without the skip it would give "a\n\nb" and an
      // empty line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Removes the first occurrence of line and nothing else. The caller includes the line end in line,
// or an empty line would stay behind. Text that does not contain it comes back unchanged, with no
// error.
std::string without(std::string text, const std::string& line) {
  const std::size_t at = text.find(line);
  if (at != std::string::npos) text.erase(at, line.size());
  return text;
}

// The name becomes part of the test name, so it must be unique in its suite and hold only letters,
// digits and underscores. The text is the complete file content.
struct Variant {
  const char* name;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Variant.
// Without it, messages would show the raw bytes of the object.
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

std::string variantName(const testing::TestParamInfo<Variant>& info) { return info.param.name; }

class ForeignFile : public testing::TestWithParam<Variant> {
 protected:
  void SetUp() override {
    // The entries follow the user fields in order: the first decides what lands in kUserFieldSlot,
    // the second in the slot after it. The profile has to be filled before the import reads it.
    profile.userFieldTag = {1, 3, 0};  // cause of death, religion
    outcome = importText(GetParam().text, db, profile);
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the bodies can read
    // outcome.result without checking again.
    ASSERT_FALSE(outcome.failure.has_value());
  }
  // Dereferences without a check, so n must be the number of a person the import has created. The
  // counts in the tests are EXPECTs and do not stop a test before it gets here.
  const Person& person(int n) { return *db.persons.personByNumber(n); }
  const Family& family(int n) { return *db.families.familyByNumber(n); }
  std::vector<int> children(int f) {
    std::vector<int> numbers;
    // Child positions start at 1 and childCount() is included. The order is kept, so the
    // comparisons also check the order of the children.
    for (int i = 1; i <= family(f).childCount(); ++i) numbers.push_back(family(f).child(i));
    return numbers;
  }
  // The whole line must match, level number included. The text is compared after conversion, which
  // is why the tests write \xF8 even where the file held UTF-8 or ANSEL.
  bool listed(const std::string& line) {
    const auto& lines = outcome.result.notHandled;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  Database db;
  Profile profile;
  ImportOutcome outcome;
};

// A suite of its own, because GoogleTest ties parameters to the suite name; the PAF variants must
// not run against the Gramps expectations.
class GrampsFile : public ForeignFile {};

TEST_P(GrampsFile, ArrivesWithWhatThisProgramCanHold) {
  const ImportResult& result = outcome.result;
  EXPECT_EQ(result.persons, 8);
  EXPECT_EQ(result.families, 3);
  EXPECT_EQ(result.sentBy, "Ingrid \xC6r\xF8");
  // This must also hold for the variant whose CHAR line is taken out, where the byte-order mark is
  // what tells the encoding.
  EXPECT_EQ(result.charset, GedcomCharset::utf8);
  // The r with caron twice and the C with caron: the GIVN and SURN lines that repeat them
  // are not taken, so they are not counted.
  EXPECT_EQ(result.unrepresentable, 3);

  EXPECT_EQ(person(1).name(), "S\xF8ren Kierkegaard");
  EXPECT_EQ(person(2).name(), "Ana\xEFs Nin");
  // Windows-1252 has no r with caron, so a question mark takes its place, while the accented i and
  // a have codes of their own (\xED and \xE1).
  EXPECT_EQ(person(3).name(), "Anton\xEDn Dvo?\xE1k");
  EXPECT_EQ(person(6).name(), "Otilie Dvo?\xE1kov\xE1");
  EXPECT_EQ(person(7).name(), "Josefina ?erm\xE1kov\xE1");
  EXPECT_EQ(person(8).name(), "Marie Z\xF6llner");

  const Person& soren = person(1);
  EXPECT_EQ(soren.event(Person::kBirth)->date(), "5 MAY 1813");  // not the CHAN date below
  // The literal is split because a hex escape takes all hex digits that follow: the b of "benhavn"
  // would otherwise become part of \xF8.
  EXPECT_EQ(soren.event(Person::kBirth)->place(),
            "K\xF8"
            "benhavn");
  EXPECT_EQ(soren.event(Person::kBirth)->quality(), "2");
  EXPECT_EQ(soren.event(Person::kBirth)->source(), "");  // a source record, not kept
  EXPECT_EQ(soren.event(Person::kDeath)->place(),
            "Frederiks Hospital, K\xF8"
            "benhavn");
  EXPECT_EQ(soren.event(Person::kBurial)->place(), "Assistens Kirkeg\xE5rd");
  EXPECT_EQ(soren.textSlot(Person::kUserFieldSlot), "Illness");
  EXPECT_EQ(soren.textSlot(Person::kUserFieldSlot + 1), "Lutheran");
  EXPECT_EQ(soren.textSlot(Person::kOccupationSlot), "Philosopher");
  EXPECT_EQ(person(3).event(Person::kChristening)->date(), "9 SEP 1841");

  // The link is checked from both ends: person 1 names family 1 as his parents, and family 1 has
  // him as its child.
  EXPECT_EQ(soren.parentFamily(), 1);
  EXPECT_EQ(family(1).husband(), 4);
  EXPECT_EQ(family(1).wife(), 5);
  EXPECT_EQ(children(1), (std::vector<int>{1}));
  EXPECT_EQ(person(3).marriageCount(), 2);
  // The argument is the position among his marriages, counted from 1; the result is a family
  // number. His second marriage is family 3.
  EXPECT_EQ(person(3).marriage(2), 3);
  EXPECT_EQ(family(2).marriageDate(), "17 NOV 1873");
  EXPECT_EQ(family(2).marriagePlace(), "Praha");
  EXPECT_EQ(family(2).divorceDate(), "1880");
  EXPECT_EQ(children(2), (std::vector<int>{6, 8}));
  // The adopted daughter keeps her birth family; the adoptive one is listed.
  EXPECT_EQ(person(8).parentFamily(), 2);
  EXPECT_TRUE(listed("2 FAMC @F0003@"));
  EXPECT_TRUE(listed("1 FAMC @F0003@"));

  EXPECT_TRUE(listed("2 GIVN S\xF8ren"));
  EXPECT_TRUE(listed("1 NOTE @N0000@"));
  EXPECT_TRUE(
      listed("1 CONC , Christendom, morality, ethics, psychology and the philosophy of religi"));
  EXPECT_TRUE(listed("3 TIME 10:41:44"));
  EXPECT_TRUE(listed("1 COPR Copyright (c) 2026 Ingrid \xC6r\xF8."));
  // The counter and the list have to agree, so a line cannot be counted without also being listed.
  EXPECT_EQ(result.linesNotHandled, static_cast<int>(result.notHandled.size()));
}

// The line ends are replaced in the encoded bytes. That cannot damage a letter, because the bytes
// of a multi-byte UTF-8 character are all 0x80 or above, never CR or LF.
INSTANTIATE_TEST_SUITE_P(
    Variants, GrampsFile,
    testing::Values(Variant{"AsWritten", fixture("GrampsUtf8.ged")},
                    Variant{"CrLf", withLineEnds(fixture("GrampsUtf8.ged"), "\r\n")},
                    Variant{"Cr", withLineEnds(fixture("GrampsUtf8.ged"), "\r")},
                    Variant{"ByteOrderMarkWithoutCharLine",
                            "\xEF\xBB\xBF" + without(fixture("GrampsUtf8.ged"), "1 CHAR UTF-8\n")}),
    variantName);

class PafFile : public ForeignFile {};

TEST_P(PafFile, ArrivesWithWhatThisProgramCanHold) {
  const ImportResult& result = outcome.result;
  EXPECT_EQ(result.persons, 5);
  EXPECT_EQ(result.families, 2);
  EXPECT_EQ(result.charset, GedcomCharset::ansel);
  EXPECT_EQ(result.sentBy, "Bj\xF8rn \xC6r\xF8");
  EXPECT_EQ(result.unrepresentable, 3);  // the r in Dvorak and the C of Cechy, twice

  EXPECT_EQ(person(1).name(), "S\xF8ren Kierkegaard");
  EXPECT_EQ(person(2).name(), "Ana\xEFs Nin");
  EXPECT_EQ(person(3).name(), "Anton\xEDn Dvo?\xE1k");
  EXPECT_EQ(person(5).name(), "Ane S\xF8rensdatter Lund");
  EXPECT_EQ(person(3).event(Person::kBirth)->place(), "Nelahozeves, ?echy");

  const Person& soren = person(1);
  EXPECT_EQ(soren.event(Person::kBirth)->place(),
            "K\xF8"
            "benhavn, Danmark");
  // The break inside the value is CR LF in the Lf variant too, so it does not depend on the line
  // ends of the file.
  EXPECT_EQ(soren.event(Person::kBirth)->source(), "Kirkebog for Vor Frue\r\nside 12");
  EXPECT_EQ(soren.event(Person::kDeath)->date(), "11 NOV 1855");
  // The CONC piece is listed; the CONT line still continues the note.
  EXPECT_EQ(soren.textSlot(Person::kNotesSlot),
            "Philosopher and theologian. The note goes on for so long that the program\r\n"
            "Second line: \xC6r\xF8 and Malm\xF6.");
  EXPECT_TRUE(listed("2 CONC  split it with a CONC line."));
  EXPECT_TRUE(listed("1 _UID 8F3E4C1A9B2D4E5F8A7B6C5D4E3F2A1B0C9D"));
  EXPECT_TRUE(listed("4 CONT Salt Lake City, UT 84150"));

  EXPECT_EQ(soren.parentFamily(), 1);
  EXPECT_EQ(children(1), (std::vector<int>{1}));
  EXPECT_EQ(family(2).husband(), 3);
  EXPECT_EQ(family(2).wife(), 2);
  // The lost letter is replaced in places just as in names, and in a family's fields as well as a
  // person's.
  EXPECT_EQ(family(2).marriagePlace(), "Praha, ?echy");
}

INSTANTIATE_TEST_SUITE_P(Variants, PafFile,
                         testing::Values(Variant{"AsWritten", fixture("PafAnsel.ged")},
                                         Variant{"Lf",
                                                 withLineEnds(fixture("PafAnsel.ged"), "\n")}),
                         variantName);

// One header with the same three names in the encoding it announces. The head ends before the
// first record, since the test appends the records and the trailer to it.
struct NamesCase {
  const char* name;
  std::string head;
  std::string soren;
  std::string anais;
  std::string dvorak;
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

class NamesOutsideAscii : public testing::TestWithParam<NamesCase> {};

TEST_P(NamesOutsideAscii, ArriveAsWindows1252WithTheLostLetterCounted) {
  const NamesCase& c = GetParam();
  Database db;
  const ImportOutcome outcome = importText(
      c.head + joinLines({"0 @I1@ INDI", "1 NAME " + c.soren, "0 @I2@ INDI", "1 NAME " + c.anais,
                          "0 @I3@ INDI", "1 NAME " + c.dvorak, "0 TRLR"}),
      db);
  ASSERT_FALSE(outcome.failure.has_value());
  // One expectation serves names written with and without slashes, so the slashes around a surname
  // must not reach the stored name.
  EXPECT_EQ(db.persons.personByNumber(1)->name(), "S\xF8ren Kierkegaard");
  EXPECT_EQ(db.persons.personByNumber(2)->name(), "Ana\xEFs Nin");
  EXPECT_EQ(db.persons.personByNumber(3)->name(), "Dvo?\xE1k");
  EXPECT_EQ(outcome.result.unrepresentable, 1);
  // The header, the names and the trailer are all understood, so a lost letter alone does not put
  // its line among those not handled.
  EXPECT_EQ(outcome.result.linesNotHandled, 0);
}

// The UTF-8 cases rely on the compiler keeping the literals as UTF-8 bytes. In the ANSEL case an
// accent stands before its letter: \xE8 and then i arrive as the single byte \xEF.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamesOutsideAscii,
    testing::Values(NamesCase{"Utf8", joinLines({"0 HEAD", "1 CHAR UTF-8"}), "Søren /Kierkegaard/",
                              "Anaïs /Nin/", "Dvořák"},
                    NamesCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF" + joinLines({"0 HEAD"}),
                              "Søren Kierkegaard", "Anaïs Nin", "Dvořák"},
                    NamesCase{"Ansel", joinLines({"0 HEAD", "1 CHAR ANSEL"}),
                              "S\xB2ren /Kierkegaard/", "Ana\xE8is /Nin/",
                              "Dvo\xE9r\xE2"
                              "ak"}),
    [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
