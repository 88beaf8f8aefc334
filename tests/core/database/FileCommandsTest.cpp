#include "core/database/FileCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FixtureFiles.h"
#include "ScriptedPrompts.h"
#include "TempFolder.h"
#include "core/database/DatabaseFile.h"

namespace kinvela {
namespace {

namespace fs = std::filesystem;
using Messages = std::vector<std::pair<int, bool>>;

class FileCommands : public ::testing::Test {
 protected:
  FileCommands() {
    profile.useBackup = false;
    fs::copy_file(test::fixturePath("SmallFamily.gen"), folder.file("FAMILY.GEN"));
  }

  // The database as if it had been opened from name and then edited.
  void openAndEdit(const std::string& name) {
    ASSERT_FALSE(readDatabase(database, folder.file(name)));
    database.fileName = folder.file(name);
    database.hasFileName = true;
    edit("Edited");
  }
  void edit(const std::string& name) {
    database.persons.personByNumber(1)->setTextSlot(Person::kNameSlot, name);
    database.databaseChanged = true;
  }
  std::string nameInFile(const std::string& file) {
    Database read;
    EXPECT_FALSE(readDatabase(read, file));
    return read.persons.count() > 0 ? read.persons.personByNumber(1)->name() : "";
  }
  // Makes the open database fail the check: a family whose number is not its position.
  void damage() { database.families.familyByNumber(1)->setField(4, std::int16_t{2}); }

