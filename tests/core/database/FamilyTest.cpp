/*
 * Tests a family on three levels: its own fields and texts, its stored form through writeFamily
 * and readFamily, and its links with persons. The stored form is a fixed block of 82 bytes, the
 * event with its texts of varying length, and 16 bytes of divorce date; many tests patch bytes at
 * offsets in this layout. The link tests share a fixture that makes persons and one family on
 * demand, and check both sides of a link, because setHusband, setWife, addChild and removeMember
 * change the person as well as the family, while setField changes the family alone.
 */
#include "core/database/Family.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/database/Bytes.h"
#include "core/database/Database.h"
#include "core/database/DatabaseFormat.h"

namespace kinvela {
namespace {

// A fixed day keeps the results independent of the clock.
constexpr Today kToday{1996, 3, 5};
constexpr DateFormat kFormat = 1;

std::vector<std::uint8_t> stored(const Family& family) {
  ByteWriter out;
  writeFamily(out, family);
  return out.take();
}

// The reader is passed in by reference so that the caller can afterwards ask it for ok() and
// remaining().
std::optional<Family> readStored(ByteReader& in) {
  Family family;
  if (!readFamily(in, family)) return std::nullopt;
  return family;
}

std::vector<std::int16_t> children(const Family& family) {
  std::vector<std::int16_t> numbers;
  for (int i = 1; i <= family.childCount(); ++i) numbers.push_back(family.child(i));
  return numbers;
}

// A database of persons 1..count (birth dates given by index) and no families.
class FamilyLinks : public ::testing::Test {
 protected:
  // Persons are numbered from 1 in the order they are made, so asking for person 5 in an empty
  // database also makes persons 1 to 4.
  Person& person(std::int16_t n) {
    while (db.persons.count() < n) db.persons.addPerson();
    return *db.persons.personByNumber(n);
  }
  // The date must be set before the child is added, since addChild looks for the child's place by
  // birth date at that moment.
  Person& born(std::int16_t n, const char* date) {
    person(n).event(Person::kBirth)->setDate(date);
    return person(n);
  }
  // The family is made by the first call alone. After removeMember has dissolved it the slot is
  // still counted, so this returns the dissolved family and not a new one.
  Family& family() {
    if (db.families.count() == 0) db.families.addFamily();
    return *db.families.familyByNumber(1);
  }
  // A failed assertion in a helper leaves the helper, not the test that called it; the test goes
  // on and is reported as failed.
  void add(Person& child) { ASSERT_TRUE(family().addChild(child, db.persons, kFormat, kToday)); }

