/*
 * Tests deleting a person from a database and storing the dialog's fields into one. PersonDeletion
 * builds eight persons in three families, calls deletePerson and then reads the links from both
 * sides. PersonStoring fills one person with distinct texts and calls storePerson with a
 * TypedFields script, which also records the fields it was asked for, so a test sees the result
 * and the way to it. Both fixtures address persons by the numbers they got when added, so the
 * order of creation matters.
 */
#include "core/editing/PersonEditing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "../database/ScriptedPrompts.h"
#include "../database/TempFolder.h"
#include "core/database/DatabaseFile.h"
#include "core/database/IntegrityCheck.h"
#include "core/shell/Profile.h"

namespace kinvela {
namespace {

constexpr Today kToday{1996, 3, 5};

// The dialog's fields as a script: a field is modified when it has a typed text.
class TypedFields : public PersonFields {
 public:
  std::map<FieldCode, std::string> typed;
  bool isMale = true;
  std::vector<FieldCode> asked;  // the fields read, in order

  bool isModified(FieldCode code) const override { return typed.contains(code); }
  std::string text(FieldCode code) override {
    asked.push_back(code);
    // at() throws for a field without typed text, so a store that reads a field it was told is not
    // modified fails the test.
    return typed.at(code);
  }
  bool male() const override { return isMale; }
};

// Every text a person shows (field codes 1-26) and its sex.
std::vector<std::string> allFields(const Person& person) {
  // The sex takes element 0, so element n is the text of field code n and a test can write
  // expected[11] for field 11.
  std::vector<std::string> texts{person.isMale() ? "male" : "female"};
  for (FieldCode code = 1; code <= 26; ++code) texts.push_back(person.fieldText(code, false));
  return texts;
}

// Whether every link agrees with its other side and none names a person or family not in use.
void expectLinksAgree(const Database& db) {
  for (const Family* family : db.families) {
    if (!family || !family->isInUse()) continue;
    const auto names = [&](std::int16_t n) {
      const Person* p = db.persons.personByNumber(n);
      return p && p->isInUse();
    };
    for (const std::int16_t spouse : {family->husband(), family->wife()}) {
      EXPECT_TRUE(spouse == 0 || names(spouse)) << "family " << family->number();
    }
    for (int i = 1; i <= family->childCount(); ++i) {
      // An assertion that stops here, because the next line dereferences the person. It leaves
      // only this function; the calling test goes on.
      ASSERT_TRUE(names(family->child(i))) << "family " << family->number();
      EXPECT_EQ(db.persons.personByNumber(family->child(i))->parentFamily(), family->number());
    }
  }
  for (const Person* person : db.persons) {
    if (!person || !person->isInUse()) continue;
    const auto listed = [&](std::int16_t f) {
      const Family* family = db.families.familyByNumber(f);
      return family && family->isInUse();
    };
    EXPECT_TRUE(person->parentFamily() == 0 || listed(person->parentFamily())) << person->name();
    for (int i = 1; i <= person->marriageCount(); ++i) {
      const Family* family = db.families.familyByNumber(person->marriage(i));
      ASSERT_TRUE(family && family->isInUse()) << person->name();
      // The person's side of a marriage: the family listed must name the person as husband or
      // wife.
      EXPECT_TRUE(family->husband() == person->number() || family->wife() == person->number());
    }
  }
}

// Hans (1) is husband of Grete (2) with their child Karen (3), husband of Anna (4) without
// children, and himself a child of Ole (5) and Mette (6) beside his sister Lise (7); he
// adopted Peter (8).
class PersonDeletion : public ::testing::Test {
 protected:
  PersonDeletion() {
    for (const char* name : {"Hans", "Grete", "Karen", "Anna", "Ole", "Mette", "Lise", "Peter"}) {
      db.persons.addPerson()->setTextSlot(Person::kNameSlot, name);
    }
    // The order gives the family numbers that the tests use: 1 is Hans and Grete, 2 is Hans and
    // Anna, 3 is Ole and Mette with Hans and Lise.
    couple(1, 2, {3});
    couple(1, 4, {});
    couple(5, 6, {1, 7});
    person(8).setField(70, std::int16_t{1});
  }

  Person& person(int n) { return *db.persons.personByNumber(n); }
  Family& family(int n) { return *db.families.familyByNumber(n); }