  test::TempFolder folder;
  Database database;
  Profile profile;
  test::ScriptedPrompts prompts;
};

TEST_F(FileCommands, NewEmptiesTheListsKeepsTheirCapacityAndForgetsTheName) {
  openAndEdit("FAMILY.GEN");
  for (int i = 0; i < 10; ++i) database.persons.addPerson();
  newDatabase(database);
  EXPECT_EQ(database.persons.count(), 0);
  EXPECT_EQ(database.families.count(), 0);
  EXPECT_EQ(database.persons.capacity(), 15);
  EXPECT_EQ(database.fileName, "NONAME.GEN");
  EXPECT_FALSE(database.hasFileName);
  EXPECT_FALSE(database.databaseChanged);
}

TEST_F(FileCommands, OpenReadsTheChosenFileAndTakesItsName) {
  prompts.openName = folder.file("FAMILY.GEN");
  database.databaseChanged = true;
  EXPECT_TRUE(openDatabase(database, prompts));
  EXPECT_EQ(prompts.openStarts, std::vector<std::string>{"*.GEN"});
  EXPECT_EQ(database.persons.count(), 3);
  EXPECT_EQ(database.fileName, folder.file("FAMILY.GEN"));
  EXPECT_TRUE(database.hasFileName);
  EXPECT_FALSE(database.databaseChanged);
}

TEST_F(FileCommands, OpenOfAFileThatCannotBeReadKeepsTheOpenDatabase) {
  openAndEdit("FAMILY.GEN");
  test::writeBytes(folder.file("CUT.GEN"), test::fixtureBytes("TruncatedFamilyList.gen"));
  for (const char* name : {"CUT.GEN", "MISSING.GEN"}) {
    SCOPED_TRACE(name);
    prompts.openName = folder.file(name);
    prompts.messages.clear();
    EXPECT_FALSE(openDatabase(database, prompts));
    EXPECT_EQ(prompts.messages, (Messages{{fileMessage::cannotOpen, true}}));
    EXPECT_EQ(database.fileName, folder.file("FAMILY.GEN"));
    EXPECT_EQ(database.persons.personByNumber(1)->name(), "Edited");
    EXPECT_TRUE(database.databaseChanged);
  }
  prompts.openName.reset();
  EXPECT_FALSE(openDatabase(database, prompts));
  EXPECT_EQ(database.persons.personByNumber(1)->name(), "Edited");
}

TEST_F(FileCommands, SaveWithoutANameShowsMessageSixAndWritesNothing) {
  database.persons.addPerson();
  edit("Unsaved");
  EXPECT_FALSE(saveDatabase(database, profile, prompts));
  EXPECT_EQ(prompts.messages, (Messages{{fileMessage::noName, true}}));
  EXPECT_TRUE(database.databaseChanged);
  EXPECT_EQ(folder.listing(), "FAMILY.GEN");
}

TEST_F(FileCommands, TheBackupAfterTwoSavesHoldsTheFirstSave) {
  profile.useBackup = true;
  database.fileName = folder.file("NEW.GEN");
  database.hasFileName = true;
  database.persons.addPerson();
  edit("First");
  database.updatesSinceSave = 2;
  EXPECT_TRUE(saveDatabase(database, profile, prompts));
  EXPECT_EQ(folder.listing(), "FAMILY.GEN NEW.GEN");  // no earlier file, no backup
  EXPECT_FALSE(database.databaseChanged);
  EXPECT_EQ(database.updatesSinceSave, 0);

  edit("Second");
  EXPECT_TRUE(saveDatabase(database, profile, prompts));
  EXPECT_EQ(nameInFile(folder.file("NEW.GEN")), "Second");
  EXPECT_EQ(nameInFile(folder.file("NEW.BAK")), "First");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FileCommands, AFailedSaveShowsMessageFiveAndKeepsTheChangesUnsaved) {
  openAndEdit("FAMILY.GEN");
  profile.useBackup = true;
  const auto before = test::fileBytes(folder.file("FAMILY.GEN"));
  fs::permissions(folder.file("FAMILY.GEN"), fs::perms::owner_read);
  database.updatesSinceSave = 4;
  EXPECT_FALSE(saveDatabase(database, profile, prompts));
  EXPECT_EQ(prompts.messages, (Messages{{fileMessage::cannotOpen, true}}));
  EXPECT_TRUE(database.databaseChanged);
  EXPECT_EQ(database.updatesSinceSave, 4);
  EXPECT_EQ(test::fileBytes(folder.file("FAMILY.GEN")), before);
  EXPECT_EQ(folder.listing(), "FAMILY.GEN");
}

TEST_F(FileCommands, SaveAsWritesUnderTheChosenNameWithoutBackup) {
  profile.useBackup = true;
  openAndEdit("FAMILY.GEN");
  database.updatesSinceSave = 2;
  prompts.saveAsName = folder.file("COPY.GEN");
  EXPECT_TRUE(saveDatabaseAs(database, prompts));
  EXPECT_EQ(prompts.saveAsStarts, std::vector<std::string>{folder.file("FAMILY.GEN")});
  EXPECT_EQ(database.fileName, folder.file("COPY.GEN"));
  EXPECT_FALSE(database.databaseChanged);
  EXPECT_EQ(database.updatesSinceSave, 2);
  EXPECT_EQ(nameInFile(folder.file("COPY.GEN")), "Edited");
  EXPECT_EQ(folder.listing(), "COPY.GEN FAMILY.GEN");

  prompts.saveAsName = folder.file("nowhere/X.GEN");
  edit("Again");
  EXPECT_FALSE(saveDatabaseAs(database, prompts));
  EXPECT_EQ(database.fileName, folder.file("COPY.GEN"));
  EXPECT_TRUE(database.databaseChanged);
}

TEST(FileCommandNames, TheBackupNameReplacesTheLastThreeCharacters) {
  EXPECT_EQ(backupName("FAMILY.GEN"), "FAMILY.BAK");
  EXPECT_EQ(backupName("/home/anna/family.gen"), "/home/anna/family.BAK");
  EXPECT_EQ(backupName("FAMILY"), "FAMBAK");
  EXPECT_EQ(backupName("/home/ab"), std::nullopt);
}

TEST_F(FileCommands, AskToSaveAsksOnlyForChangesAndSavesOnYes) {
  openAndEdit("FAMILY.GEN");
  database.databaseChanged = false;
  askToSave(database, profile, prompts);
  EXPECT_EQ(prompts.saveQuestions, 0);

  database.databaseChanged = true;
  askToSave(database, profile, prompts);
  EXPECT_EQ(prompts.saveQuestions, 1);
  EXPECT_TRUE(database.databaseChanged);
  EXPECT_NE(nameInFile(folder.file("FAMILY.GEN")), "Edited");

  prompts.saveAnswer = true;
  askToSave(database, profile, prompts);
  EXPECT_FALSE(database.databaseChanged);
  EXPECT_EQ(nameInFile(folder.file("FAMILY.GEN")), "Edited");
}

TEST_F(FileCommands, AlwaysSaveAtExitSavesWithoutAskingAndOffersSaveAsWithoutAName) {
  profile.saveAtExit = true;
  database.persons.addPerson();
  edit("Nameless");
  prompts.saveAsName = folder.file("CHOSEN.GEN");
  EXPECT_TRUE(runFileCommand(FileCommand::newDatabase, database, profile, prompts));
  EXPECT_EQ(prompts.saveQuestions, 0);
  EXPECT_EQ(prompts.saveAsStarts, std::vector<std::string>{"NONAME.GEN"});
  EXPECT_EQ(nameInFile(folder.file("CHOSEN.GEN")), "Nameless");
  EXPECT_EQ(database.persons.count(), 0);
}

TEST_F(FileCommands, AutoOpenReadsTheProfilesFileOrStaysEmptyWithMessageSeven) {
  profile.autoOpenFile = folder.file("FAMILY.GEN");
  autoOpenDatabase(database, profile, prompts);
  EXPECT_EQ(database.persons.count(), 3);
  EXPECT_EQ(database.fileName, folder.file("FAMILY.GEN"));
  EXPECT_TRUE(database.hasFileName);

  Database fresh;
  profile.autoOpenFile = folder.file("GONE.GEN");
  autoOpenDatabase(fresh, profile, prompts);
  EXPECT_EQ(prompts.messages, (Messages{{fileMessage::autoOpenMissing, true}}));
  EXPECT_EQ(fresh.persons.count(), 0);
  EXPECT_EQ(fresh.fileName, "NONAME.GEN");
  EXPECT_FALSE(fresh.hasFileName);
}

TEST_F(FileCommands, TheThirdUpdateSavesAutomaticallyAndTheCountStartsAgain) {
  openAndEdit("FAMILY.GEN");
  profile.saveAfterUpdates = 3;
  countUpdate(database, profile, prompts);
  countUpdate(database, profile, prompts);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_NE(nameInFile(folder.file("FAMILY.GEN")), "Edited");
  countUpdate(database, profile, prompts);
  EXPECT_EQ(prompts.messages, (Messages{{fileMessage::allSaved, false}}));
  EXPECT_EQ(nameInFile(folder.file("FAMILY.GEN")), "Edited");
  EXPECT_EQ(database.updatesSinceSave, 0);
  countUpdate(database, profile, prompts);
  EXPECT_EQ(database.updatesSinceSave, 1);
}

TEST_F(FileCommands, NoAutomaticSaveWhenTheCheckFails) {
  openAndEdit("FAMILY.GEN");
  damage();
  profile.saveAfterUpdates = 1;
  countUpdate(database, profile, prompts);
  EXPECT_EQ(prompts.dataCorrupt.size(), 1u);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_NE(nameInFile(folder.file("FAMILY.GEN")), "Edited");
  EXPECT_EQ(database.updatesSinceSave, 1);
}

TEST_F(FileCommands, NewSaveAndSaveAsDoNothingWhenTheCheckFails) {
  openAndEdit("FAMILY.GEN");
  damage();
  prompts.saveAnswer = true;
  prompts.saveAsName = folder.file("COPY.GEN");
  for (FileCommand command : {FileCommand::newDatabase, FileCommand::save, FileCommand::saveAs}) {
    SCOPED_TRACE(static_cast<int>(command));
    EXPECT_FALSE(runFileCommand(command, database, profile, prompts));
  }
  EXPECT_EQ(prompts.dataCorrupt.size(), 3u);
  EXPECT_EQ(prompts.saveQuestions, 0);
  EXPECT_TRUE(prompts.saveAsStarts.empty());
  EXPECT_EQ(database.persons.count(), 3);
  EXPECT_TRUE(database.databaseChanged);
  EXPECT_EQ(folder.listing(), "FAMILY.GEN");
}

TEST_F(FileCommands, OpenWhenTheCheckFailsSkipsTheQuestionAndStillOpens) {
  openAndEdit("FAMILY.GEN");
  damage();
  fs::copy_file(test::fixturePath("DeletedSlots.gen"), folder.file("OTHER.GEN"));
  prompts.openName = folder.file("OTHER.GEN");
  EXPECT_TRUE(runFileCommand(FileCommand::open, database, profile, prompts));
  EXPECT_EQ(prompts.saveQuestions, 0);
  EXPECT_EQ(database.fileName, folder.file("OTHER.GEN"));
}

TEST_F(FileCommands, OpenWhenSoundAsksToSaveFirst) {
  openAndEdit("FAMILY.GEN");
  prompts.saveAnswer = true;
  fs::copy_file(test::fixturePath("DeletedSlots.gen"), folder.file("OTHER.GEN"));
  prompts.openName = folder.file("OTHER.GEN");
  EXPECT_TRUE(runFileCommand(FileCommand::open, database, profile, prompts));
  EXPECT_EQ(prompts.saveQuestions, 1);
  EXPECT_EQ(nameInFile(folder.file("FAMILY.GEN")), "Edited");
  EXPECT_EQ(database.fileName, folder.file("OTHER.GEN"));
}

}  // namespace
}  // namespace kinvela