  Database db;
};

TEST(Family, NewFamilyHasTheDefaultsOfTheRecord) {
  const Family family(3);
  EXPECT_EQ(family.number(), 3);
  EXPECT_TRUE(family.isInUse());
  EXPECT_EQ(family.husband(), 0);
  EXPECT_EQ(family.wife(), 0);
  EXPECT_EQ(family.childCount(), 0);
  EXPECT_TRUE(family.married());
  EXPECT_EQ(family.event().quality(), "0");
  EXPECT_EQ(family.marriageDate(), "");
  EXPECT_EQ(family.divorceDate(), "");
  // Number 0 is the mark of a slot that is not in use.
  EXPECT_FALSE(Family(0).isInUse());
}

TEST(Family, NewFamilyStoresExactlyTheRecordBytes) {
  std::vector<std::uint8_t> expected(82, 0);
  // The number is a little-endian word at offset 6: 0x012C is 300.
  expected[6] = 0x2C;  // number 300
  expected[7] = 0x01;
  // The event follows the fixed block: 16 bytes for the date, 2 for the quality "0" and its zero,
  // and 12 more that hold among others the lengths of place and source. Both lengths are 0 here,
  // so no text bytes come before the divorce date.
  expected.insert(expected.end(), 16, 0);
  expected.insert(expected.end(), {'0', 0});
  expected.insert(expected.end(), 12, 0);
  expected.insert(expected.end(), 16, 0);
  EXPECT_EQ(stored(Family(300)), expected);
}

TEST(Family, NotMarriedIsStoredAs999) {
  Family family(1);
  family.setMarried(false);
  EXPECT_FALSE(family.married());
  const std::vector<std::uint8_t> bytes = stored(family);
  // The flag is the last word of the 82 bytes, right behind the 36 child numbers: 0x03E7 is 999,
  // and 0 stands for married.
  EXPECT_EQ(bytes[80], 0xE7);
  EXPECT_EQ(bytes[81], 0x03);
  family.setMarried(true);
  EXPECT_TRUE(family.married());
  EXPECT_EQ(stored(family)[80], 0);
}

// The numbers 3, 5, 7, 8 and 11 are set through setField and need no persons. The texts include a
// line break and bytes above 0x7F, so a reader or writer that altered either would be caught.
Family filledFamily() {
  Family f(9);
  f.setField(1, std::int16_t{3});
  f.setField(2, std::int16_t{5});
  for (std::int16_t c : {7, 8, 11}) f.setField(5, c);
  f.setMarried(false);
  f.setMarriageDate("12 Jun 1840");
  f.setMarriagePlace(
      "Vor Frue Kirke, K\xF8"
      "benhavn");
  f.event().setQuality("2");
  f.event().setSource("Kirkebog \x86\r\nside 4 \xE9");
  f.setDivorceDate("Abt 1850");
  return f;
}

// Every text of a family: marriage date, quality, place, source, divorce date.
std::vector<std::string> allTexts(const Family& f) {
  return {std::string(f.marriageDate()), std::string(f.event()->quality()),
          std::string(f.marriagePlace()), std::string(f.marriageSource()),
          std::string(f.divorceDate())};
}

// The index k follows the order of allTexts, and the names and capacities below use the same
// order. A new text has to be added to all of them at the same place.
void setText(Family& f, std::size_t k, std::string_view text) {
  switch (k) {
    case 0:
      return f.event()->setDate(text);
    case 1:
      return f.event()->setQuality(text);
    case 2:
      return f.event()->setPlace(text);
    case 3:
      return f.event()->setSource(text);
    default:
      return f.setDivorceDate(text);
  }
}

const char* const kTextNames[] = {"marriageDate", "quality", "marriagePlace", "marriageSource",
                                  "divorceDate"};

class FamilyEachText : public ::testing::TestWithParam<std::size_t> {};

// A family read from a file: setting one text, whether it grows, shrinks or empties,
// changes that text alone, and the stored form follows.
TEST_P(FamilyEachText, ChangesAloneWhateverItsNewLength) {
  const std::size_t k = GetParam();
  const std::vector<std::uint8_t> bytes = stored(filledFamily());
  const std::vector<std::string> before = allTexts(filledFamily());
  // Dates keep 15 characters and the quality 1, each leaving a byte for the zero; place and source
  // have no limit. The long text set as a date becomes "a much longer t", and as the quality "a".
  const std::size_t capacity[] = {15, 1, std::string::npos, std::string::npos, 15};
  for (const std::string& text :
       {std::string("a much longer text than before \xE6"), std::string("x"), std::string()}) {
    // Each text is tried on a family freshly read from the same bytes, so the result of one
    // setting does not carry over to the next.
    ByteReader in{std::span<const std::uint8_t>(bytes)};
    std::optional<Family> family = readStored(in);
    ASSERT_TRUE(family.has_value());
    setText(*family, k, text);
    std::vector<std::string> expected = before;
    expected[k] = text.substr(0, capacity[k]);
    EXPECT_EQ(allTexts(*family), expected) << "set to '" << text << "'";
    const std::vector<std::uint8_t> again = stored(*family);
    ByteReader back{std::span<const std::uint8_t>(again)};
    const std::optional<Family> read = readStored(back);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(allTexts(*read), expected) << "set to '" << text << "'";
  }
}

// What a caller holds of one text stays valid and unchanged while every other text is set.
TEST_P(FamilyEachText, StaysValidWhileEveryOtherTextIsSet) {
  const std::size_t held = GetParam();
  Family family = filledFamily();
  const std::string before = allTexts(family)[held];
  // These are the addresses of the family's own strings, not of copies. If setting one text moved
  // or rebuilt another, the held pointer would no longer show the old value.
  const std::string* texts[] = {&family.marriageDate(), &family.event()->quality(),
                                &family.marriagePlace(), &family.marriageSource(),
                                &family.divorceDate()};
  for (std::size_t k = 0; k < std::size(texts); ++k) {
    if (k != held) setText(family, k, "a different and rather longer text than before");
  }
  EXPECT_EQ(*texts[held], before);
}

// The end of the range is left out, so the five names give the indexes 0 to 4.
INSTANTIATE_TEST_SUITE_P(Table, FamilyEachText,
                         ::testing::Range(std::size_t{0}, std::size(kTextNames)),
                         [](const auto& info) { return std::string(kTextNames[info.param]); });

// The marriage place or source stored as its zero alone: read as "" but known to be
// there, and written back so. The marriage dialog stores an empty place deliberately.
TEST(FamilyStoredForm, AMarriagePlaceStoredEmptyIsKeptApartFromNoPlace) {
  const std::vector<std::uint8_t> plain = stored(Family(2));
  std::vector<std::uint8_t> bytes = plain;
  // A stored length counts the closing zero, so 1 means an empty text that is there and 0 means no
  // text. The zero itself is then put in behind the 30 bytes of the event, ahead of the divorce
  // date.
  bytes[82 + 18] = 1;  // place length: its zero alone
  bytes.insert(bytes.begin() + 82 + 30, 0);
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  std::optional<Family> read = readStored(in);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->marriagePlace(), "");
  EXPECT_TRUE(read->hasMarriagePlace());
  EXPECT_FALSE(read->hasMarriageSource());
  EXPECT_EQ(stored(*read), bytes);

