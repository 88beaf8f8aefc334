/*
 * Builds or loads databases with one known kind of damage, runs integrityCheck on them and
 * compares what it asked, what it reported and what it changed. ScriptedPrompts stands in for the
 * user: left as constructed it makes the check stop at the first finding, and with cleanUpAnswer
 * set to cleanUp the check repairs and goes on. Findings arrive in dataCorrupt as pairs of
 * position and code. Since integrityCheck alters the database it is given, each run that needs the
 * damage starts from a freshly made one.
 */
#include "core/database/IntegrityCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FixtureFiles.h"
#include "ScriptedPrompts.h"
#include "core/database/DatabaseFile.h"

namespace kinvela {
namespace {

using test::ScriptedPrompts;
using Finding = IntegrityFinding;

// A load that fails is only logged, since a function returning a value cannot use ASSERT; the test
// then goes on with whatever the database holds.
Database fixture(const std::string& name) {
  Database database;
  EXPECT_FALSE(readDatabase(database, test::fixturePath(name))) << name;
  return database;
}

// Persons 1..7; the person at position 5 wrongly holds number 7 and is the husband
// (as number 7) of family 1 with wife 2, who has no children.
TEST(IntegrityCheck, CleanUpRepairsAPersonWhoseNumberIsNotItsPosition) {
  Database database = fixture("WrongPersonNumber.gen");
  ScriptedPrompts prompts;
  prompts.cleanUpAnswer = Prompts::CleanUpAnswer::cleanUp;

  EXPECT_TRUE(integrityCheck(database, prompts));
  EXPECT_EQ(prompts.cleanUpNames, std::vector<std::string>{"Niels Kj\xE6r"});
  EXPECT_TRUE(prompts.dataCorrupt.empty());
  // Lookup goes by position, so the person is found at 5 even while it carries number 7.
  const Person& cleaned = *database.persons.byNumber(5);
  EXPECT_EQ(cleaned.number(), 5);
  EXPECT_EQ(cleaned.marriageCount(), 0);
  // Number 7 left the family, which kept only its wife and no child, so it dissolved.
  EXPECT_FALSE(database.families.byNumber(1)->isInUse());
  EXPECT_EQ(database.persons.byNumber(2)->marriageCount(), 0);
  EXPECT_TRUE(database.databaseChanged);
  // A second check finds nothing more to clean.
  ScriptedPrompts again;
  EXPECT_TRUE(integrityCheck(database, again));
  EXPECT_TRUE(again.cleanUpNames.empty());
}

TEST(IntegrityCheck, ExitLeavesTheDataAndReportsPositionAndCodeSix) {
  Database database = fixture("WrongPersonNumber.gen");
  ScriptedPrompts prompts;
  EXPECT_FALSE(integrityCheck(database, prompts));
  // Position 5 comes first and the code second. The 6 is written out, so this test also notices a
  // renumbering of the codes, which the tables using the Finding names would not.
  EXPECT_EQ(prompts.dataCorrupt, (std::vector<std::pair<int, int>>{{5, 6}}));
  EXPECT_EQ(database.persons.byNumber(5)->number(), 7);
  EXPECT_TRUE(database.families.byNumber(1)->isInUse());
  EXPECT_FALSE(database.databaseChanged);
}

TEST(IntegrityCheck, SeveralPersonsAreCleanedInOneRun) {
  Database database;
  for (int i = 0; i < 4; ++i) database.persons.addPerson();
  // Code 1 overwrites the stored number alone and leaves the person at its position. One number
  // lies beyond the four persons and the other is negative, so both sides of the range are
  // covered.
  database.persons.byNumber(2)->setField(1, std::int16_t{9});
  database.persons.byNumber(4)->setField(1, std::int16_t{-3});
  ScriptedPrompts prompts;
  prompts.cleanUpAnswer = Prompts::CleanUpAnswer::cleanUp;
  EXPECT_TRUE(integrityCheck(database, prompts));
  // One question for each damaged person: a repair does not end the run, and persons 1 and 3 raise
  // no question.
  EXPECT_EQ(prompts.cleanUpNames.size(), 2u);
  EXPECT_EQ(database.persons.byNumber(2)->number(), 2);
  EXPECT_EQ(database.persons.byNumber(4)->number(), 4);
}

// The name becomes part of the test's name, so it must be unique in its table and hold letters,
// digits or underscores. A plain function pointer suffices for make because the lambdas in the
// table capture nothing.
struct FindingCase {
  const char* name;
  Database (*make)();
  Finding expected;
};

void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }

// A reference-material item whose object name no longer fits its 14-byte field.
Database overlongObjectName() {
  Database database;
  database.persons.addPerson();
  database.persons.addPerson();
  RefItem item;
  // The name has 14 characters, so with its terminating zero it would need 15 bytes.
  item.objectName = "KNP00002.0001X";
  database.persons.byNumber(2)->refItems().push_back(item);
  return database;
}

// A family read from a file whose marriage place fills all 65535 bytes of its length
// without a terminating zero: one byte more than a text can hold.
Database overlongMarriagePlace() {
  Database database;
  // The one-letter place puts two bytes, the letter and its zero, into the encoded file; these are
  // the two bytes erased below.
  database.families.addFamily()->setMarriagePlace("x");
  auto bytes = encodeDatabase(database.persons, database.families);
  // Two list headers of 8 bytes, the entry type of 2 and 82 bytes of the family lead to the event
  // image at 100, where the place length sits at offset 18, that is at 118. The image is 30 bytes
  // long, so the place text starts at 130.
  const std::size_t placeSlot = 8 + 8 + 2 + 82 + 18;
  const std::size_t placeText = placeSlot - 18 + 30;
  // Both bytes 0xFF make the length 65535, which must agree with the number of letters inserted
  // below or the decoder would lose its place.
  bytes[placeSlot] = 0xFF;
  bytes[placeSlot + 1] = 0xFF;
  bytes.erase(bytes.begin() + static_cast<long>(placeText),
              bytes.begin() + static_cast<long>(placeText) + 2);
  bytes.insert(bytes.begin() + static_cast<long>(placeText), 65535, 'x');
  DatabaseContent content;
  // Decoding has to accept these bytes, otherwise the damage would never reach integrityCheck.
  EXPECT_FALSE(decodeDatabase(bytes, content));
  Database damaged;
  damaged.families = std::move(content.families);
  return damaged;
}

class IntegrityFindings : public ::testing::TestWithParam<FindingCase> {};

TEST_P(IntegrityFindings, StopAtTheFirstFindingAndShowIt) {
  Database database = GetParam().make();
  ScriptedPrompts prompts;
  EXPECT_FALSE(integrityCheck(database, prompts));
  const Finding& f = GetParam().expected;
  // Comparing the whole list also proves that nothing is reported after the first finding.
  EXPECT_EQ(prompts.dataCorrupt, (std::vector<std::pair<int, int>>{{f.position, f.code}}));
}

// Most rows put the damage at position 2 behind a sound first entry, so a check that always
// reported position 1 would fail.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegrityFindings,
    ::testing::Values(
        FindingCase{"AbsentPersonEntry",
                    [] { return fixture("AbsentEntries.gen"); },
                    {2, Finding::personMissing}},
        FindingCase{"AbsentFamilyEntry",
                    [] {
                      Database d;
                      d.families.addFamily();
                      d.families.appendAbsent();
                      return d;
                    },
                    {2, Finding::familyMissing}},
        FindingCase{"ObjectNameBeyondItsField", overlongObjectName, {2, Finding::personDamaged}},
        FindingCase{
            "MarriagePlaceBeyondItsLength", overlongMarriagePlace, {1, Finding::familyDamaged}},
        FindingCase{"FamilyNumberNotItsPosition",
                    [] { return fixture("WrongFamilyNumber.gen"); },
                    {2, Finding::familyNumber}},
        FindingCase{"FamilyNamesAPersonBeyondTheList",
                    [] {
                      Database d;
                      d.persons.addPerson();
                      d.families.addFamily();
                      // The list holds one person, so the link to person 9 leads nowhere. Family 1
                      // names nobody and passes, which makes 2 the reported position.
                      d.families.addFamily()->setField(5, std::int16_t{9});
                      return d;
                    },
                    {2, Finding::familyLink}},
        FindingCase{"OneSidedLinkLeftAsItIs",
                    [] { return fixture("OneSidedHusband.gen"); },
                    {1, Finding::personLink}}),
    [](const auto& info) { return std::string(info.param.name); });