  void couple(int husband, int wife, std::vector<int> children) {
    Family& f = *db.families.addFamily();
    f.setHusband(person(husband));
    f.setWife(person(wife));
    for (int child : children) f.addChild(person(child), db.persons, 1, kToday);
  }

  Database db;
  test::ScriptedPrompts prompts;
};

TEST_F(PersonDeletion, AHusbandAndFatherLeavesEveryFamilySoundAndTheOthersInIt) {
  deletePerson(db, person(1));

  EXPECT_TRUE(integrityCheck(db, prompts));
  expectLinksAgree(db);
  // The slot stays in the list, emptied, so the persons after it keep their numbers and the links
  // that use those numbers stay right.
  EXPECT_EQ(db.persons.count(), 8);
  EXPECT_FALSE(person(1).isInUse());
  EXPECT_TRUE(person(1).name().empty());
  // Grete keeps her child, and the family its number.
  EXPECT_EQ(family(1).number(), 1);
  EXPECT_EQ(family(1).husband(), 0);
  EXPECT_EQ(family(1).wife(), 2);
  EXPECT_EQ(family(1).childCount(), 1);
  EXPECT_EQ(family(1).child(1), 3);
  EXPECT_EQ(person(2).marriageCount(), 1);
  // Anna alone without children: that family is gone.
  EXPECT_FALSE(family(2).isInUse());
  EXPECT_EQ(person(4).marriageCount(), 0);
  // His parents keep his sister.
  EXPECT_EQ(family(3).husband(), 5);
  EXPECT_EQ(family(3).wife(), 6);
  ASSERT_EQ(family(3).childCount(), 1);
  EXPECT_EQ(family(3).child(1), 7);
  EXPECT_EQ(person(8).adoptiveFather(), 0);
  EXPECT_TRUE(db.databaseChanged);
}

TEST_F(PersonDeletion, ThePersonsLastFamilyMemberDissolvesIt) {
  // After Grete is gone, Hans and Karen still make a family. Deleting Karen leaves Hans alone in
  // it, and only then is it dissolved.
  deletePerson(db, person(2));
  deletePerson(db, person(3));

  EXPECT_TRUE(integrityCheck(db, prompts));
  expectLinksAgree(db);
  EXPECT_FALSE(family(1).isInUse());
  EXPECT_EQ(person(1).marriageCount(), 1);
  // His list of marriages closes up: family 2, which was his second marriage, is now the first.
  EXPECT_EQ(person(1).marriage(1), 2);
}

TEST_F(PersonDeletion, ANewPersonNeverStoredLeavesTheListAsItWas) {
  // The new person has the next free number, 9, but is not in the list, which still ends at 8.
  // Deleting it must not touch the last listed person.
  Person fresh = newPerson(db);
  EXPECT_EQ(fresh.number(), 9);
  deletePerson(db, fresh);

  EXPECT_EQ(db.persons.count(), 8);
  EXPECT_TRUE(person(8).isInUse());
  expectLinksAgree(db);
}

// The objects of the database FAMILY.GEN lie in FAMILY/ of the current folder.
TEST_F(PersonDeletion, ErasesTheObjectFilesOfItsReferenceMaterialOnly) {
  test::TempFolder folder;
  const auto previous = std::filesystem::current_path();
  // The object folder is found relative to the current folder, which belongs to the whole process.
  // It is therefore put back right after the deletion, before the expectations.
  std::filesystem::current_path(folder.path());
  std::filesystem::create_directory(folder.path() / "FAMILY");
  const auto objectFile = [&](const char* name) { return folder.path() / "FAMILY" / name; };
  for (const char* name : {"KNP00001.001", "KNP00001.002", "KNP00002.001"}) {
    // The unnamed stream is closed at the end of the statement, so the file is complete and no
    // longer open when deletePerson wants to erase it.
    std::ofstream(objectFile(name)) << "object";
  }
  db.fileName = "FAMILY.GEN";
  // The counter gives the two objects the endings 001 and 002. No reference item of Hans names
  // KNP00002.001, so that file has to survive.
  for (int i = 0; i < 2; ++i) {
    person(1).refItems().push_back(
        {.description = "photo", .objectName = makeObjectName(1, person(1).increaseRefCounter())});
  }

  deletePerson(db, person(1));
  std::filesystem::current_path(previous);

  EXPECT_FALSE(std::filesystem::exists(objectFile("KNP00001.001")));
  EXPECT_FALSE(std::filesystem::exists(objectFile("KNP00001.002")));
  EXPECT_TRUE(std::filesystem::exists(objectFile("KNP00002.001")));
}

// A person with every field filled, as the dialog shows it.
class PersonStoring : public ::testing::Test {
 protected:
  PersonStoring() {
    Person& p = *db.persons.addPerson();
    // Each text and date is different, so a value that lands in the wrong field shows up in the
    // comparison of all fields.
    for (int slot = 1; slot <= Person::kTextCount; ++slot) {
      p.setTextSlot(slot, "slot " + std::to_string(slot));
    }
    for (int e = 1; e <= Person::kEventCount; ++e) {
      p.event(e)->setDate(std::to_string(e) + " Jan 1900");
      p.event(e)->setPlace("place " + std::to_string(e));
      p.event(e)->setSource("source " + std::to_string(e));
    }
  }