  // Setting an empty place normally removes it; the second argument true keeps it as present. That
  // is the difference of one byte between the two stored forms compared here.
  read->setMarriagePlace("");
  EXPECT_FALSE(read->hasMarriagePlace());
  EXPECT_EQ(stored(*read), plain);
  read->setMarriagePlace("", true);
  EXPECT_TRUE(read->hasMarriagePlace());
  EXPECT_EQ(stored(*read), bytes);
  read->setMarriagePlace("Ribe", true);
  EXPECT_EQ(read->marriagePlace(), "Ribe");
  read->event()->setSource("");
  EXPECT_FALSE(read->hasMarriageSource());
}

TEST(FamilyStoredForm, AFilledFamilySurvivesTheRoundTripFieldByField) {
  const Family original = filledFamily();
  const std::vector<std::uint8_t> bytes = stored(original);
  // The place has 25 characters and the source 20; with their zeros they take 26 and 21 bytes.
  EXPECT_EQ(bytes.size(), 82u + 30 + 26 + 21 + 16);
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  const std::optional<Family> read = readStored(in);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_EQ(read->number(), 9);
  EXPECT_EQ(read->husband(), 3);
  EXPECT_EQ(read->wife(), 5);
  EXPECT_EQ(children(*read), (std::vector<std::int16_t>{7, 8, 11}));
  EXPECT_FALSE(read->married());
  EXPECT_EQ(read->marriageDate(), original.marriageDate());
  EXPECT_EQ(read->event()->quality(), original.event()->quality());
  EXPECT_EQ(read->marriagePlace(), original.marriagePlace());
  EXPECT_EQ(read->marriageSource(), original.marriageSource());
  EXPECT_EQ(read->marriagePlace(),
            "Vor Frue Kirke, K\xF8"
            "benhavn");
  EXPECT_EQ(read->marriageSource(), "Kirkebog \x86\r\nside 4 \xE9");
  EXPECT_EQ(read->divorceDate(), "Abt 1850");
  EXPECT_EQ(stored(*read), bytes);
}

TEST(FamilyStoredForm, ReadingIntoAUsedFamilyReplacesEveryStoredPart) {
  Family family = filledFamily();
  // visited is set to a value a new family would not be expected to have, so that the last line
  // can tell whether reading touched it.
  family.visited = true;
  const std::vector<std::uint8_t> bytes = stored(Family(4));
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  ASSERT_TRUE(readFamily(in, family));
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_EQ(stored(family), bytes);
  EXPECT_TRUE(family.visited);  // transient, not stored
}

TEST(FamilyStoredForm, EveryTruncationFailsCleanly) {
  const std::vector<std::uint8_t> bytes = stored(filledFamily());
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    // The span ends after length bytes although the vector goes on, so the reader has to respect
    // the span's end and not a mark in the data.
    ByteReader in{std::span<const std::uint8_t>(bytes.data(), length)};
    EXPECT_FALSE(readStored(in).has_value());
  }
}

TEST(FamilyStoredForm, ATextLengthBeyondTheEndFailsCleanly) {
  std::vector<std::uint8_t> bytes = stored(Family(1));
  // Behind the event there are 16 bytes left, far fewer than the length claims. The reader has to
  // find this out before it takes the text.
  bytes[82 + 24] = 0xFF;  // source length 65535
  bytes[82 + 25] = 0xFF;
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  EXPECT_FALSE(readStored(in).has_value());
  EXPECT_FALSE(in.ok());
}