// Persons 1-4 and families 1-2, every link stated on both sides; then one link is stated
// on one side only.
struct OneSidedCase {
  const char* name;
  // Applied to a fresh result of soundFamilies, once for the exit run and once for the clean-up
  // run.
  void (*damage)(Database&);
  int position;        // of the person CLEAN1 asks about
  std::string links;   // after "Clean up"
};

void PrintTo(const OneSidedCase& c, std::ostream* os) { *os << c.name; }

// Writes the links as one line of text to compare. "I1 c0 s12; " is person 1 without a parent
// family, married in families 1 and 2; "F1 h1 w2 k3; " is family 1 with husband 1, wife 2 and
// child 3. Numbers in a list are not separated, so the text is unambiguous only while they have
// one digit.
std::string linksOf(const Database& db) {
  std::string text;
  for (int n = 1; n <= db.persons.count(); ++n) {
    const Person& p = *db.persons.byNumber(n);
    text += "I" + std::to_string(n) + " c" + std::to_string(p.parentFamily()) + " s";
    for (int i = 1; i <= p.marriageCount(); ++i) text += std::to_string(p.marriage(i));
    text += "; ";
  }
  for (int n = 1; n <= db.families.count(); ++n) {
    const Family& f = *db.families.byNumber(n);
    // The family's own number is printed, not its position, so a dissolved family shows as F0.
    text += "F" + std::to_string(f.number()) + " h" + std::to_string(f.husband()) + " w" +
            std::to_string(f.wife()) + " k";
    for (int i = 1; i <= f.childCount(); ++i) text += std::to_string(f.child(i));
    text += "; ";
  }
  return text;
}

