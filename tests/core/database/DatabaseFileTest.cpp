/*
 * Checks the stored form of a whole database, first in memory through encode and decode, then on
 * disk through readDatabase and writeDatabase. Sound fixtures must come back byte for byte, while
 * cut, altered or wrongly shaped input must be refused or turned into a database that can be
 * written again. The reading and writing functions hand back an optional error, so an expectation
 * of false means success. The disk tests work in a temporary folder and also check what a failure
 * leaves behind: the lists in memory, the old file and the folder listing.
 */
#include "core/database/DatabaseFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FixtureFiles.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "core/database/IntegrityCheck.h"
#include "core/database/SampleDatabase.h"

namespace kinvela {
namespace {

using test::fixtureBytes;
using test::fixturePath;
using test::TempFolder;
namespace fs = std::filesystem;

// Each list is four little-endian words: a leading word that differs between the two lists, then
// count 0, limit 10 (0A 00) and growth step 5 (05 00).
const std::vector<std::uint8_t> kEmptyDatabase = {0xEC, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x05, 0x00,
                                                  0xED, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x05, 0x00};

std::vector<std::uint8_t> encode(const Database& database) {
  return encodeDatabase(database.persons, database.families);
}

// The lists are moved into the database even when decoding failed, so after an error the database
// no longer holds what it had before. Tests about keeping the old contents use readDatabase
// instead.
std::optional<StreamError> decode(const std::vector<std::uint8_t>& bytes, Database& database) {
  DatabaseContent content;
  auto error = decodeDatabase(bytes, content);
  database.persons = std::move(content.persons);
  database.families = std::move(content.families);
  return error;
}

TEST(DatabaseFile, ANewDatabaseIsTheSixteenBytesOfTwoEmptyCollections) {
  EXPECT_EQ(encode(Database{}), kEmptyDatabase);
  EXPECT_EQ(fixtureBytes("Empty.gen"), kEmptyDatabase);
}

TEST(DatabaseFile, TheCollectionsKeepTheirCapacityAndGrowthInTheFile) {
  Database database;
  // Ten persons fit the first capacity; the eleventh forces one growth step, 10 + 5 = 15.
  for (int i = 0; i < 11; ++i) database.persons.addPerson();
  const auto bytes = encode(database);
  EXPECT_EQ(bytes[2], 11);  // count
  EXPECT_EQ(bytes[4], 15);  // limit: 10 grown once by 5
  EXPECT_EQ(bytes[6], 5);   // delta
  Database read;
  ASSERT_FALSE(decode(bytes, read));
  EXPECT_EQ(read.persons.capacity(), 15);
  EXPECT_EQ(read.persons.delta(), 5);
  EXPECT_EQ(read.families.capacity(), 10);
}

TEST(DatabaseFile, TheReaderPutsEveryFieldWhereTheWriterTookItFrom) {
  Database database;
  ASSERT_FALSE(decode(fixtureBytes("SmallFamily.gen"), database));
  ASSERT_EQ(database.persons.count(), 3);
  const Person& hans = *database.persons.personByNumber(1);
  EXPECT_EQ(hans.name(), "Hans Peter Jensen");
  EXPECT_EQ(hans.event(Person::kBirth)->date(), "12 Mar 1850");
  // The literal is split because a hex escape takes in as many hex digits as follow, and the b and
  // e of the next letters are hex digits.
  EXPECT_EQ(hans.event(Person::kBirth)->place(),
            "K\xF8"
            "benhavn");
  EXPECT_EQ(hans.event(Person::kBirth)->source(), "Church book p. 12\r\nCopy in the archive");
  EXPECT_EQ(hans.textSlot(Person::kNotesSlot), "First line\r\nSecond line \x96 with a dash");
  ASSERT_EQ(hans.refItemCount(), 1);
  EXPECT_EQ(hans.refItem(1)->objectName, "KNP00001.001");
  EXPECT_EQ(hans.marriage(1), 1);
  const Family& family = *database.families.familyByNumber(1);
  EXPECT_EQ(family.husband(), 1);
  EXPECT_EQ(family.wife(), 2);
  EXPECT_EQ(family.child(1), 3);
  EXPECT_EQ(family.marriagePlace(), "\xC5rhus");
  EXPECT_EQ(database.persons.personByNumber(3)->parentFamily(), 1);
}

TEST(DatabaseFile, AbsentEntriesAndDeletedSlotsSurviveTheRoundTrip) {
  Database absent;
  ASSERT_FALSE(decode(fixtureBytes("AbsentEntries.gen"), absent));
  EXPECT_EQ(absent.persons.count(), 2);
  // The index of at() counts from 0, while personByNumber counts from 1. An absent entry is a null
  // pointer that still counts towards count(); a deleted slot, further down, is an object that is
  // not in use.
  EXPECT_EQ(absent.persons.at(1), nullptr);
  EXPECT_EQ(absent.families.at(0), nullptr);
  Database deleted;
  ASSERT_FALSE(decode(fixtureBytes("DeletedSlots.gen"), deleted));
  ASSERT_NE(deleted.persons.at(1), nullptr);
  EXPECT_FALSE(deleted.persons.at(1)->isInUse());
  EXPECT_FALSE(deleted.families.at(0)->isInUse());
}

class DatabaseFixture : public ::testing::TestWithParam<std::string> {};

TEST_P(DatabaseFixture, ReadAndWrittenAgainGivesTheSameBytes) {
  const auto bytes = fixtureBytes(GetParam());
  // Without this check a fixture of no bytes could make the comparison below meaningless.
  ASSERT_FALSE(bytes.empty());
  Database database;
  ASSERT_FALSE(decode(bytes, database));
  EXPECT_EQ(encode(database), bytes);
}

TEST_P(DatabaseFixture, EveryTruncationIsRefused) {
  const auto bytes = fixtureBytes(GetParam());
  // The loop stops one byte short of the full size, because the complete fixture is sound and
  // would be accepted.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    Database database;
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(size));
    EXPECT_TRUE(decode(cut, database).has_value());
  }
}