TEST(FamilyStoredForm, DivorceDateIsTheTextBeforeItsZero) {
  std::vector<std::uint8_t> bytes = stored(Family(1));
  // The 12 characters are "1850", its zero and "garbage". The remaining 4 bytes of the field stay
  // zero.
  const std::string field("1850\0garbage", 12);
  std::copy(field.begin(), field.end(), bytes.end() - 16);
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  EXPECT_EQ(readStored(in)->divorceDate(), "1850");
}

TEST(FamilyList, LookupByNumberAndNewFamilies) {
  FamilyList families;
  EXPECT_EQ(families.familyByNumber(1), nullptr);
  EXPECT_EQ(families.addFamily()->number(), 1);
  // replace() counts from 0, so this empties the slot of family 1. The slot is not used again: the
  // next new family gets number 2, and looking up number 1 finds the emptied slot by its position.
  families.replace(0, Family(0));
  EXPECT_EQ(families.addFamily()->number(), 2);
  EXPECT_EQ(families.familyByNumber(0), nullptr);
  EXPECT_EQ(families.familyByNumber(3), nullptr);
  EXPECT_FALSE(families.familyByNumber(1)->isInUse());
  EXPECT_EQ(families.capacity(), 10);
}

struct SpouseCase {
  std::int16_t husband;
  std::int16_t wife;
  std::int16_t person;
  std::int16_t spouse;
};

void PrintTo(const SpouseCase& c, std::ostream* os) {
  *os << "husband " << c.husband << " wife " << c.wife << " of " << c.person;
}

class FamilySpouseOf : public ::testing::TestWithParam<SpouseCase> {};

TEST_P(FamilySpouseOf, GivesTheOtherSpouse) {
  Family family(1);
  family.setField(1, GetParam().husband);
  family.setField(2, GetParam().wife);
  EXPECT_EQ(family.spouseOf(GetParam().person), GetParam().spouse);
}

// The last two rows ask for person 9, who is neither spouse: the answer is the wife, or the
// husband when there is no wife. A caller therefore cannot tell from the result whether the person
// belongs to the family.
INSTANTIATE_TEST_SUITE_P(Table, FamilySpouseOf,
                         ::testing::Values(SpouseCase{3, 5, 3, 5}, SpouseCase{3, 5, 5, 3},
                                           SpouseCase{3, 0, 3, 0}, SpouseCase{0, 5, 5, 0},
                                           SpouseCase{3, 5, 9, 5}, SpouseCase{3, 0, 9, 3}));

TEST_F(FamilyLinks, SetHusbandAndWifeLinkBothSides) {
  ASSERT_TRUE(family().setHusband(person(3)));
  ASSERT_TRUE(family().setWife(person(5)));
  EXPECT_EQ(family().husband(), 3);
  EXPECT_EQ(family().wife(), 5);
  EXPECT_EQ(person(3).marriage(1), 1);
  EXPECT_EQ(person(5).marriage(1), 1);
  EXPECT_EQ(person(5).marriageCount(), 1);
}

TEST_F(FamilyLinks, ASeventhMarriageIsRefusedOnBothSides) {
  Person& husband = person(3);
  // The numbers 10 to 15 fill the six places for marriages; no such families exist, and
  // addMarriage does not need them to.
  for (std::int16_t f = 10; f < 16; ++f) husband.addMarriage(f);
  EXPECT_FALSE(family().setHusband(husband));
  EXPECT_EQ(family().husband(), 0);
  EXPECT_EQ(husband.marriageCount(), 6);
  family().setWife(person(5));
  // With the wife known, the missing role is the husband's, and his full list must again leave the
  // family unchanged.
  EXPECT_FALSE(family().fillInSpouse(person(5), husband));
  EXPECT_EQ(family().husband(), 0);
}

TEST_F(FamilyLinks, FillInSpouseTakesTheMissingRole) {
  family().setHusband(person(3));
  // The first argument is the spouse already in the family, the second the one to add. Person 3 is
  // the husband, so person 5 becomes the wife; in the second family the roles are the other way
  // round.
  ASSERT_TRUE(family().fillInSpouse(person(3), person(5)));
  EXPECT_EQ(family().wife(), 5);
  EXPECT_EQ(person(5).marriage(1), 1);

  Family& second = *db.families.addFamily();
  second.setWife(person(5));
  ASSERT_TRUE(second.fillInSpouse(person(5), person(6)));
  EXPECT_EQ(second.husband(), 6);
  // marriage(1) is the person's first marriage, and the 2 it returns is the number of the family.
  EXPECT_EQ(person(6).marriage(1), 2);
}