// Each setter enters the link on both sides, which gives "I1 c0 s12; I2 c0 s1; I3 c1 s; I4 c2 s;
// F1 h1 w2 k3; F2 h1 w0 k4; ". The first family is finished before the second is added, so no
// reference has to outlive a change of the list.
Database soundFamilies() {
  Database db;
  for (int i = 0; i < 4; ++i) db.persons.addPerson();
  Family& parents = *db.families.addFamily();
  parents.setHusband(*db.persons.byNumber(1));
  parents.setWife(*db.persons.byNumber(2));
  parents.addChild(*db.persons.byNumber(3), db.persons, 1, Today{2000, 1, 1});
  Family& second = *db.families.addFamily();
  second.setHusband(*db.persons.byNumber(1));
  second.addChild(*db.persons.byNumber(4), db.persons, 1, Today{2000, 1, 1});
  return db;
}

class OneSidedLinks : public ::testing::TestWithParam<OneSidedCase> {};

TEST_P(OneSidedLinks, AreFoundAndCleanUpCutsThem) {
  Database exitDb = soundFamilies();
  GetParam().damage(exitDb);
  ScriptedPrompts exitPrompts;
  EXPECT_FALSE(integrityCheck(exitDb, exitPrompts));
  EXPECT_EQ(exitPrompts.dataCorrupt,
            (std::vector<std::pair<int, int>>{{GetParam().position, Finding::personLink}}));

  Database db = soundFamilies();
  GetParam().damage(db);
  ScriptedPrompts prompts;
  prompts.cleanUpAnswer = Prompts::CleanUpAnswer::cleanUp;
  EXPECT_TRUE(integrityCheck(db, prompts));
  EXPECT_EQ(prompts.cleanUpNames.size(), 1u);
  EXPECT_EQ(linksOf(db), GetParam().links);
  // The repaired database must pass with no further question, so a clean-up that left half a link
  // behind would show here.
  ScriptedPrompts again;
  EXPECT_TRUE(integrityCheck(db, again));
  EXPECT_TRUE(again.cleanUpNames.empty());
}

// In the first row person 1 no longer states marriage 2, so family 2 loses its husband, is left
// with child 4 alone and dissolves, which also clears the child's parent family. In the second the
// surplus marriage is dropped and the sound links remain. In the third family 1 loses child 3 but
// stays, because it still has both spouses.
INSTANTIATE_TEST_SUITE_P(
    Table, OneSidedLinks,
    ::testing::Values(
        OneSidedCase{"HusbandWithoutTheMarriage",
                     [](Database& d) { d.persons.byNumber(1)->removeMarriage(2); }, 1,
                     "I1 c0 s1; I2 c0 s1; I3 c1 s; I4 c0 s; F1 h1 w2 k3; F0 h0 w0 k; "},
        OneSidedCase{"MarriageTheFamilyDoesNotName",
                     [](Database& d) { d.persons.byNumber(3)->addMarriage(2); }, 3,
                     "I1 c0 s12; I2 c0 s1; I3 c1 s; I4 c2 s; F1 h1 w2 k3; F2 h1 w0 k4; "},
        OneSidedCase{"ChildWithoutItsParentFamily",
                     [](Database& d) { d.persons.byNumber(3)->setParentFamily(0); }, 3,
                     "I1 c0 s12; I2 c0 s1; I3 c0 s; I4 c2 s; F1 h1 w2 k; F2 h1 w0 k4; "},
        OneSidedCase{"ParentFamilyThatIsGone",
                     [](Database& d) { d.persons.byNumber(4)->setParentFamily(7); }, 4,
                     // Without its child the second family has one spouse left: dissolved.
                     "I1 c0 s1; I2 c0 s1; I3 c1 s; I4 c0 s; F1 h1 w2 k3; F0 h0 w0 k; "}),
    [](const auto& info) { return std::string(info.param.name); });

// A deleted slot carries number 0 wherever it stands, so its number differs from its position
// without being a finding.
TEST(IntegrityCheck, EmptySlotsPassAtAnyPosition) {
  Database database = fixture("DeletedSlots.gen");
  ScriptedPrompts prompts;
  EXPECT_TRUE(integrityCheck(database, prompts));
  EXPECT_TRUE(prompts.cleanUpNames.empty());
  EXPECT_TRUE(prompts.dataCorrupt.empty());
}

}  // namespace
}  // namespace kinvela