// A flipped byte in a text or a number still makes a readable database; whatever is
// read must then be a database the program can work with: it writes and reads back to
// the same bytes, and the check (cleaning up) walks it without fault.
TEST_P(DatabaseFixture, EveryFlippedByteIsRefusedOrReadIntoAWorkableDatabase) {
  const auto bytes = fixtureBytes(GetParam());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // The three masks invert the whole byte, its lowest bit and its highest bit, so a number
    // changes by a little as well as by a lot.
    for (std::uint8_t flip : {std::uint8_t{0xFF}, std::uint8_t{0x01}, std::uint8_t{0x80}}) {
      SCOPED_TRACE(testing::Message() << "byte " << at << " xor " << int{flip});
      auto damaged = bytes;
      damaged[at] ^= flip;
      Database database;
      if (decode(damaged, database)) continue;
      const auto written = encode(database);
      Database again;
      ASSERT_FALSE(decode(written, again));
      // The comparison is with the bytes written after reading, not with the damaged ones: the
      // reader may correct a value such as an impossible list limit, and then the first writing
      // differs from the input.
      EXPECT_EQ(encode(again), written);
      test::ScriptedPrompts prompts;
      prompts.cleanUpAnswer = Prompts::CleanUpAnswer::cleanUp;
      // The answer set above sends the check into its repairs. Its result is not looked at, since
      // a damaged database may or may not have a problem to report.
      findIntegrityProblem(database, prompts);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DatabaseFixture, ::testing::ValuesIn(test::kDatabaseFixtures),
                         [](const auto& info) {
                           // Test names may not contain a dot, so "Empty.gen" becomes "Empty".
                           return info.param.substr(0, info.param.find('.'));
                         });

TEST(DatabaseFile, AFullSizeGeneratedDatabaseWritesReadsAndWritesTheSameBytes) {
  const Database generated = makeSampleDatabase(SampleDatabaseOptions{});
  EXPECT_EQ(generated.persons.count(), kCollectionLimit);
  const auto bytes = encode(generated);
  Database read;
  ASSERT_FALSE(decode(bytes, read));
  EXPECT_EQ(read.persons.count(), kCollectionLimit);
  EXPECT_EQ(encode(read), bytes);
}

TEST(DatabaseFile, StructuralDamageIsNamedWithItsPlace) {
  auto personInFamilyList = fixtureBytes("SmallFamily.gen");
  // The family is the last record of the file, so its place is counted back from the end: 82 fixed
  // bytes, 30 for the fixed part of the event, 6 for the place "\xC5rhus" with its zero and 16 for
  // the divorce date. The 2 more bytes are the type word before the record. A change to the
  // fixture's family changes this sum.
  const std::size_t familyEntry = personInFamilyList.size() - (82 + 30 + 6 + 16) - 2;
  ASSERT_EQ(personInFamilyList[familyEntry], 0xE9);
  personInFamilyList[familyEntry] = 0xE8;
  Database database;
  // The reported offset is that of the type word itself, not of the record behind it.
  EXPECT_EQ(decode(personInFamilyList, database),
            (StreamError{StreamError::Kind::wrongType, familyEntry}));
}

struct TrailerCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter; without
// it a failure would print the bytes of the struct.
void PrintTo(const TrailerCase& c, std::ostream* os) { *os << c.name; }

class DatabaseFileTrailer : public ::testing::TestWithParam<TrailerCase> {};

// Files copied through old tools may end in an end-of-file byte or more.
TEST_P(DatabaseFileTrailer, BytesAfterTheTwoListsAreIgnored) {
  const auto sound = fixtureBytes("SmallFamily.gen");
  auto bytes = sound;
  bytes.insert(bytes.end(), GetParam().bytes.begin(), GetParam().bytes.end());
  Database database;
  ASSERT_FALSE(decode(bytes, database));
  EXPECT_EQ(database.persons.count(), 3);
  EXPECT_EQ(database.families.count(), 1);
  // The extra bytes are dropped, not carried along: writing gives the fixture without them.
  EXPECT_EQ(encode(database), sound);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DatabaseFileTrailer,
    ::testing::Values(TrailerCase{"EndOfFileByte", {0x1A}}, TrailerCase{"Zero", {0}},
                      TrailerCase{"AThirdList", {0xEC, 0x03, 0x00, 0x00, 0x0A, 0x00, 0x05, 0x00}},
                      TrailerCase{"ManyBytes", std::vector<std::uint8_t>(1000, 0xFF)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatabaseFile, TrailingBytesDoNotStopTheFileFromOpening) {
  TempFolder folder;
  auto bytes = fixtureBytes("SmallFamily.gen");
  bytes.push_back(0x1A);
  test::writeBytes(folder.file("copied.gen"), bytes);
  Database database;
  EXPECT_FALSE(readDatabase(database, folder.file("copied.gen")));
  EXPECT_EQ(database.persons.count(), 3);
}

// A list whose stored shape no collection can take is read with the shape corrected, and
// written so.
TEST(DatabaseFile, AnImpossibleListShapeIsCorrectedAndWrittenCorrected) {
  auto bytes = kEmptyDatabase;
  bytes[4] = 0x20;  // person list limit 20000
  bytes[5] = 0x4E;
  // With a step of 0 a full list could not grow, so the reader puts 5 in its place.
  bytes[6] = 0;   // growth 0
  bytes[14] = 0;  // family list growth 0
  Database database;
  ASSERT_FALSE(decode(bytes, database));
  EXPECT_EQ(database.persons.capacity(), 16380);
  EXPECT_EQ(database.persons.delta(), 5);
  EXPECT_EQ(database.families.delta(), 5);
  auto corrected = kEmptyDatabase;
  corrected[4] = 0xFC;  // 16380
  corrected[5] = 0x3F;
  // The growth bytes need no change here, because the corrected step 5 is what the empty database
  // already holds. The family list's limit of 10 was possible and stays.
  EXPECT_EQ(encode(database), corrected);
  // A list that then grows grows by the corrected step.
  for (int i = 0; i < 11; ++i) database.families.addFamily();
  EXPECT_EQ(database.families.capacity(), 15);
}

// A database of one named person under the name "OLD.GEN", to show what a failed read
// leaves alone.
Database openDatabaseOfOne() {
  Database database;
  database.persons.addPerson()->setTextSlot(Person::kNameSlot, "Anna Holm");
  database.fileName = "OLD.GEN";
  database.hasFileName = true;
  return database;
}

struct FailedReadCase {
  const char* name;
  const char* fixture;  // nullptr: no file at all
  DatabaseReadError::Kind kind;
};

void PrintTo(const FailedReadCase& c, std::ostream* os) { *os << c.name; }

class DatabaseFileFailedRead : public ::testing::TestWithParam<FailedReadCase> {};

TEST_P(DatabaseFileFailedRead, LeavesTheDatabaseAsItWas) {
  TempFolder folder;
  const std::string file = folder.file("test.gen");
  if (GetParam().fixture) {
    const std::string fixture = GetParam().fixture;
    // Three cases meet here: a null fixture leaves the path without a file, an empty name writes a
    // file of no bytes, and another name copies that fixture.
    test::writeBytes(file, fixture.empty() ? std::vector<std::uint8_t>{} : fixtureBytes(fixture));
  }
  Database database = openDatabaseOfOne();
  const auto error = readDatabase(database, file);
  // This has to be an assertion that stops the test, because the next line dereferences the error.
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->kind, GetParam().kind);
  ASSERT_EQ(database.persons.count(), 1);
  EXPECT_EQ(database.persons.personByNumber(1)->name(), "Anna Holm");
  EXPECT_EQ(database.families.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DatabaseFileFailedRead,
    ::testing::Values(FailedReadCase{"TruncatedFamilyList", "TruncatedFamilyList.gen",
                                     DatabaseReadError::Kind::unreadable},
                      FailedReadCase{"EmptyFile", "", DatabaseReadError::Kind::unreadable},
                      FailedReadCase{"MissingFile", nullptr, DatabaseReadError::Kind::cannotOpen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatabaseFile, ReadingReplacesTheListsWhenTheWholeFileWasRead) {
  Database database = openDatabaseOfOne();
  EXPECT_FALSE(readDatabase(database, fixturePath("SmallFamily.gen")));
  // The count is 3 and not 4: the person who was there before is replaced, not added to.
  EXPECT_EQ(database.persons.count(), 3);
  EXPECT_EQ(database.families.count(), 1);
}

TEST(DatabaseFile, DescribesWhyAFileCannotBeRead) {
  // A default-constructed error is the one for a file that cannot be opened. For an unreadable
  // file the text depends on the stream error: a wrong type at byte 0 gives no position, damage
  // further on names its byte.
  EXPECT_EQ(describe(DatabaseReadError{}), "the file cannot be opened");
  EXPECT_EQ(describe(DatabaseReadError{DatabaseReadError::Kind::unreadable,
                                       {StreamError::Kind::wrongType, 0}}),
            "not a database file");
  EXPECT_EQ(describe(DatabaseReadError{DatabaseReadError::Kind::unreadable,
                                       {StreamError::Kind::damaged, 899}}),
            "not a readable database file: damaged at byte 899");
}

TEST(DatabaseFile, WritingReplacesTheOldFileOnlyWithACompleteNewOne) {
  TempFolder folder;
  const std::string target = folder.file("family.gen");
  // The old contents are no database, so writing must not depend on being able to read the file it
  // replaces.
  test::writeBytes(target, {1, 2, 3});
  Database database = openDatabaseOfOne();

  EXPECT_FALSE(writeDatabase(database, target));
  EXPECT_EQ(test::fileBytes(target), encode(database));
  EXPECT_EQ(folder.listing(), "family.gen");  // no temporary file left
}

TEST(DatabaseFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  const Database database = openDatabaseOfOne();
  const std::vector<std::uint8_t> old = {1, 2, 3};

  const std::string readOnly = folder.file("readonly.gen");
  test::writeBytes(readOnly, old);
  // On POSIX a rename over a file asks for write permission on the folder, not on the file. A
  // read-only target therefore has to be noticed by looking at the file itself.
  fs::permissions(readOnly, fs::perms::owner_read);
  EXPECT_EQ(writeDatabase(database, readOnly), FileWriteError::readOnly);
  EXPECT_EQ(test::fileBytes(readOnly), old);

  const std::string directory = folder.file("folder.gen");
  fs::create_directory(directory);
  EXPECT_EQ(writeDatabase(database, directory), FileWriteError::notAFile);
  EXPECT_TRUE(fs::is_directory(directory));

  // The folder "nowhere" does not exist and must not be made; the listing below would show it, as
  // it would show a leftover temporary file.
  EXPECT_EQ(writeDatabase(database, folder.file("nowhere/x.gen")), FileWriteError::cannotCreate);
  EXPECT_EQ(folder.listing(), "folder.gen readonly.gen");
}

TEST(DatabaseFile, TheBackupTakesTheOldFileAndTheTargetTheNewOne) {
  TempFolder folder;
  const std::string target = folder.file("family.gen");
  const std::string backup = folder.file("family.BAK");
  test::writeBytes(target, {1, 2, 3});
  // An earlier backup is already there, and it must give way to the bytes the target held before
  // this write.
  test::writeBytes(backup, {9});
  EXPECT_FALSE(writeDatabase(Database{}, target, backup));
  EXPECT_EQ(test::fileBytes(target), kEmptyDatabase);
  EXPECT_EQ(test::fileBytes(backup), (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace kinvela