TEST_F(FamilyLinks, AddChildKeepsBirthOrderAndPutsUndatedChildrenAfterTheirPlace) {
  add(born(10, "3 Feb 1840"));  // A
  add(born(11, ""));            // U
  add(born(12, "1 Jan 1850"));  // C
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{10, 11, 12}));
  // The new child goes before the first one known to be born later. Child 10 (1840) is older and
  // child 11 has no date to compare, so 13 (1845) stops in front of 12 (1850).
  add(born(13, "Mar 1845"));  // B
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{10, 11, 13, 12}));
  // A date that cannot be read counts like no date, and the child goes to the end.
  add(born(14, "unknown"));  // a second undated child
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{10, 11, 13, 12, 14}));
  add(born(15, "1830"));  // older than everyone
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{15, 10, 11, 13, 12, 14}));
  EXPECT_EQ(person(13).parentFamily(), 1);
}

TEST_F(FamilyLinks, AddChildUsesTheGivenDateFormat) {
  born(10, "01-01-1850");
  born(11, "01-01-1840");
  // The child of 1850 is added first, so the expected order can come about only if these dates are
  // read in format 2.
  ASSERT_TRUE(family().addChild(person(10), db.persons, 2, kToday));
  ASSERT_TRUE(family().addChild(person(11), db.persons, 2, kToday));
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{11, 10}));
  // With the free format nobody has a birth order.
  ASSERT_TRUE(family().addChild(born(12, "1 Jan 1800"), db.persons, 0, kToday));
  // Although 1800 is the earliest year, the child stays at the end, because the free format gives
  // no date to compare.
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{11, 10, 12}));
}

TEST_F(FamilyLinks, AddChildOfAListedChildChangesNothing) {
  add(born(10, "1840"));
  add(born(11, "1850"));
  // The link back is cleared by hand, so that a refused addChild which still set it would be
  // noticed.
  person(10).setParentFamily(0);
  EXPECT_FALSE(family().addChild(person(10), db.persons, kFormat, kToday));
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{10, 11}));
  EXPECT_EQ(person(10).parentFamily(), 0);
}

TEST_F(FamilyLinks, AThirtySeventhChildIsRefused) {
  // Children with equal dates keep the order in which they were added, which is why child(36) is
  // person 36 below.
  for (std::int16_t n = 1; n <= 36; ++n) add(born(n, "1900"));
  Person& extra = born(37, "1800");
  EXPECT_FALSE(family().addChild(extra, db.persons, kFormat, kToday));
  // The return value tells that code 5 is known, not that the child was stored; the count has to
  // be looked at for that.
  EXPECT_TRUE(family().setField(5, std::int16_t{37}));  // recognized, but there is no room
  EXPECT_EQ(family().childCount(), 36);
  EXPECT_EQ(extra.parentFamily(), 0);
  EXPECT_TRUE(family().married());  // the word after the children is untouched
  EXPECT_EQ(family().child(36), 36);
  EXPECT_EQ(family().child(37), 0);
}

TEST_F(FamilyLinks, RemovingTheWifeOfAChildlessCoupleDissolvesTheFamily) {
  family().setHusband(person(3));
  family().setWife(person(5));
  // The result true means that the family was dissolved. One spouse and no child is too little to
  // keep it, so the husband loses his marriage too, and the slot stays in the list with number 0.
  EXPECT_TRUE(family().removeMember(db.persons, 5));
  EXPECT_EQ(person(3).marriageCount(), 0);
  EXPECT_EQ(person(5).marriageCount(), 0);
  ASSERT_NE(db.families.familyByNumber(1), nullptr);
  EXPECT_EQ(db.families.familyByNumber(1)->number(), 0);
  EXPECT_EQ(db.families.familyByNumber(1)->husband(), 0);
}

