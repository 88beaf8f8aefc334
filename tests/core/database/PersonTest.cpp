/*
 * Tests the person record, the list of persons and the object files of reference items. Much of it
 * works on the stored form: stored and readStored take a person to bytes and back, and enlarged or
 * damaged records are made by patching those bytes at computed offsets. allTexts lays out a
 * person's 26 texts in a fixed order, and setText and textName use the same index, so the three
 * must change together. filledPerson supplies the values that the tables for fieldText and
 * findText expect, so a change to it reaches those tables too.
 */
#include "core/database/Person.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/database/Bytes.h"
#include "core/database/DatabaseFormat.h"
#include "core/database/PersonList.h"

namespace kinvela {
namespace {

// A fixed date, so that the life span results do not depend on the day the tests run.
constexpr Today kToday{1996, 3, 5};

// Comparing this form covers whatever the record writes, including parts that have no getter.
std::vector<std::uint8_t> stored(const Person& person) {
  ByteWriter out;
  writePerson(out, person);
  return out.take();
}

// The reader belongs to the caller, so that a test can look at remaining() and ok() after the
// read.
std::optional<Person> readStored(ByteReader& in) {
  Person person;
  if (!readPerson(in, person)) return std::nullopt;
  return person;
}

// Every text of a person in a fixed order: the ten slots, then date, quality, place
// and source of each event.
std::vector<std::string> allTexts(const Person& p) {
  // Index 0 to 9 are slots 1 to 10; after them event e begins at 10 + 4 * (e - 1). The birth place
  // is thus index 12.
  std::vector<std::string> texts;
  for (int slot = 1; slot <= Person::kTextCount; ++slot) texts.emplace_back(p.textSlot(slot));
  for (int e = 1; e <= Person::kEventCount; ++e) {
    for (std::string_view text :
         {p.event(e)->date(), p.event(e)->quality(), p.event(e)->place(), p.event(e)->source()}) {
      texts.emplace_back(text);
    }
  }
  return texts;
}

// Overwrites two bytes, low byte first, without changing the length. A negative value is stored in
// two's complement: -5 gives FB FF.
void putWord(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Offset of header word i in the stored form (after the 16-bit headerCount).
std::size_t headerWordOffset(int i) { return 2 + 2 * static_cast<std::size_t>(i); }

// Takes all six words, free ones included, so that a gap left in the middle would show.
std::vector<std::int16_t> marriages(const Person& person) {
  std::vector<std::int16_t> words;
  for (int i = 1; i <= Person::kMaxMarriages; ++i) words.push_back(person.marriage(i));
  return words;
}

TEST(Person, NewPersonHasTheDefaultsOfTheRecord) {
  const Person person(12);
  EXPECT_EQ(person.number(), 12);
  EXPECT_TRUE(person.isInUse());
  EXPECT_TRUE(person.isMale());
  EXPECT_EQ(person.parentFamily(), 0);
  EXPECT_EQ(person.marriageCount(), 0);
  EXPECT_EQ(person.refItemCount(), 0);
  EXPECT_EQ(person.adoptiveFather(), 0);
  EXPECT_EQ(person.adoptiveMother(), 0);
  // Ten empty strings for the text slots. Among the event texts the quality is the exception: it
  // starts as "0", not empty.
  std::vector<std::string> texts(Person::kTextCount);
  for (int e = Person::kBirth; e <= Person::kBurial; ++e)
    texts.insert(texts.end(), {"", "0", "", ""});
  EXPECT_EQ(allTexts(person), texts);
  EXPECT_FALSE(person.visited);
  EXPECT_FALSE(person.includedMark);
  EXPECT_EQ(person.ancestorNumber, 0);
  // Number 0 marks a slot without a person.
  EXPECT_FALSE(Person(0).isInUse());
}

TEST(Person, NewPersonStoresExactlyTheRecordBytes) {
  // The count of header words comes first, as a 16-bit number; the words themselves follow.
  std::vector<std::uint8_t> expected = {20, 0};
  // The number 300 does not fit in one byte, so its bytes 2C 01 show the order. Word 2 counts the
  // reference items, word 3 the text slots (10) and word 8 the events (4).
  for (int word : {300, 1, 0, 10, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) {
    expected.push_back(static_cast<std::uint8_t>(word & 0xFF));
    expected.push_back(static_cast<std::uint8_t>(word >> 8));
  }
  // An event image has 30 bytes: 16 for the date, 2 for the quality and 6 each for the place and
  // source slots.
  for (int e = 0; e < 4; ++e) {
    expected.insert(expected.end(), 16, 0);     // date
    expected.insert(expected.end(), {'0', 0});  // quality
    expected.insert(expected.end(), 12, 0);     // place and source slots
  }
  expected.insert(expected.end(), 60, 0);  // ten empty text slots
  EXPECT_EQ(stored(Person(300)), expected);
  // 2 for the count, 40 for the header words, 120 for the events and 60 for the text slots.
  EXPECT_EQ(expected.size(), 222u);
}

TEST(PersonList, LookupByNumberGivesNoneOutsideTheList) {
  PersonList persons;
  persons.addPerson();
  persons.append(Person(0));  // a deleted person's empty slot
  persons.addPerson();
  ASSERT_EQ(persons.count(), 3);
  EXPECT_EQ(persons.personByNumber(0), nullptr);
  EXPECT_EQ(persons.personByNumber(4), nullptr);
  EXPECT_EQ(persons.personByNumber(-1), nullptr);
  ASSERT_NE(persons.personByNumber(2), nullptr);
  // A deleted person's place is found, not null, so callers have to ask isInUse. It must stay in
  // the list because a number is a position: person 3 would otherwise become number 2.
  EXPECT_FALSE(persons.personByNumber(2)->isInUse());
  EXPECT_EQ(persons.personByNumber(3)->number(), 3);
}

TEST(PersonList, GrowsByFiveAndRefusesThe16381stPerson) {
  PersonList persons;
  EXPECT_EQ(persons.capacity(), 10);
  EXPECT_EQ(persons.delta(), 5);
  // The eleventh person exceeds the first ten places and brings the first step, to 15.
  for (int i = 0; i < 11; ++i) persons.addPerson();
  EXPECT_EQ(persons.capacity(), 15);
  while (persons.count() < PersonList::kMaxCount) ASSERT_NE(persons.addPerson(), nullptr);
  // Steps of five from 10 land exactly on the limit: 10 + 3274 * 5 = 16380.
  EXPECT_EQ(persons.capacity(), 16380);
  // When the list is full, addPerson gives null and append gives false; the list stays as it was.
  EXPECT_EQ(persons.addPerson(), nullptr);
  EXPECT_FALSE(persons.append(Person(1)));
  EXPECT_EQ(persons.count(), 16380);
  EXPECT_EQ(persons.personByNumber(16380)->number(), 16380);
  persons.clear();
  EXPECT_EQ(persons.count(), 0);
  EXPECT_EQ(persons.capacity(), 16380);
}

TEST(Person, AddMarriageFillsTheLowestFreeWordOnceAndRefusesASeventh) {
  Person person(1);
  EXPECT_TRUE(person.addMarriage(4));
  // Adding a family that is already there succeeds without taking a second word, so the count
  // stays 1.
  EXPECT_TRUE(person.addMarriage(4));
  EXPECT_EQ(person.marriageCount(), 1);
  for (std::int16_t f : {5, 6, 7, 8, 9}) EXPECT_TRUE(person.addMarriage(f));
  EXPECT_EQ(marriages(person), (std::vector<std::int16_t>{4, 5, 6, 7, 8, 9}));
  // All six words are taken. Family 0 is refused too, because 0 is the mark of a free word.
  EXPECT_FALSE(person.addMarriage(10));
  EXPECT_FALSE(person.addMarriage(0));
  EXPECT_EQ(person.marriageCount(), 6);
  EXPECT_EQ(marriages(person), (std::vector<std::int16_t>{4, 5, 6, 7, 8, 9}));
  // Positions run from 1 to 6; outside them the answer is 0, the same as for a free word.
  EXPECT_EQ(person.marriage(0), 0);
  EXPECT_EQ(person.marriage(7), 0);
}

TEST(Person, RemoveMarriageClosesTheGap) {
  Person person(1);
  for (std::int16_t f : {3, 7, 9}) person.addMarriage(f);
  // Taking 7 out of 3, 7, 9 moves 9 forward. The words in use must stay together at the front.
  person.removeMarriage(7);
  EXPECT_EQ(marriages(person), (std::vector<std::int16_t>{3, 9, 0, 0, 0, 0}));
  EXPECT_EQ(person.marriageCount(), 2);
  person.removeMarriage(0);  // the free words are no marriage
  person.removeMarriage(42);
  EXPECT_EQ(person.marriageCount(), 2);
  // Fills the record to six, 3 9 4 5 6 8, so that removing the first makes the five behind it move
  // up.
  for (std::int16_t f : {4, 5, 6, 8}) person.addMarriage(f);
  person.removeMarriage(3);
  EXPECT_EQ(marriages(person), (std::vector<std::int16_t>{9, 4, 5, 6, 8, 0}));
  EXPECT_EQ(person.marriageCount(), 5);
  // A removal frees the word for the next marriage.
  EXPECT_TRUE(person.addMarriage(11));
  EXPECT_EQ(person.marriage(6), 11);
}

struct MoveCase {
  // 1 swaps with the marriage before, 2 with the one after; 3 stands for a direction that is not
  // known.
  int direction;
  // Position counted from 1, as in marriage().
  int index;
  // Just the three marriages in use; the test fills up with zeros to the six words that
  // marriages() gives.
  std::vector<std::int16_t> result;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << "direction " << c.direction << " index " << c.index;
}

class PersonMoveMarriage : public ::testing::TestWithParam<MoveCase> {};

TEST_P(PersonMoveMarriage, SwapsNeighboursAndAlwaysMarksTheDatabaseChanged) {
  Person person(1);
  for (std::int16_t f : {3, 4, 5}) person.addMarriage(f);
  bool changed = false;
  person.moveMarriage(GetParam().direction, GetParam().index, changed);
  // The flag is raised even where the table expects the same order as before, so it is no sign
  // that something moved.
  EXPECT_TRUE(changed);
  std::vector<std::int16_t> expected = GetParam().result;
  expected.resize(6, 0);
  EXPECT_EQ(marriages(person), expected);
}

// The marriages are 3, 4, 5. Moving the second forward gives 4, 3, 5. The first has nothing before
// it and the third nothing after it, and positions 0 and 7 and direction 3 are out of range: these
// leave the order alone.
INSTANTIATE_TEST_SUITE_P(Table, PersonMoveMarriage,
                         ::testing::Values(MoveCase{1, 2, {4, 3, 5}}, MoveCase{1, 1, {3, 4, 5}},
                                           MoveCase{2, 2, {3, 5, 4}}, MoveCase{2, 3, {3, 4, 5}},
                                           MoveCase{1, 3, {3, 5, 4}}, MoveCase{2, 0, {3, 4, 5}},
                                           MoveCase{1, 7, {3, 4, 5}}, MoveCase{3, 2, {3, 4, 5}}));

TEST(Person, MoveMarriageOfASingleMarriageChangesNothing) {
  Person person(1);
  person.addMarriage(3);
  bool changed = false;
  // Position 1 is also the last one in use, so there is no neighbour; a swap with the free word
  // behind it would open a gap.
  person.moveMarriage(2, 1, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(person.marriage(1), 3);
}

TEST(Person, ClearLinksCutsEveryFamilyLink) {
  Person person(1);
  person.setParentFamily(2);
  person.addMarriage(3);
  person.addMarriage(4);
  // Codes 70 and 71 are the adoptive father and mother, links that clearLinks has to cut as well.
  person.setField(70, std::int16_t{8});
  person.setField(71, std::int16_t{9});
  person.setTextSlot(Person::kNameSlot, "Hans");
  person.clearLinks();
  EXPECT_EQ(person.parentFamily(), 0);
  EXPECT_EQ(person.marriageCount(), 0);
  EXPECT_EQ(marriages(person), std::vector<std::int16_t>(6, 0));
  EXPECT_EQ(person.adoptiveFather(), 0);
  EXPECT_EQ(person.adoptiveMother(), 0);
  // What belongs to the person alone, such as number and name, must stay.
  EXPECT_EQ(person.number(), 1);
  EXPECT_EQ(person.name(), "Hans");
}

// A person with every field filled, texts with bytes above 127.
Person filledPerson() {
  // Each value is different so that mixed-up fields show in a comparison. The events have the
  // qualities "0" to "3".
  Person p(7);
  p.setMale(false);
  p.setParentFamily(3);
  p.addMarriage(5);
  p.addMarriage(9);
  p.setField(70, std::int16_t{11});
  p.setField(71, std::int16_t{12});
  p.setGeneration(998);
  // Raised twice, matching the two object files .001 and .002 added at the end.
  p.increaseRefCounter();
  p.increaseRefCounter();
  // Some literals are split after \xF8 because b and e are hex digits: in one piece the escape
  // would swallow them and not compile to the byte meant.
  const char* texts[] = {"S\xF8ren Kierkeg\xE5rd",
                         "Kr\xE6mer",
                         "reserved \x86",
                         "Pr\xE6st",
                         "R-17",
                         ("Nytorv 2\r\nK\xF8"
                          "benhavn"),
                         "Line 1\r\nLine 2 \xE9",
                         "User \xE0",
                         "User \xE8",
                         "User \xFF"};
  for (int slot = 1; slot <= Person::kTextCount; ++slot) p.setTextSlot(slot, texts[slot - 1]);
  const char* dates[] = {"5 May 1813", "3 Jun 1813", "11 Nov 1855", "18 Nov 1855"};
  for (int e = 1; e <= Person::kEventCount; ++e) {
    p.event(e)->setDate(dates[e - 1]);
    p.event(e)->setQuality(std::to_string(e - 1));
    p.event(e)->setPlace(std::string("K\xF8") + "benhavn " + std::to_string(e));
    // The christening gets no source, which gives the field tests a case where an empty event text
    // must have no label.
    p.event(e)->setSource(e == 2 ? "" : "Kirkebog \x86\r\nside " + std::to_string(e));
  }
  // The leading asterisk is what marks an item for printing; the second item has none, nor a
  // description.
  p.refItems().push_back(RefItem{1, "*Portr\xE6t", "KNP00007.001"});
  p.refItems().push_back(RefItem{1, "", "KNP00007.002"});
  return p;
}

// Compares through the getters, so a failure names the field, which a difference in bytes would
// not. ancestorNumber is left out because it is not stored.
void expectSamePerson(const Person& a, const Person& b) {
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.isMale(), b.isMale());
  EXPECT_EQ(a.parentFamily(), b.parentFamily());
  EXPECT_EQ(a.marriageCount(), b.marriageCount());
  EXPECT_EQ(marriages(a), marriages(b));
  EXPECT_EQ(a.adoptiveFather(), b.adoptiveFather());
  EXPECT_EQ(a.adoptiveMother(), b.adoptiveMother());
  EXPECT_EQ(a.generation(), b.generation());
  EXPECT_EQ(a.refCounter(), b.refCounter());
  EXPECT_EQ(allTexts(a), allTexts(b));
  EXPECT_EQ(a.refItems(), b.refItems());
}

TEST(PersonStoredForm, AFilledPersonSurvivesTheRoundTripFieldByField) {
  const Person original = filledPerson();
  const std::vector<std::uint8_t> bytes = stored(original);
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  const std::optional<Person> read = readStored(in);
  ASSERT_TRUE(read.has_value());
  // The reader has to stop exactly at the end of the record, as in a file the next data follow
  // directly.
  EXPECT_EQ(in.remaining(), 0u);
  expectSamePerson(original, *read);
  EXPECT_EQ(read->refItemCount(), 2);
  EXPECT_TRUE(read->refItem(1)->isMarkedForPrint());
  EXPECT_FALSE(read->refItem(2)->isMarkedForPrint());
  // Writing the person read must give the same bytes, which also covers stored parts that the
  // getters do not show.
  EXPECT_EQ(stored(*read), bytes);
}

TEST(PersonStoredForm, TextsAreStoredWithTheirLengthAndTerminatingZero) {
  Person person(1);
  person.setTextSlot(Person::kNameSlot, "S\xF8ren");
  person.event(Person::kBirth)->setPlace("\xC5rhus");
  const std::vector<std::uint8_t> bytes = stored(person);
  // The birth place's slot is at offset 18 of the first event image.
  const std::size_t events = 2 + 40;
  // The length counts the terminating zero: five letters and the zero make 6, low byte first.
  EXPECT_EQ(bytes[events + 18], 6);
  EXPECT_EQ(bytes[events + 19], 0);
  // The texts of the events come after all four images, not after their own, so the first lies 120
  // bytes on.
  const std::size_t placeText = events + 120;
  // The length given to the string takes in the zero that ends the literal, so the stored zero is
  // checked too.
  EXPECT_EQ(std::string(bytes.begin() + placeText, bytes.begin() + placeText + 6),
            std::string("\xC5rhus", 6));
  const std::size_t slots = placeText + 6;
  EXPECT_EQ(bytes[slots], 6);
  // In the same way the slot texts begin after all ten slots. The name is the only one, so it
  // reaches to the end of the record.
  const std::size_t nameText = slots + 60;
  EXPECT_EQ(std::string(bytes.begin() + nameText, bytes.end()), std::string("S\xF8ren", 6));
}

TEST(PersonStoredForm, TheReaderFollowsLargerCountsAndKeepsWhatItFound) {
  // A record with two extra header words and one extra text slot.
  std::vector<std::uint8_t> bytes = stored(Person(4));
  putWord(bytes, 0, 22);
  // Offset 42 is 2 + 20 * 2, the end of the usual words. The 22 announced above includes these
  // two, 0x1234 and 0.
  bytes.insert(bytes.begin() + 42, {0x34, 0x12, 0, 0});
  putWord(bytes, headerWordOffset(3), 11);
  // Reckoned with the longer header of 44 bytes, so the insertion above must already have been
  // made.
  const std::size_t slotsEnd = 2 + 44 + 120 + 60;
  // A length of 4 stands for "abc" and its zero, which follow at the end of the record.
  const std::vector<std::uint8_t> extraSlot = {4, 0, 0, 0, 0, 0};
  bytes.insert(bytes.begin() + slotsEnd, extraSlot.begin(), extraSlot.end());
  bytes.insert(bytes.end(), {'a', 'b', 'c', 0});
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  const std::optional<Person> read = readStored(in);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->number(), 4);
  // Larger counts are no fault in memory; the extra parts are kept and must come back out
  // unchanged.
  EXPECT_FALSE(read->checkMemory());
  EXPECT_EQ(stored(*read), bytes);
}

// A text stored as its zero alone (length 1) is read as "" and written back so; setting
// it, even to "", makes it an ordinary text again.
TEST(PersonStoredForm, ATextStoredEmptyIsWrittenBackStoredEmpty) {
  // Here empty texts have length 0 and no bytes, the other way of storing "".
  const std::vector<std::uint8_t> plain = stored(Person(4));
  std::vector<std::uint8_t> bytes = plain;
  const std::size_t events = 2 + 40;
  const std::size_t slots = events + 120;
  // The birth place gets length 1, and its single zero byte goes in where the event texts begin.
  // This pushes the text slots one byte further.
  putWord(bytes, events + 18, 1);  // the birth place
  bytes.insert(bytes.begin() + static_cast<long>(slots), 0);
  // The + 1 allows for the byte just inserted; 6 * 3 skips three slots to reach the fourth. Its
  // zero can go at the very end because no other slot has a text.
  putWord(bytes, slots + 1 + 6 * 3, 1);  // the occupation
  bytes.push_back(0);
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  std::optional<Person> read = readStored(in);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->event(Person::kBirth)->place(), "");
  EXPECT_EQ(read->textSlot(Person::kOccupationSlot), "");
  // The person must remember which of the two ways was used, although both read as "".
  EXPECT_EQ(stored(*read), bytes);
  // Setting the texts drops that memory: both lengths return to 0 and the record equals the plain
  // one.
  read->event(Person::kBirth)->setPlace("");
  read->setTextSlot(Person::kOccupationSlot, "");
  EXPECT_EQ(stored(*read), plain);
}

// A new person 6 stored with one more header word, a fifth event (place "Ribe") and an
// eleventh text slot ("ab").
std::vector<std::uint8_t> storedWithExtras() {
  // The parts are inserted from front to back, and each offset counts what was put in before it.
  // The image size is 16 + 2 + 6 + 6.
  constexpr std::size_t kEventImage = 30;
  std::vector<std::uint8_t> bytes = stored(Person(6));
  putWord(bytes, 0, 21);
  bytes.insert(bytes.begin() + 42, {0x21, 0x43});
  putWord(bytes, headerWordOffset(8), 5);
  // 2 for the count, 42 for 21 header words and 120 for the four usual events, so 164.
  const std::size_t imagesEnd = 2 + 42 + 4 * kEventImage;
  std::vector<std::uint8_t> image(kEventImage, 0);
  // The fifth event gets a date "1" and, at offset 16, a quality "3".
  image[0] = '1';
  image[16] = '3';
  image[18] = 5;  // place length, its zero included
  bytes.insert(bytes.begin() + imagesEnd, image.begin(), image.end());
  const std::size_t imageTextsAt = imagesEnd + kEventImage;
  // The other events have no texts, so this one comes directly after the five images.
  bytes.insert(bytes.begin() + imageTextsAt, {'R', 'i', 'b', 'e', 0});
  putWord(bytes, headerWordOffset(3), 11);
  // 164 + 30 for the image + 5 for "Ribe" and its zero + 60 for ten slots gives 259, where the
  // eleventh slot belongs.
  const std::size_t slotsEnd = imageTextsAt + 5 + 60;
  bytes.insert(bytes.begin() + slotsEnd, {3, 0, 0, 0, 0, 0});
  bytes.insert(bytes.end(), {'a', 'b', 0});
  return bytes;
}

TEST(PersonStoredForm, TheReaderFollowsAnExtraEventAndSlotWithTheirTextsAndWritesThemBack) {
  const std::vector<std::uint8_t> bytes = storedWithExtras();
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  const std::optional<Person> read = readStored(in);
  ASSERT_TRUE(read.has_value());
  // The extra event and slot bring texts of their own; a reader that skipped them would stop too
  // early or lose its place.
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_EQ(read->number(), 6);
  EXPECT_FALSE(read->event(5));  // kept for the file, not part of the record's events
  EXPECT_FALSE(read->checkMemory());
  EXPECT_EQ(stored(*read), bytes);
}

TEST(PersonStoredForm, ReadingIntoAUsedPersonReplacesEveryStoredPart) {
  Person person = filledPerson();
  person.ancestorNumber = 17;
  const std::vector<std::uint8_t> extra = storedWithExtras();
  const std::vector<std::uint8_t> plain = stored(Person(2));
  // The order matters: the enlarged record replaces the filled person, then the plain one must
  // clear the extra header word, event and slot again.
  for (const std::vector<std::uint8_t>* bytes : {&extra, &plain}) {
    ByteReader in{std::span<const std::uint8_t>(*bytes)};
    ASSERT_TRUE(readPerson(in, person));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(stored(person), *bytes);  // nothing of the earlier record is left
  }
  // The filled person had two reference items and the records read have none, so both must be
  // gone.
  EXPECT_EQ(person.refItemCount(), 0);
  EXPECT_EQ(person.ancestorNumber, 17);  // transient, not stored
}

// Sets text number k of allTexts.
void setText(Person& p, std::size_t k, std::string_view text) {
  // Returning a call that gives void is allowed and serves to leave the function early.
  if (k < Person::kTextCount) return p.setTextSlot(static_cast<int>(k) + 1, text);
  // For k = 19 the remainder after the slots is 9: 9 / 4 + 1 is event 3, the death, and 9 % 4 = 1
  // its quality.
  const auto event = p.event(static_cast<int>(k - Person::kTextCount) / 4 + 1);
  switch ((k - Person::kTextCount) % 4) {
    case 0:
      return event->setDate(text);
    case 1:
      return event->setQuality(text);
    case 2:
      return event->setPlace(text);
    default:
      return event->setSource(text);
  }
}

// Names of the texts of allTexts, for the rows of the table below.
std::string textName(std::size_t k) {
  // Listed in slot order. Index 19 becomes "deathQuality", in step with setText.
  static const char* const kSlots[] = {"name",      "birthName", "reserved", "occupation",
                                       "reference", "address",   "notes",    "user1",
                                       "user2",     "user3"};
  static const char* const kEvents[] = {"birth", "christening", "death", "burial"};
  static const char* const kParts[] = {"Date", "Quality", "Place", "Source"};
  if (k < Person::kTextCount) return kSlots[k];
  k -= Person::kTextCount;
  return std::string(kEvents[k / 4]) + kParts[k % 4];
}

// The parameter is the index of a text in the order of allTexts.
class PersonEachText : public ::testing::TestWithParam<std::size_t> {};

// A person read from a file: setting one text, whether it grows, shrinks or empties,
// changes that text alone, and the stored form follows.
TEST_P(PersonEachText, ChangesAloneWhateverItsNewLength) {
  const std::size_t k = GetParam();
  const std::vector<std::uint8_t> bytes = stored(filledPerson());
  const std::vector<std::string> before = allTexts(filledPerson());
  // Date and quality have a fixed width in the event image, unlike the other texts, so a long
  // value is cut.
  const bool isDate = k >= Person::kTextCount && (k - Person::kTextCount) % 4 == 0;
  const bool isQuality = k >= Person::kTextCount && (k - Person::kTextCount) % 4 == 1;
  // One text longer than those of the person, one of a single letter and one empty, each set on a
  // person freshly read.
  for (const std::string& text :
       {std::string("a much longer text than before \xE6\xF8"), std::string("x"), std::string()}) {
    ByteReader in{std::span<const std::uint8_t>(bytes)};
    std::optional<Person> person = readStored(in);
    ASSERT_TRUE(person.has_value());
    setText(*person, k, text);
    std::vector<std::string> expected = before;
    // 16 bytes less the zero leave 15 for a date, so the long text becomes "a much longer t"; the
    // quality keeps one character. substr stops at the end of a shorter text.
    expected[k] = text.substr(0, isDate ? 15 : isQuality ? 1 : text.size());
    EXPECT_EQ(allTexts(*person), expected) << "set to '" << text << "'";
    // Reading back once more shows that lengths and positions in the stored form fit the new text.
    const std::vector<std::uint8_t> again = stored(*person);
    ByteReader back{std::span<const std::uint8_t>(again)};
    const std::optional<Person> read = readStored(back);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(allTexts(*read), expected) << "set to '" << text << "'";
  }
}

// What a caller holds of one text stays valid and unchanged while every other text is set.
TEST_P(PersonEachText, StaysValidWhileEveryOtherTextIsSet) {
  const std::size_t held = GetParam();
  Person person = filledPerson();
  const std::string before = allTexts(person)[held];
  // A copy of the contents, to compare with what the pointer below still shows after the other
  // texts have changed.
  const std::string* text = nullptr;
  if (held < Person::kTextCount) {
    text = &person.textSlot(static_cast<int>(held) + 1);
  } else {
    // The pointers lead to the person's own strings, so they remain usable after this event handle
    // has gone out of scope.
    const auto event = person.event(static_cast<int>(held - Person::kTextCount) / 4 + 1);
    const std::string* parts[] = {&event->date(), &event->quality(), &event->place(),
                                  &event->source()};
    text = parts[(held - Person::kTextCount) % 4];
  }
  for (std::size_t k = 0; k < allTexts(person).size(); ++k) {
    // Longer texts than before, so a record keeping its texts in one shared buffer would have to
    // move them and break the pointer.
    if (k != held) setText(person, k, "a different and rather longer text than before");
  }
  EXPECT_EQ(*text, before);
}

// The end of the range is not included: 10 slots and 4 * 4 event texts give the indexes 0 to 25.
INSTANTIATE_TEST_SUITE_P(Table, PersonEachText,
                         ::testing::Range(std::size_t{0}, std::size_t{Person::kTextCount +
                                                                      4 * Person::kEventCount}),
                         [](const auto& info) { return textName(info.param); });

// A field set from another text of the same person, or from itself.
TEST(PersonTexts, AFieldSetFromAnotherOfTheSamePersonGetsItsText) {
  Person person = filledPerson();
  // Copies are needed here: the getters give references, and these would show the changed texts
  // when compared later.
  const std::string notes(person.textSlot(Person::kNotesSlot));
  const std::string birthDate(person.event(Person::kBirth)->date());
  const std::string deathSource(person.event(Person::kDeath)->source());
  // The argument refers to a string inside the person being changed. The next line goes further
  // and sets a field from itself, which must not empty it before it is read.
  person.setTextSlot(Person::kNameSlot, person.textSlot(Person::kNotesSlot));
  person.event(Person::kBirth)->setDate(person.event(Person::kBirth)->date());
  person.event(Person::kBirth)->setPlace(person.event(Person::kDeath)->source());
  person.setTextSlot(Person::kNotesSlot, person.textSlot(Person::kNotesSlot).substr(2));
  EXPECT_EQ(person.name(), notes);
  EXPECT_EQ(person.event(Person::kBirth)->date(), birthDate);
  EXPECT_EQ(person.event(Person::kBirth)->place(), deathSource);
  EXPECT_EQ(person.textSlot(Person::kNotesSlot), notes.substr(2));
}

TEST(PersonStoredForm, EveryTruncationFailsCleanly) {
  const std::vector<std::uint8_t> bytes = stored(filledPerson());
  // Stops one short of the full length, since the whole record reads well. Each cut must fail and
  // leave the reader marked as failed, wherever it falls.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    ByteReader in{std::span<const std::uint8_t>(bytes.data(), length)};
    EXPECT_FALSE(readStored(in).has_value());
    EXPECT_FALSE(in.ok());
  }
}

struct DamageCase {
  const char* name;
  // Damaged in place, so the record keeps its 222 bytes while a count or length no longer fits.
  std::size_t offset;  // of a 16-bit word in the stored form of a new person
  std::int16_t value;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class PersonDamagedCounts : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PersonDamagedCounts, AreRefusedWithoutReadingPastTheEnd) {
  std::vector<std::uint8_t> bytes = stored(Person(1));
  putWord(bytes, GetParam().offset, GetParam().value);
  ByteReader in{std::span<const std::uint8_t>(bytes)};
  EXPECT_FALSE(readStored(in).has_value());
  // ok() must be false too, so that whoever goes on reading the file notices the damage.
  EXPECT_FALSE(in.ok());
}

// Counts may be larger than usual but not smaller: 19 header words, 9 text slots or 3 events are
// each one too few. The huge ones ask for more bytes than there are. A place length of -1 is 65535
// when read without sign, and 42 + 120 is the length of the first text slot.
INSTANTIATE_TEST_SUITE_P(
    Table, PersonDamagedCounts,
    ::testing::Values(DamageCase{"headerCountTooSmall", 0, 19},
                      DamageCase{"headerCountNegative", 0, -1},
                      DamageCase{"headerCountHuge", 0, 32767},
                      DamageCase{"textCountTooSmall", headerWordOffset(3), 9},
                      DamageCase{"textCountHuge", headerWordOffset(3), 30000},
                      DamageCase{"eventCountTooSmall", headerWordOffset(8), 3},
                      DamageCase{"eventCountHuge", headerWordOffset(8), 32000},
                      DamageCase{"refItemCountHuge", headerWordOffset(2), 30000},
                      DamageCase{"refItemCountNegative", headerWordOffset(2), -5},
                      DamageCase{"placeLengthBeyondTheEnd", 42 + 18, -1},
                      DamageCase{"nameLengthBeyondTheEnd", 42 + 120, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

// These reading codes are not the codes of setField: the name is 1 here but 21 there.
struct FieldCase {
  FieldCode code;
  std::string plain;
  std::string labelled;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << "code " << c.code; }

class PersonFieldText : public ::testing::TestWithParam<FieldCase> {};

TEST_P(PersonFieldText, ReadsTheFieldAndPutsItsLabelInFront) {
  Person p = filledPerson();
  // filledPerson leaves this number out, and code 27 needs it.
  p.ancestorNumber = 13;
  EXPECT_EQ(p.fieldText(GetParam().code, false), GetParam().plain);
  EXPECT_EQ(p.fieldText(GetParam().code, true), GetParam().labelled);
  // hasField has to agree with the text without label; a label must not make an empty field look
  // filled.
  EXPECT_EQ(p.hasField(GetParam().code), !GetParam().plain.empty());
}

// Codes 2 to 9 give date and place of the four events in turn, 19 to 26 their source and quality.
// Code 16 gives the name as code 1 does, but with a label. Code 21, the missing source of the
// christening, stays empty, and so do 0, 28 and -3, which name no field.
INSTANTIATE_TEST_SUITE_P(
    Table, PersonFieldText,
    ::testing::Values(FieldCase{1, "S\xF8ren Kierkeg\xE5rd", "S\xF8ren Kierkeg\xE5rd"},
                      FieldCase{2, "5 May 1813", "* 5 May 1813"},
                      FieldCase{3,
                                "K\xF8"
                                "benhavn 1",
                                "* K\xF8"
                                "benhavn 1"},
                      FieldCase{4, "3 Jun 1813", "c 3 Jun 1813"},
                      FieldCase{5,
                                "K\xF8"
                                "benhavn 2",
                                "c K\xF8"
                                "benhavn 2"},
                      FieldCase{6, "11 Nov 1855", "\x86 11 Nov 1855"},
                      FieldCase{7,
                                "K\xF8"
                                "benhavn 3",
                                "\x86 K\xF8"
                                "benhavn 3"},
                      FieldCase{8, "18 Nov 1855", "b 18 Nov 1855"},
                      FieldCase{9,
                                "K\xF8"
                                "benhavn 4",
                                "b K\xF8"
                                "benhavn 4"},
                      FieldCase{10, "Kr\xE6mer", "Kr\xE6mer"},
                      FieldCase{11, "Pr\xE6st", "Pr\xE6st"}, FieldCase{12, "R-17", "r R-17"},
                      FieldCase{13, "User \xE0", "User \xE0"},
                      FieldCase{14, "User \xE8", "User \xE8"},
                      FieldCase{15, "User \xFF", "User \xFF"},
                      FieldCase{16, "S\xF8ren Kierkeg\xE5rd", "\x98 S\xF8ren Kierkeg\xE5rd"},
                      FieldCase{17,
                                "Nytorv 2\r\nK\xF8"
                                "benhavn",
                                "Nytorv 2\r\nK\xF8"
                                "benhavn"},
                      FieldCase{18, "Line 1\r\nLine 2 \xE9", "Line 1\r\nLine 2 \xE9"},
                      FieldCase{19, "Kirkebog \x86\r\nside 1", "Kirkebog \x86\r\nside 1"},
                      FieldCase{20, "0", "0"}, FieldCase{21, "", ""}, FieldCase{22, "1", "1"},
                      FieldCase{23, "Kirkebog \x86\r\nside 3", "Kirkebog \x86\r\nside 3"},
                      FieldCase{24, "2", "2"},
                      FieldCase{25, "Kirkebog \x86\r\nside 4", "Kirkebog \x86\r\nside 4"},
                      FieldCase{26, "3", "3"}, FieldCase{27, "13", "Anc. # : 13"},
                      FieldCase{0, "", ""}, FieldCase{28, "", ""}, FieldCase{-3, "", ""}));

TEST(Person, EmptyFieldsHaveNoLabelButTheAncestorNumberIsNeverEmpty) {
  const Person p(1);
  EXPECT_EQ(p.fieldText(2, true), "");
  EXPECT_EQ(p.fieldText(4, true), "");
  // A number always has a text, so code 27 gives its label and "0" even on a new person.
  EXPECT_EQ(p.fieldText(27, true), "Anc. # : 0");
  EXPECT_TRUE(p.hasField(27));
  EXPECT_FALSE(p.hasField(1));
}

TEST(Person, NameWithNumber) {
  Person p(42);
  // Without a name the space before the bracket stays, so callers get a leading space.
  EXPECT_EQ(p.nameWithNumber(true), " (42)");
  p.setTextSlot(Person::kNameSlot, "Hans Jensen");
  EXPECT_EQ(p.nameWithNumber(true), "Hans Jensen (42)");
  EXPECT_EQ(p.nameWithNumber(false), "Hans Jensen");
  EXPECT_EQ(p.numberText(), "42");
}

struct LifeSpanCase {
  // Decides how the dates are read: 1 fits "12 Mar 1850", 2 fits "12-03-1850".
  DateFormat format;
  std::string birth;
  std::string death;
  // Empty when neither date yields a year.
  std::string span;
};

void PrintTo(const LifeSpanCase& c, std::ostream* os) {
  *os << "format " << c.format << " \"" << c.birth << "\" \"" << c.death << "\"";
}

class PersonLifeSpan : public ::testing::TestWithParam<LifeSpanCase> {};

TEST_P(PersonLifeSpan, GivesTheYearsOrAQuestionMark) {
  Person p(1);
  p.event(Person::kBirth)->setDate(GetParam().birth);
  p.event(Person::kDeath)->setDate(GetParam().death);
  EXPECT_EQ(p.lifeSpanText(GetParam().format, kToday), GetParam().span);
}

// One year is enough, and a question mark takes the place of the other. Words without a year count
// as no date, a bare "1911" as a year. Format 0 gives nothing even for dates that format 1 can
// read.
INSTANTIATE_TEST_SUITE_P(
    Table, PersonLifeSpan,
    ::testing::Values(LifeSpanCase{1, "12 Mar 1850", "", "1850-?"},
                      LifeSpanCase{1, "12 Mar 1850", "3 Jan 1911", "1850-1911"},
                      LifeSpanCase{1, "", "1911", "?-1911"}, LifeSpanCase{1, "", "", ""},
                      LifeSpanCase{1, "sometime", "later", ""},
                      LifeSpanCase{2, "12-03-1850", "01-01-1911", "1850-1911"},
                      LifeSpanCase{0, "12 Mar 1850", "3 Jan 1911", ""}));

struct NumberSetCase {
  SetCode code;
  std::int16_t value;
  bool recognized;
};

void PrintTo(const NumberSetCase& c, std::ostream* os) { *os << "code " << c.code; }

class PersonSetNumber : public ::testing::TestWithParam<NumberSetCase> {};

TEST_P(PersonSetNumber, ReportsWhetherTheCodeWasRecognized) {
  Person p(1);
  const std::vector<std::uint8_t> before = stored(p);
  EXPECT_EQ(p.setField(GetParam().code, GetParam().value), GetParam().recognized);
  if (!GetParam().recognized) {
    // A refused code must leave no trace in the record, which comparing the stored bytes shows.
    EXPECT_EQ(stored(p), before);
  }
}

// Code 21 is known for texts but not for numbers: the two forms of setField have separate sets of
// codes.
INSTANTIATE_TEST_SUITE_P(Table, PersonSetNumber,
                         ::testing::Values(NumberSetCase{1, 5, true}, NumberSetCase{2, 'M', true},
                                           NumberSetCase{5, 3, true}, NumberSetCase{14, 9, true},
                                           NumberSetCase{70, 2, true}, NumberSetCase{71, 2, true},
                                           NumberSetCase{0, 1, false}, NumberSetCase{3, 1, false},
                                           NumberSetCase{21, 1, false},
                                           NumberSetCase{72, 1, false}));

TEST(PersonSetField, NumberCodesSetTheirWords) {
  Person p(1);
  p.setField(1, std::int16_t{5});
  p.setField(5, std::int16_t{3});
  p.setField(70, std::int16_t{8});
  p.setField(71, std::int16_t{9});
  EXPECT_EQ(p.number(), 5);
  EXPECT_EQ(p.parentFamily(), 3);
  EXPECT_EQ(p.adoptiveFather(), 8);
  EXPECT_EQ(p.adoptiveMother(), 9);
  p.setField(2, std::int16_t{'F'});
  EXPECT_FALSE(p.isMale());
  p.setField(2, std::int16_t{'M'});
  EXPECT_TRUE(p.isMale());
  // The sex is compared with a capital M. A small one does not match, so the person just made male
  // is no longer so.
  p.setField(2, std::int16_t{'m'});
  EXPECT_FALSE(p.isMale());
}

TEST(PersonSetField, Code14AddsMarriagesUpToSix) {
  Person p(1);
  // True here means that the code is known. The seventh call gives true as well, although no word
  // is free and the marriage is not added.
  for (std::int16_t f = 1; f <= 7; ++f) EXPECT_TRUE(p.setField(14, f));
  EXPECT_EQ(p.marriageCount(), 6);
  EXPECT_EQ(marriages(p), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
}

TEST(PersonSetField, TextCodesSetOrAppendTheirFields) {
  Person p(1);
  p.setField(21, "Hans");
  // A second call with this code adds a line after a CR LF, where others, such as 42 and 63 below,
  // replace the text.
  p.setField(21, "Jensen");
  EXPECT_EQ(p.name(), "Hans\r\nJensen");
  EXPECT_TRUE(p.setField(30, "User \xE9"));
  EXPECT_EQ(p.textSlot(10), "User \xE9");
  p.setField(31, "22 Mar 1955 and much more");
  // Cut to the 15 characters that fit in the event image.
  EXPECT_EQ(p.event(1)->date(), "22 Mar 1955 and");
  p.setField(38, "23");
  // The quality keeps the first character of "23".
  EXPECT_EQ(p.event(4)->quality(), "2");
  p.setField(42, "Old");
  p.setField(42, "\xC5rhus");
  EXPECT_EQ(p.event(2)->place(), "\xC5rhus");
  p.setField(50, "Street");
  p.setField(50, "Town");
  EXPECT_EQ(p.textSlot(Person::kAddressSlot), "Street\r\nTown");
  p.setField(51, "Note \x86");
  EXPECT_EQ(p.textSlot(Person::kNotesSlot), "Note \x86");
  p.setField(63, "Old");
  p.setField(63, "Book");
  EXPECT_EQ(p.event(3)->source(), "Book");
  p.setField(67, "page 2");
  // Code 63 sets the source of the death and 67 adds a line to it, so a source of several lines is
  // built by one call to the first and further calls to the second.
  EXPECT_EQ(p.event(3)->source(), "Book\r\npage 2");
  p.setField(68, "only");
  // Adding to an empty source puts no line break in front.
  EXPECT_EQ(p.event(4)->source(), "only");
}

class PersonUnknownTextCode : public ::testing::TestWithParam<SetCode> {};

TEST_P(PersonUnknownTextCode, ChangesNothing) {
  Person p(1);
  const std::vector<std::uint8_t> before = stored(p);
  EXPECT_FALSE(p.setField(GetParam(), "text"));
  EXPECT_EQ(stored(p), before);
}

// 1, 14 and 70 are here because they are number codes: with a text they must be refused.
INSTANTIATE_TEST_SUITE_P(Table, PersonUnknownTextCode,
                         ::testing::Values(0, 1, 14, 20, 39, 40, 45, 49, 52, 60, 69, 70, 100));

TEST(PersonSetField, TextsAreCutToTheirStoredLength) {
  Person p(1);
  p.setField(27, std::string(70000, 'x'));
  // The length is a 16-bit number that counts the terminating zero, so 65535 - 1 characters fit.
  EXPECT_EQ(p.textSlot(Person::kNotesSlot).size(), 65534u);
  p.setField(27, "more");
  // Text added to a full field is dropped, not allowed to push the length over the limit.
  EXPECT_EQ(p.textSlot(Person::kNotesSlot).size(), 65534u);
  EXPECT_FALSE(p.checkMemory());
  ByteWriter out;
  writePerson(out, p);
  // The reader looks into the writer's buffer, so the writer has to live until the read is done.
  ByteReader in{std::span<const std::uint8_t>(out.bytes())};
  EXPECT_EQ(readStored(in)->textSlot(Person::kNotesSlot), p.textSlot(Person::kNotesSlot));
}

TEST(PersonSetField, TextsEndAtTheirFirstZeroByteAsTheyWouldOnDisk) {
  using namespace std::string_view_literals;
  Person p(1);
  // The sv suffix keeps the zero and what follows it. As an ordinary string literal the text would
  // already end at "Ab", and the test would show nothing.
  p.setField(21, "Ab\0cd"sv);
  p.setField(41, "Ry\0e"sv);
  EXPECT_EQ(p.name(), "Ab");
  EXPECT_EQ(p.event(Person::kBirth)->place(), "Ry");
  ByteWriter out;
  writePerson(out, p);
  ByteReader in{std::span<const std::uint8_t>(out.bytes())};
  EXPECT_EQ(readStored(in)->name(), "Ab");
}

class PersonRefItemOutOfRange : public ::testing::TestWithParam<int> {};

// The person has items 1 and 2, so 3 is the first position past the end.
TEST_P(PersonRefItemOutOfRange, GivesNone) {
  const Person p = filledPerson();
  EXPECT_EQ(p.refItem(GetParam()), nullptr);
  EXPECT_EQ(p.refItemDescription(GetParam()), "");
  // An existing item gives its description with the asterisk of the print mark still in front.
  EXPECT_EQ(p.refItemDescription(1), "*Portr\xE6t");
}

INSTANTIATE_TEST_SUITE_P(Table, PersonRefItemOutOfRange, ::testing::Values(0, -1, 3));

TEST(Person, CheckMemoryFindsATextLongerThanItsLengthField) {
  Person p = filledPerson();
  EXPECT_FALSE(p.checkMemory());
  // 65535 characters and the zero make 65536, one more than a 16-bit length can hold. The list of
  // items is changed directly here, so nothing cuts the text as setField would.
  p.refItems().push_back(RefItem{1, std::string(65535, 'd'), "KNP00007.003"});
  EXPECT_TRUE(p.checkMemory());
}

struct SearchCase {
  const char* name;
  std::string pattern;
  SearchGroups groups;
  // The code fieldText uses for the field found, or none.
  std::optional<FieldCode> found;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class PersonFindText : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PersonFindText, StopsAtTheFirstMatchingFieldOfTheChosenGroups) {
  EXPECT_EQ(filledPerson().findText(GetParam().pattern, GetParam().groups), GetParam().found);
}

// As the rows below show, the second group is the dates, the third the places, the fourth the
// sources and the last the user fields. Groups left out of a row are not searched.
constexpr SearchGroups kAll{true, true, true, true, true, true, true};

// The field is put into capitals for A to Z, but the pattern is taken as it stands, so "ren"
// cannot match and the caller must pass capitals. Bytes above 127 are left alone: \xF8 finds the
// name, its capital \xD8 does not. "1" occurs in dates and places, and the birth date, code 2,
// comes first.
INSTANTIATE_TEST_SUITE_P(
    Table, PersonFindText,
    ::testing::Values(
        SearchCase{"name", "KIERKEG", kAll, 1},
        SearchCase{"highBytesAreNotUpperCased", "S\xF8REN", kAll, 1},
        SearchCase{"highBytesUnchangedInPattern", "S\xD8REN", kAll, std::nullopt},
        SearchCase{"lowerCasePatternNeverMatchesLetters", "ren", kAll, std::nullopt},
        SearchCase{"datesBeforePlaces", "1", {false, true, true}, 2},
        SearchCase{"placesOnly", "BENHAVN 3", {false, false, true}, 7},
        SearchCase{"sourceOfDeath", "SIDE 3", kAll, 23},
        SearchCase{"sourcesNotChosen",
                   "SIDE 3",
                   {true, true, true, false, true, true, true},
                   std::nullopt},
        SearchCase{"address", "NYTORV", kAll, 17},
        SearchCase{"notesBeforeOther", "LINE 2", kAll, 18}, SearchCase{"other", "R-17", kAll, 12},
        SearchCase{"userField", "USER \xFF", {false, false, false, false, false, false, true}, 15},
        SearchCase{"emptyPattern", "", kAll, std::nullopt},
        SearchCase{"noGroups", "KIERKEG", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela

namespace kinvela {
namespace {

TEST(RefItem, ObjectFilesAreNamedAfterThePersonAndItsCounterBesideTheDatabase) {
  // The person's number is filled up to five digits and the counter to three; 16380 is the highest
  // number that the list allows.
  EXPECT_EQ(makeObjectName(12, 3), "KNP00012.003");
  EXPECT_EQ(makeObjectName(16380, 999), "KNP16380.999");
  RefItem item;
  item.objectName = makeObjectName(7, 1);
  // The path is made of the given folder, the database's file name without folder and extension,
  // and the object name. The folder the database lies in plays no part.
  EXPECT_EQ(objectFilePath(item, "/work/data", "/home/ann/FAMILY.GEN"),
            std::filesystem::path("/work/data/FAMILY/KNP00007.001"));
}

// An object name is read from the database file, which may come from anyone: one that is
// not a plain file name names no object file at all.
TEST(RefItem, AStoredObjectNameWithAFolderInItNamesNoFile) {
  // Names with a slash at the front, in the middle or at the end, and the two dot names; each must
  // give an empty path.
  for (const char* name :
       {"../../.bashrc", "/etc/passwd", "KNP/../x", "..", ".", "KNP00001/", ""}) {
    RefItem item;
    item.objectName = name;
    EXPECT_EQ(objectFilePath(item, "/work/data", "FAMILY.GEN"), std::filesystem::path()) << name;
  }
}

TEST(RefItem, DeletingAnItemWithAClimbingNameLeavesFilesOutsideItsFolderAlone) {
  test::TempFolder folder;
  // Both folders must exist for the test to mean something: from start/FAMILY the name
  // ../../victim.txt leads to the file made below.
  std::filesystem::create_directories(folder.path() / "start" / "FAMILY");
  std::FILE* victim = std::fopen(folder.file("victim.txt").c_str(), "wb");
  ASSERT_NE(victim, nullptr);
  std::fclose(victim);
  const auto before = std::filesystem::current_path();
  // deleteObjectFile gets no folder and works from the current one, so this makes start/FAMILY the
  // object folder.
  std::filesystem::current_path(folder.path() / "start");
  RefItem item;
  item.objectName = "../../victim.txt";
  deleteObjectFile(item, "FAMILY.GEN");
  // Restored before the check, which uses a full path and does not depend on the current folder.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::exists(folder.file("victim.txt")));
}

}  // namespace
}  // namespace kinvela
