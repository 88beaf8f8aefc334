// An "@" in a text is written doubled and read back single, so a text that looks like a
// cross-reference is never taken for one, and every text comes back as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "GedcomTestSupport.h"
#include "core/gedcom/GedcomExport.h"

namespace kinvela {
namespace {

using Lines = std::vector<std::string>;

struct AtCase {
  const char* name;
  std::string text;
};

void PrintTo(const AtCase& c, std::ostream* os) { *os << c.name; }

class TextsWithAtSigns : public testing::TestWithParam<AtCase> {};

// The text in a field line, in a long text with CONT lines, in an event's place and in the
// name; the links still go by their cross-references.
TEST_P(TextsWithAtSigns, ComeBackExactlyThroughExportAndImport) {
  const std::string& text = GetParam().text;
  // The name and a place are one short line.
  const std::string line = text.substr(0, 40);
  const std::string name = "Hans " + line;
  Database db;
  test::DatabaseBuilder build(db);
  Person& person = build.named(1, name);
  build.named(2, "Maren", false);
  build.couple(1, 2);
  person.setTextSlot(Person::kOccupationSlot, text);
  person.setTextSlot(Person::kNotesSlot, text);
  person.event(Person::kBirth)->setPlace(line);
  person.event(Person::kBirth)->setSource(text);
  const auto set = collectExportSet(db, kIncludeAllPersons, nullptr);
  ASSERT_TRUE(set.has_value());
  const std::string file = gedcomText(*set, Profile(), test::kGedcomToday, "/data/a.ged");

  Database back;
  const ImportOutcome outcome = test::importText(file, back);
  ASSERT_FALSE(outcome.failure.has_value());
  EXPECT_EQ(outcome.result.notHandled, Lines{});
  const Person& got = *back.persons.personByNumber(1);
  EXPECT_EQ(got.name(), name);
  EXPECT_EQ(got.textSlot(Person::kOccupationSlot), text);
  EXPECT_EQ(got.textSlot(Person::kNotesSlot), text);
  EXPECT_EQ(got.event(Person::kBirth)->place(), line);
  EXPECT_EQ(got.event(Person::kBirth)->source(), text);
  EXPECT_EQ(got.marriageCount(), 1);
  EXPECT_EQ(got.marriage(1), 1);
  EXPECT_EQ(back.families.familyByNumber(1)->husband(), 1);
  EXPECT_EQ(back.families.familyByNumber(1)->wife(), 2);
}

const std::string kLongNote = std::string(250, 'x') + "@\r\n@" + std::string(300, 'y') + "@@";

INSTANTIATE_TEST_SUITE_P(
    Values, TextsWithAtSigns,
    testing::Values(AtCase{"LeadingAtWithASecond", "@home@ is where we lived"},
                    AtCase{"LeadingAtAlone", "@work"}, AtCase{"AtInTheMiddle", "hans@ribe.dk"},
                    AtCase{"DoubledAlready", "a@@b"}, AtCase{"AtSignsOnly", "@@@"},
                    AtCase{"LooksLikeACalendarEscape", "@#DJULIAN@ 1700"},
                    AtCase{"LongNoteWithAtSignsAroundALineBreak", kLongNote}),
    [](const testing::TestParamInfo<AtCase>& info) { return std::string(info.param.name); });

// The values' "@" are doubled; the cross-references the file makes itself are not.
TEST(GedcomAtSigns, ExportDoublesThemInValuesOnly) {
  Database db;
  test::DatabaseBuilder build(db);
  Person& person = build.named(1, "Ole @x@");
  build.named(2, "Maren", false);
  build.couple(1, 2);
  person.setTextSlot(Person::kOccupationSlot, "@work");
  person.setTextSlot(Person::kNotesSlot, "a@\r\n@b");
  const auto set = collectExportSet(db, kIncludeAllPersons, nullptr);
  ASSERT_TRUE(set.has_value());
  const Lines lines =
      test::crLfLines(gedcomText(*set, Profile(), test::kGedcomToday, "/data/a@b.ged"));
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (const char* line :
       {"1 FILE /DATA/A@@B.GED", "0 @I1@ INDI", "1 NAME Ole/@@x@@/", "1 OCCU @@work",
        "1 NOTE a@@", "2 CONT @@b", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@"}) {
    EXPECT_TRUE(has(line)) << line;
  }
}

// Another program's file: "@@" anywhere in a value is one "@"; a pointer stays a pointer
// and a single "@" stays as it is.
TEST(GedcomAtSigns, ForeignFileGivesSingleAtSigns) {
  const std::string file = test::joinLines(
      {"0 HEAD", "1 SOUR OTHERPROG", "1 CHAR ANSI", "0 @P1@ INDI", "1 NAME Karen /Holm/",
       "1 NOTE @@home@@ is where we lived", "2 CONT mail: karen@@holm.dk", "2 CONT one @ alone",
       "1 OCCU @N1@", "0 TRLR"});
  Database db;
  const ImportOutcome outcome = test::importText(file, db);
  ASSERT_FALSE(outcome.failure.has_value());
  const Person& karen = *db.persons.personByNumber(1);
  EXPECT_EQ(karen.textSlot(Person::kNotesSlot),
            "@home@ is where we lived\r\nmail: karen@holm.dk\r\none @ alone");
  EXPECT_EQ(karen.textSlot(Person::kOccupationSlot), "");
  EXPECT_EQ(outcome.result.notHandled, Lines{"1 OCCU @N1@"});
}

}  // namespace
}  // namespace kinvela