TEST_F(FamilyLinks, AFamilyWithOneSpouseLivesAsLongAsItHasAChild) {
  family().setWife(person(5));
  add(born(7, "1850"));
  add(born(8, "1852"));
  // The wife and child 8 are still there, so the family lives on. Removing child 8 leaves the wife
  // alone, and that dissolves it.
  EXPECT_FALSE(family().removeMember(db.persons, 7));
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{8}));
  EXPECT_EQ(person(7).parentFamily(), 0);
  EXPECT_EQ(person(5).marriage(1), 1);
  EXPECT_TRUE(family().removeMember(db.persons, 8));
  EXPECT_EQ(person(5).marriageCount(), 0);
  EXPECT_EQ(person(8).parentFamily(), 0);
  EXPECT_FALSE(db.families.familyByNumber(1)->isInUse());
}

TEST_F(FamilyLinks, RemovingTheOnlySpouseUnlinksTheRemainingChildren) {
  family().setHusband(person(3));
  add(born(7, "1850"));
  add(born(8, "1852"));
  // Without a spouse the two children do not keep the family, and their links to it must be
  // cleared, or they would point to an emptied slot.
  EXPECT_TRUE(family().removeMember(db.persons, 3));
  EXPECT_EQ(person(3).marriageCount(), 0);
  EXPECT_EQ(person(7).parentFamily(), 0);
  EXPECT_EQ(person(8).parentFamily(), 0);
}

TEST_F(FamilyLinks, RemovingAChildOfACoupleKeepsTheFamilyAndTheMarriedFlag) {
  family().setHusband(person(3));
  family().setWife(person(5));
  family().setMarried(false);
  add(born(7, "1850"));
  add(born(8, "1852"));
  add(born(9, "1854"));
  EXPECT_FALSE(family().removeMember(db.persons, 8));
  EXPECT_EQ(children(family()), (std::vector<std::int16_t>{7, 9}));
  // The later children move up to close the gap, and the freed last place becomes 0. The married
  // flag lies right behind the child numbers in the stored form, so it is checked along with them.
  EXPECT_EQ(family().child(3), 0);
  EXPECT_FALSE(family().married());
  EXPECT_FALSE(family().removeMember(db.persons, 7));
  EXPECT_FALSE(family().removeMember(db.persons, 9));
  // A couple without children is still a family, unlike a single spouse.
  EXPECT_TRUE(family().isInUse());
  EXPECT_EQ(family().childCount(), 0);
}

TEST_F(FamilyLinks, RemoveMemberLeavesAChildsLinkToAnotherFamilyAlone) {
  family().setHusband(person(3));
  family().setWife(person(5));
  // setField enters the number without touching person 7, whose own link names family 2. Removing
  // the entry may clear the person's link only if it names this family.
  family().setField(5, std::int16_t{7});  // a one-sided child entry
  person(7).setParentFamily(2);
  family().removeMember(db.persons, 7);
  EXPECT_EQ(family().childCount(), 0);
  EXPECT_EQ(person(7).parentFamily(), 2);
}

TEST_F(FamilyLinks, RemoveMemberOfNoOneChangesNothing) {
  family().setHusband(person(3));
  // 0 stands for no one, and it is also what the empty wife field holds. Taken as a member, it
  // would match that field and dissolve a family that has just a husband.
  EXPECT_FALSE(family().removeMember(db.persons, 0));
  EXPECT_EQ(family().husband(), 3);
  EXPECT_TRUE(family().isInUse());
}

struct ChildMoveCase {
  int direction;
  int index;
  std::vector<std::int16_t> result;
};

void PrintTo(const ChildMoveCase& c, std::ostream* os) {
  *os << "direction " << c.direction << " index " << c.index;
}

class FamilyMoveChild : public ::testing::TestWithParam<ChildMoveCase> {};

TEST_P(FamilyMoveChild, SwapsNeighboursAndAlwaysMarksTheDatabaseChanged) {
  Family family(1);
  for (std::int16_t c : {7, 8, 9}) family.setField(5, c);
  // The flag starts as false, so the test shows that moveChild sets it even where the order stays
  // the same.
  bool changed = false;
  family.moveChild(GetParam().direction, GetParam().index, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(children(family), GetParam().result);
}

// Direction 1 moves the child one place forward, 2 one place back, with indexes from 1: direction
// 1 at index 2 turns 7, 8, 9 into 8, 7, 9. The rows that change nothing are the first child
// forward, the last child back, index 0, index 36 with three children, and direction 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FamilyMoveChild,
    ::testing::Values(ChildMoveCase{1, 2, {8, 7, 9}}, ChildMoveCase{1, 1, {7, 8, 9}},
                      ChildMoveCase{2, 1, {8, 7, 9}}, ChildMoveCase{2, 3, {7, 8, 9}},
                      ChildMoveCase{1, 0, {7, 8, 9}}, ChildMoveCase{2, 36, {7, 8, 9}},
                      ChildMoveCase{0, 2, {7, 8, 9}}));

