/*
 * Runs the text search on small databases built in memory. A typed text is folded into a key, the
 * key is looked for in persons and then families within a scope, and a hit holds the owner's
 * number and the label id of the field that matched. The scope helpers switch a single group on or
 * off, so the parameterised suites can show that a field answers to one group and no other. The
 * last tests cover the text shown for a hit and the mapping from field numbers to labels.
 */
#include "core/editing/TextSearch.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/shell/Profile.h"
#include "core/text/StringTable.h"

namespace kinvela {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup on
// SearchHit. A failing comparison then prints "person 2 label 272".
void PrintTo(const SearchHit& hit, std::ostream* os) {
  *os << (hit.isPerson ? "person " : "family ") << hit.number << " label " << hit.labelId;
}

namespace {

// A fixed day keeps the hit texts independent of the clock.
constexpr Today kToday{1996, 3, 5};

using Hits = std::vector<SearchHit>;

SearchHit personHit(int number, std::uint16_t label) { return {number, true, label}; }
// A family hit has the label 285 whichever of its fields matched; a person's label depends on the
// field.
SearchHit familyHit(int number) { return {number, false, 285}; }

// Relies on a default SearchScope having its groups off. The marriages flag is separate from the
// groups, and a family field needs both.
SearchScope only(bool SearchGroups::*group, bool marriages = false) {
  SearchScope scope;
  scope.groups.*group = true;
  scope.marriages = marriages;
  return scope;
}

SearchScope allBut(bool SearchGroups::*group) {
  SearchScope scope = SearchScope::everything();
  scope.groups.*group = false;
  return scope;
}

// Persons are numbered from 1 in the order they are added, and the expected hits depend on that.
// The reference has to survive later additions: SetUp still uses the husband after adding the
// wife.
Person& addNamed(Database& database, const char* name) {
  Person& person = *database.persons.addPerson();
  person.setTextSlot(Person::kNameSlot, name);
  return person;
}

Hits search(const Database& database, const char* typed,
            const SearchScope& scope = SearchScope::everything()) {
  return searchDatabase(database, searchKey(typed), scope);
}

TEST(TextSearch, KeyFoldsOnlyTheLettersAToZ) {
  EXPECT_EQ(searchKey("jen"), "JEN");
  EXPECT_EQ(searchKey("\xF8jv 1-b"), "\xF8JV 1-B");  // the small o-slash stays small
  // 0xE6 and 0xC6 are the small and the capital ae. Neither is folded into the other, while the z
  // after them is.
  EXPECT_EQ(searchKey("\xE6\xC6z"), "\xE6\xC6Z");
}

TEST(TextSearch, FindsAnyCaseOfAToZButOnlyTheSameCaseOfOtherLetters) {
  Database database;
  addNamed(database, "Hans Jensen");
  addNamed(database, "HANS JENSEN");
  addNamed(database, "Hans Jansen");
  addNamed(database, "\xD8jvind Kj\xE6r");   // capital O-slash
  addNamed(database, "S\xF8ren \xF8jvind");  // small o-slash
  // Stored names are folded like the key, so both spellings of Jensen match "JEN"; Jansen does not
  // contain it.
  EXPECT_EQ(search(database, "jen"), (Hits{personHit(1, 272), personHit(2, 272)}));
  EXPECT_EQ(search(database, "\xF8jv"), (Hits{personHit(5, 272)}));
  EXPECT_EQ(search(database, "\xD8JV"), (Hits{personHit(4, 272)}));
  EXPECT_EQ(search(database, "KJ\xE6R"), (Hits{personHit(4, 272)}));
  EXPECT_EQ(search(database, "Kj\xC6r"), Hits{});
}

TEST(TextSearch, ListsAPersonOnceAtTheFirstFieldInGroupOrder) {
  Database database;
  Person& both = addNamed(database, "Karen Smed");
  both.setTextSlot(Person::kNotesSlot, "Karen was a smed's daughter");
  Person& later = addNamed(database, "Ane");
  later.setTextSlot(Person::kNotesSlot, "smed");
  later.event(Person::kBurial)->setPlace("Smedeby");
  later.event(Person::kBirth)->setSource("Smedeby church book");
  // Person 2 holds the text in the burial place, a birth source and the notes, but is listed once,
  // with the place's 280. Group order decides, not the label number: with places off, the source's
  // 284 comes before the notes' 283.
  EXPECT_EQ(search(database, "smed"), (Hits{personHit(1, 272), personHit(2, 280)}));
  // Without places the sources come next, then the notes.
  EXPECT_EQ(search(database, "smed", allBut(&SearchGroups::places)),
            (Hits{personHit(1, 272), personHit(2, 284)}));
}

// One person field: put writes a text into it, and group and label say where the search should
// find it.
struct FieldCase {
  std::string name;
  void (*put)(Person&, const char*);
  bool SearchGroups::*group;
  std::uint16_t label;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class SearchField : public testing::TestWithParam<FieldCase> {};

TEST_P(SearchField, IsFoundWithItsLabelOnlyWhenItsGroupIsOn) {
  Database database;
  addNamed(database, "Someone else");
  // The name is empty so that only the field under test can match. The person before it makes the
  // expected number 2, so a hit on the wrong person shows.
  Person& person = addNamed(database, "");
  GetParam().put(person, "at Vejle Fjord");
  EXPECT_EQ(search(database, "vejle", only(GetParam().group)),
            Hits{personHit(2, GetParam().label)});
  // With the other groups all on there is still no hit, so the field belongs to no second group.
  EXPECT_EQ(search(database, "vejle", allBut(GetParam().group)), Hits{});
}

// Event kinds and slots are template arguments, so each instantiation is a plain function that
// fits FieldCase::put.
template <int k>
void place(Person& p, const char* t) {
  p.event(k)->setPlace(t);
}
template <int k>
void date(Person& p, const char* t) {
  p.event(k)->setDate(t);
}
template <int k>
void source(Person& p, const char* t) {
  p.event(k)->setSource(t);
}
template <int slot>
void slotText(Person& p, const char* t) {
  p.setTextSlot(slot, t);
}

// Dates and places have a label for each event, 273 to 280, whereas the fields of the group
// "other" share 281 and the sources share 284.
INSTANTIATE_TEST_SUITE_P(
    Fields, SearchField,
    testing::Values(
        FieldCase{"Name", slotText<Person::kNameSlot>, &SearchGroups::names, 272},
        FieldCase{"BirthDate", date<Person::kBirth>, &SearchGroups::dates, 273},
        FieldCase{"BirthPlace", place<Person::kBirth>, &SearchGroups::places, 274},
        FieldCase{"ChristeningDate", date<Person::kChristening>, &SearchGroups::dates, 275},
        FieldCase{"ChristeningPlace", place<Person::kChristening>, &SearchGroups::places, 276},
        FieldCase{"DeathDate", date<Person::kDeath>, &SearchGroups::dates, 277},
        FieldCase{"DeathPlace", place<Person::kDeath>, &SearchGroups::places, 278},
        FieldCase{"BurialDate", date<Person::kBurial>, &SearchGroups::dates, 279},
        FieldCase{"BurialPlace", place<Person::kBurial>, &SearchGroups::places, 280},
        FieldCase{"BirthName", slotText<Person::kBirthNameSlot>, &SearchGroups::other, 281},
        FieldCase{"Occupation", slotText<Person::kOccupationSlot>, &SearchGroups::other, 281},
        FieldCase{"Reference", slotText<Person::kReferenceSlot>, &SearchGroups::other, 281},
        FieldCase{"UserField3", slotText<Person::kUserFieldSlot + 2>, &SearchGroups::other, 281},
        FieldCase{"Address", slotText<Person::kAddressSlot>, &SearchGroups::address, 282},
        FieldCase{"Notes", slotText<Person::kNotesSlot>, &SearchGroups::notes, 283},
        FieldCase{"ChristeningSource", source<Person::kChristening>, &SearchGroups::sources, 284},
        FieldCase{"BurialSource", source<Person::kBurial>, &SearchGroups::sources, 284}),
    [](const auto& info) { return info.param.name; });

// A database of one couple, married in Vejle on 3 May 1870 and divorced in 1880, and a
// person whose name holds every key the family's fields hold.
class FamilySearch : public testing::Test {
 protected:
  void SetUp() override {
    // Added first to get number 1, which makes the husband 2 and the wife 3; the tests write these
    // numbers out.
    addNamed(database, "Vejle May 1870 1880 Lunde");
    Person& husband = addNamed(database, "Hans Jensen");
    Person& wife = addNamed(database, "Karen Olsen");
    Family& family = *database.families.addFamily();
    family.setHusband(husband);
    family.setWife(wife);
    family.setMarriageDate("3 May 1870");
    family.setDivorceDate("1880");
    family.setMarriagePlace("Vejle");
    family.event()->setSource("Lunde church book");
  }