  PersonStore store(Person* person) { return storePerson(db, profile, prompts, person, fields); }
  Person& first() { return *db.persons.personByNumber(1); }

  Database db;
  Profile profile;
  test::ScriptedPrompts prompts;
  TypedFields fields;
};

TEST_F(PersonStoring, ChangesExactlyTheTypedFields) {
  std::vector<std::string> expected = allFields(first());
  // Field 3 loses its trailing spaces, while the multi-line field 18 keeps its line break and its
  // last space. An empty text, as in field 14, is a real change that clears the field.
  fields.typed = {{3, "Odense  "}, {11, "Smith"}, {14, ""}, {8, "2 Feb 1950"}, {18, "a\r\nb "}};
  expected[3] = "Odense";
  expected[11] = "Smith";
  expected[14] = "";
  expected[8] = "2 Feb 1950";
  expected[18] = "a\r\nb ";

  const PersonStore result = store(&first());

  EXPECT_EQ(result.outcome, StoreOutcome::stored);
  EXPECT_FALSE(result.nameModified);
  EXPECT_FALSE(result.appended);
  EXPECT_EQ(allFields(first()), expected);
  EXPECT_EQ(first().textSlot(3), "slot 3");  // the reserved slot is never touched
  EXPECT_TRUE(db.databaseChanged);
  // Five typed fields in one store count as one update.
  EXPECT_EQ(db.updatesSinceSave, 1);
}

TEST_F(PersonStoring, ABlankNameIsRefusedAndNothingElseIsStoredOrAsked) {
  const std::vector<std::string> before = allFields(first());
  fields.typed = {{1, ""}, {2, "12 Mar 1850"}, {11, "Smith"}, {17, "Street 1"}};
  // The sex has no modified flag of its own, so the refusal must hold it back too; the comparison
  // of all fields includes it.
  fields.isMale = false;

  const PersonStore result = store(&first());

  EXPECT_EQ(result.outcome, StoreOutcome::blankName);
  EXPECT_EQ(allFields(first()), before);
  EXPECT_EQ(fields.asked, std::vector<FieldCode>{1});  // no date check before the refusal
  EXPECT_EQ(db.updatesSinceSave, 0);
}

TEST_F(PersonStoring, ANewPersonWithoutANameIsRefusedAndStaysUnlisted) {
  Person fresh = newPerson(db);
  EXPECT_EQ(store(&fresh).outcome, StoreOutcome::blankName);
  EXPECT_EQ(db.persons.count(), 1);
}

TEST_F(PersonStoring, ANewPersonJoinsTheListOnceUnderItsNumber) {
  Person fresh = newPerson(db);
  fields.typed = {{1, "Hans Peter Jensen "}, {2, "12 Mar 1850"}};

  const PersonStore first = store(&fresh);
  ASSERT_TRUE(first.appended);
  EXPECT_TRUE(first.nameModified);
  ASSERT_EQ(db.persons.count(), 2);
  // From here on the test stores into the person that the list holds, not the local one. A second
  // store of a listed person must not append again.
  Person& listed = *db.persons.personByNumber(2);
  EXPECT_EQ(listed.number(), 2);
  EXPECT_EQ(listed.name(), "Hans Peter Jensen");
  EXPECT_EQ(listed.event(Person::kBirth)->date(), "12 Mar 1850");

  fields.typed = {{11, "Smith"}};
  EXPECT_FALSE(store(&listed).appended);
  EXPECT_EQ(db.persons.count(), 2);
}

TEST_F(PersonStoring, OnlyTypedSingleLineFieldsCountAsUpdates) {
  // With no field typed, the store still takes over the sex and marks the database as changed, but
  // the update counter stays at 0.
  fields.isMale = false;
  store(&first());
  EXPECT_FALSE(first().isMale());
  EXPECT_TRUE(db.databaseChanged);
  EXPECT_EQ(db.updatesSinceSave, 0);

  // The multi-line address behaves the same way: stored and marked as changed, yet not counted.
  // The flag is cleared first, because it is still set from the previous store.
  fields.typed = {{17, "Street 1"}};
  db.databaseChanged = false;
  store(&first());
  EXPECT_EQ(first().textSlot(Person::kAddressSlot), "Street 1");
  EXPECT_TRUE(db.databaseChanged);
  EXPECT_EQ(db.updatesSinceSave, 0);

  fields.typed = {{12, "R12"}};
  store(&first());
  EXPECT_EQ(db.updatesSinceSave, 1);
}

TEST_F(PersonStoring, TheThirdUpdateSavesTheDatabaseOnce) {
  test::TempFolder folder;
  db.fileName = folder.file("FAMILY.GEN");
  db.hasFileName = true;
  profile.saveAfterUpdates = 3;
  // The counter goes 1, 2, and at 3 reaches the limit: the database is written, message 21 appears
  // once, and counter and changed flag are reset.
  for (const char* occupation : {"a", "b", "c"}) {
    fields.typed = {{11, occupation}};
    store(&first());
  }
  EXPECT_EQ(prompts.messages, (std::vector<std::pair<int, bool>>{{21, false}}));
  EXPECT_EQ(db.updatesSinceSave, 0);
  EXPECT_FALSE(db.databaseChanged);
  Database read;
  ASSERT_FALSE(readDatabase(read, db.fileName).has_value());
  // Finding "c" in the file shows that the third text was stored before the save, not after it.
  EXPECT_EQ(read.persons.personByNumber(1)->fieldText(11, false), "c");

  fields.typed = {{11, "d"}};
  store(&first());
  EXPECT_EQ(prompts.messages.size(), 1u);
  // Counting starts again from the beginning, so this store is the first of the next three and
  // shows no new message.
  EXPECT_EQ(db.updatesSinceSave, 1);
}

TEST_F(PersonStoring, NoPersonShownStoresNothing) {
  fields.typed = {{11, "Smith"}};
  // Without a person the outcome is still stored and no field is read. The database is marked as
  // changed all the same, but no update is counted.
  EXPECT_EQ(store(nullptr).outcome, StoreOutcome::stored);
  EXPECT_TRUE(fields.asked.empty());
  EXPECT_TRUE(db.databaseChanged);
  EXPECT_EQ(db.updatesSinceSave, 0);
}

struct TrimCase {
  const char* name;
  std::string typed;
  std::string stored;
};

void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.name; }

class StoredFieldText : public ::testing::TestWithParam<TrimCase> {};

TEST_P(StoredFieldText, IsTheTypedTextWithoutTrailingSpaces) {
  EXPECT_EQ(storedFieldText(GetParam().typed), GetParam().stored);
}

// The text is cut to 99 characters first and trimmed afterwards. In the last case 98 letters, two
// spaces and "y" are cut to 98 letters and one space, and trimming removes that space; in the
// other order the "y" would have protected it. Trimming stops at the first character, so four
// spaces leave one.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredFieldText,
    ::testing::Values(TrimCase{"Empty", "", ""}, TrimCase{"TrailingSpaces", "Jensen   ", "Jensen"},
                      TrimCase{"InnerAndLeadingSpacesStay", " Hans  Jensen", " Hans  Jensen"},
                      TrimCase{"SpacesKeepOne", "    ", " "},
                      TrimCase{"CutTo99", std::string(120, 'x'), std::string(99, 'x')},
                      TrimCase{"CutBeforeTrimming", std::string(98, 'x') + "  y",
                               std::string(98, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