TEST(FamilySetField, CodesSetTheirFields) {
  Family f(1);
  EXPECT_TRUE(f.setField(4, std::int16_t{6}));
  EXPECT_EQ(f.number(), 6);
  EXPECT_TRUE(f.setField(30, "12 Jun 1840 and more"));
  // Cut to 15 characters, as is the divorce date below; the quality "31" is cut to "3".
  EXPECT_EQ(f.marriageDate(), "12 Jun 1840 and");
  EXPECT_TRUE(f.setField(31, "Old"));
  EXPECT_TRUE(f.setField(31, "\xC5rhus"));
  EXPECT_EQ(f.marriagePlace(), "\xC5rhus");
  EXPECT_TRUE(f.setField(32, "31"));
  EXPECT_EQ(f.event().quality(), "3");
  EXPECT_TRUE(f.setField(34, "first"));
  // Code 34 adds a line and puts the line break in front only when there is text already. Code 33
  // replaces the whole source.
  EXPECT_TRUE(f.setField(34, "second"));
  EXPECT_EQ(f.marriageSource(), "first\r\nsecond");
  EXPECT_TRUE(f.setField(33, "replaced"));
  EXPECT_EQ(f.marriageSource(), "replaced");
  EXPECT_TRUE(f.setField(35, "1 Jan 1850 is too long"));
  EXPECT_EQ(f.divorceDate(), "1 Jan 1850 is t");
}

struct UnknownCodeCase {
  SetCode code;
  bool text;  // the text setter, else the number setter
};

void PrintTo(const UnknownCodeCase& c, std::ostream* os) {
  *os << (c.text ? "text " : "number ") << c.code;
}

class FamilyUnknownCode : public ::testing::TestWithParam<UnknownCodeCase> {};

TEST_P(FamilyUnknownCode, ChangesNothing) {
  Family f = filledFamily();
  const std::vector<std::uint8_t> before = stored(f);
  EXPECT_FALSE(GetParam().text ? f.setField(GetParam().code, "x")
                               : f.setField(GetParam().code, std::int16_t{1}));
  EXPECT_EQ(stored(f), before);
}

// The codes lie just outside the known ones, or belong to the other setter: 30 is a text code
// tried with a number, 1 and 5 are number codes tried with a text.
INSTANTIATE_TEST_SUITE_P(Table, FamilyUnknownCode,
                         ::testing::Values(UnknownCodeCase{0, false}, UnknownCodeCase{3, false},
                                           UnknownCodeCase{6, false}, UnknownCodeCase{29, false},
                                           UnknownCodeCase{30, false}, UnknownCodeCase{36, false},
                                           UnknownCodeCase{0, true}, UnknownCodeCase{1, true},
                                           UnknownCodeCase{5, true}, UnknownCodeCase{29, true},
                                           UnknownCodeCase{36, true}));

TEST(FamilyFindText, TriesTheChosenGroupsInOrder) {
  const Family f = filledFamily();
  // With each group chosen the order of the search decides: "KIRKE" occurs in both place and
  // source, and the place is found first. With the sources alone the same word gives 33.
  const SearchGroups all{true, true, true, true, true, true, true};
  EXPECT_EQ(f.findText("1840", all), 30);
  // The results are not the codes of setField: here 31 is the divorce date and 32 the place, while
  // setField uses 31 for the place and 32 for the quality. The match also ignores case, as "ABT"
  // finds "Abt 1850".
  EXPECT_EQ(f.findText("ABT", all), 31);
  EXPECT_EQ(f.findText("KIRKE", all), 32);
  EXPECT_EQ(f.findText("KIRKE", SearchGroups{.sources = true}), 33);
  EXPECT_EQ(f.findText("SIDE 4 \xE9", all), 33);
  EXPECT_EQ(f.findText("1840", SearchGroups{.places = true}), std::nullopt);
  EXPECT_EQ(f.findText("", all), std::nullopt);
}

TEST(Family, CheckMemoryIsFalseForASoundFamily) { EXPECT_FALSE(filledFamily().checkMemory()); }

}  // namespace
}  // namespace kinvela