  Database database;
};

TEST_F(FamilySearch, MarriagesAloneFindNothing) {
  // The marriages flag only admits families to the search. Which of their fields are read depends
  // on the groups, and here those are off.
  SearchScope scope;
  scope.marriages = true;
  for (const char* key : {"1870", "1880", "vejle", "lunde"}) {
    EXPECT_EQ(search(database, key, scope), Hits{}) << key;
  }
}

struct FamilyFieldCase {
  std::string name;
  const char* key;
  bool SearchGroups::*group;
};

void PrintTo(const FamilyFieldCase& c, std::ostream* os) { *os << c.name; }

// FamilySearch already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FamilyField : public FamilySearch, public testing::WithParamInterface<FamilyFieldCase> {};

TEST_P(FamilyField, IsGatedByItsGroupAndListedAfterThePersons) {
  const FamilyFieldCase& c = GetParam();
  // Person 1 has the key in the name, but names are off here, so only the family is left.
  EXPECT_EQ(search(database, c.key, only(c.group, true)), (Hits{familyHit(1)}));
  EXPECT_EQ(search(database, c.key, only(&SearchGroups::names, true)), (Hits{personHit(1, 272)}));
  EXPECT_EQ(search(database, c.key), (Hits{personHit(1, 272), familyHit(1)}));
  SearchScope noFamilies = SearchScope::everything();
  noFamilies.marriages = false;
  // Turning marriages off drops the family even though its group is on.
  EXPECT_EQ(search(database, c.key, noFamilies), (Hits{personHit(1, 272)}));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FamilyField,
    testing::Values(FamilyFieldCase{"MarriageDate", "may 1870", &SearchGroups::dates},
                    FamilyFieldCase{"DivorceDate", "1880", &SearchGroups::dates},
                    FamilyFieldCase{"MarriagePlace", "vejle", &SearchGroups::places},
                    FamilyFieldCase{"MarriageSource", "lunde", &SearchGroups::sources}),
    [](const auto& info) { return info.param.name; });

TEST_F(FamilySearch, SkipsDeletedPersonsAndDissolvedFamilies) {
  Person& deleted = addNamed(database, "Vejle Hansen");
  deleted = Person(0);
  *database.families.addFamily() = Family(0);
  // The place is set after the entry is overwritten, so the family would match if it were not
  // skipped.
  database.families.familyByNumber(2)->setMarriagePlace("Vejle");
  EXPECT_EQ(search(database, "vejle"), (Hits{personHit(1, 272), familyHit(1)}));
}

TEST_F(FamilySearch, HitTextsShowThePersonRowAndBothSpouses) {
  Profile profile;
  profile.showIdInLists = true;
  profile.dateFormat = 1;
  database.persons.personByNumber(2)->event(Person::kBirth)->setDate("1845");
  EXPECT_EQ(searchHitText(personHit(2, 272), database, profile, kToday),
            "Hans Jensen (2)   1845-?");
  EXPECT_EQ(searchHitText(familyHit(1), database, profile, kToday),
            "Hans Jensen (2) / Karen Olsen (3)");
  // A family with one spouse keeps the " / " and leaves the other side empty, so the reader can
  // tell which spouse is missing.
  Family& widower = *database.families.addFamily();
  widower.setHusband(*database.persons.personByNumber(2));
  EXPECT_EQ(searchHitText(familyHit(2), database, profile, kToday), "Hans Jensen (2) / ");
  Family& widow = *database.families.addFamily();
  widow.setWife(*database.persons.personByNumber(3));
  EXPECT_EQ(searchHitText(familyHit(3), database, profile, kToday), " / Karen Olsen (3)");
}

TEST(TextSearch, LabelsNameTheirFieldKind) {
  EXPECT_EQ(text(searchLabelId(1)), "Name :");
  EXPECT_EQ(text(searchLabelId(7)), "Death place :");
  EXPECT_EQ(text(searchLabelId(15)), "Other :");
  EXPECT_EQ(text(searchLabelId(25)), "Source :");
  EXPECT_EQ(text(searchLabelId(32)), "Marriage :");
  // 0 means that the field number has no label. Such numbers also lie between searched ones, as 16
  // and 20 do between 15 and 25.
  for (int notSearched : {0, 16, 20, 26, 27, 29, 34}) EXPECT_EQ(searchLabelId(notSearched), 0);
}

}  // namespace
}  // namespace kinvela
