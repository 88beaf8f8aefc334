/*
 * Tests the commands that empty, open, save and automatically open a database, working on real
 * files in a temporary folder that starts with one fixture copied as FAMILY.GEN. Scripted prompts
 * take the place of the dialogs: a test sets the answers, runs a command and then reads from the
 * same object which questions, messages and file problems reached the user. Many tests first call
 * openAndEdit, so that the name "Edited" is in memory but not yet on disk; looking for it in the
 * file afterwards tells whether a save took place. The current folder belongs to the whole
 * process, so a test that changes it must put it back itself.
 */
#include "core/database/FileCommands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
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
using FileProblems = std::vector<std::pair<std::string, std::string>>;

class FileCommands : public ::testing::Test {
 protected:
  // Backups are off so that folder listings show just what a test causes; tests about backups
  // switch them on. The database is not loaded here: until something reads the copied file it has
  // no person 1, and edit needs one.
  FileCommands() {
    profile.useBackup = false;
    fs::copy_file(test::fixturePath("SmallFamily.gen"), folder.file("FAMILY.GEN"));
  }

  // The database as if it had been opened from name and then edited.
  void openAndEdit(const std::string& name) {
    // readDatabase gives a value that tests false on success. A failing ASSERT leaves this helper
    // but not the test that called it. The name and its flag are set by hand below because the
    // file is read directly, without openDatabase.
    ASSERT_FALSE(readDatabase(database, folder.file(name)));
    database.fileName = folder.file(name);
    database.hasFileName = true;
    edit("Edited");
  }
  // Needs a person 1, as the pointer is used unchecked. The person's setter has no link to the
  // database, so the changed flag, which decides whether askToSave asks, is raised here.
  void edit(const std::string& name) {
    database.persons.personByNumber(1)->setTextSlot(Person::kNameSlot, name);
    database.databaseChanged = true;
  }
  // Reads into a database of its own, so the one under test stays as it is and the answer comes
  // from the disk. A file that cannot be read fails the expectation, and the count check then
  // gives "" rather than using a null person.
  std::string nameInFile(const std::string& file) {
    Database read;
    EXPECT_FALSE(readDatabase(read, file));
    return read.persons.count() > 0 ? read.persons.personByNumber(1)->name() : "";
  }
  // Makes the open database fail the check: a family whose number is not its position.
  void damage() { database.families.familyByNumber(1)->setField(4, std::int16_t{2}); }

  // file(name) gives the path of a name inside the temporary folder; listing() gives the names in
  // it, separated by spaces, which is how tests notice an unexpected backup or copy.
  test::TempFolder folder;
  Database database;
  Profile profile;
  // Holds both sides of the talk with the user. openName, saveAsName and saveAnswer are the
  // answers to give; messages, fileProblems, openStarts, saveAsStarts, saveQuestions and
  // dataCorrupt record what was asked or shown.
  test::ScriptedPrompts prompts;
};

TEST_F(FileCommands, NewEmptiesTheListsKeepsTheirCapacityAndForgetsTheName) {
  openAndEdit("FAMILY.GEN");
  // Three persons from the file and ten new ones make 13, which needs 15 places in a list that
  // grows by five. The capacity must still be 15 once the list is empty.
  for (int i = 0; i < 10; ++i) database.persons.addPerson();
  // Takes no prompts and so cannot ask about the unsaved edit. The question is put by
  // runFileCommand before it gets this far.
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
  // Raised beforehand so that the false found at the end must come from the successful open.
  database.databaseChanged = true;
  EXPECT_TRUE(openDatabase(database, prompts));
  // The dialog is opened once and starts from the pattern, not from a file name.
  EXPECT_EQ(prompts.openStarts, std::vector<std::string>{"*.GEN"});
  EXPECT_EQ(database.persons.count(), 3);
  EXPECT_EQ(database.fileName, folder.file("FAMILY.GEN"));
  EXPECT_TRUE(database.hasFileName);
  EXPECT_FALSE(database.databaseChanged);
}

// One file that openDatabase must refuse, with the report expected. A missing file gives a
// numbered message, a damaged one a text in fileProblems; the row leaves the other kind empty, so
// a report in both ways fails.
struct UnreadableFile {
  const char* name;
  const char* file;
  // Message number with the flag passed along; in these tests the flag is false for allSaved and
  // true for the other numbers.
  Messages messages;
  std::string problem;  // what the message of our own says, "" for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing row would be shown as raw bytes.
void PrintTo(const UnreadableFile& row, std::ostream* out) { *out << row.name; }

// FileCommands already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class OpenOfAFileThatCannotBeRead : public FileCommands,
                                    public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(OpenOfAFileThatCannotBeRead, KeepsTheOpenDatabase) {
  const UnreadableFile& row = GetParam();
  openAndEdit("FAMILY.GEN");
  // Written for both rows, though just the "Damaged" row opens it; the "Missing" row asks for a
  // name that is not in the folder.
  test::writeBytes(folder.file("CUT.GEN"), test::fixtureBytes("TruncatedFamilyList.gen"));
  prompts.openName = folder.file(row.file);
  EXPECT_FALSE(openDatabase(database, prompts));
  EXPECT_EQ(prompts.messages, row.messages);
  if (row.problem.empty()) {
    EXPECT_TRUE(prompts.fileProblems.empty());
  } else {
    ASSERT_EQ(prompts.fileProblems.size(), 1u);
    EXPECT_EQ(prompts.fileProblems[0].first, folder.file(row.file));
    const std::string& problem = prompts.fileProblems[0].second;
    // Only the beginning is compared, since the reader's own words and the byte position follow
    // it.
    EXPECT_EQ(problem.substr(0, row.problem.size()), row.problem);
    EXPECT_NE(problem.find(" at byte "), std::string::npos) << problem;  // and where
  }
  // A refused file must leave name, persons and changed flag alone, so the new file may not be
  // read straight into the open database without a way back.
  EXPECT_EQ(database.fileName, folder.file("FAMILY.GEN"));
  EXPECT_EQ(database.persons.personByNumber(1)->name(), "Edited");
  EXPECT_TRUE(database.databaseChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenOfAFileThatCannotBeRead,
    ::testing::Values(
        UnreadableFile{"Missing", "MISSING.GEN", {{fileMessage::cannotOpen, true}}, ""},
        UnreadableFile{
            "Damaged",
            "CUT.GEN",
            {},
            "The file is damaged and has not been opened (not a readable database file: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, OpenWithoutAChosenFileKeepsTheOpenDatabase) {
  openAndEdit("FAMILY.GEN");
  // An empty optional is what a cancelled dialog gives.
  prompts.openName.reset();
  EXPECT_FALSE(openDatabase(database, prompts));
  EXPECT_EQ(database.persons.personByNumber(1)->name(), "Edited");
}

// A name typed without extension gets ".GEN"; the file on disk may spell it otherwise.
struct Spelling {
  // The name as passed to existingSpelling, extension included; the function itself adds none, as
  // the row "bad" shows.
  const char* asked;
  const char* found;  // "" when the name asked for stays
};

void PrintTo(const Spelling& row, std::ostream* out) { *out << row.asked; }

class ExistingSpelling : public ::testing::TestWithParam<Spelling> {
 protected:
  // These files need a file system that tells upper from lower case, or both.GEN and both.gen
  // would be one file. One byte is enough as content, because just the names count here.
  ExistingSpelling() {
    for (const char* name : {"bad.gen", "Mixed.Gen", "both.GEN", "both.gen", "two.gEn", "two.Gen",
                             "notes.txt", "Upper.gen"})
      test::writeBytes(folder.file(name), {1});
    // Matches folder.GEN but for case, yet must not be taken, as it is a directory.
    fs::create_directory(folder.file("folder.gen"));
  }
  test::TempFolder folder;
};

TEST_P(ExistingSpelling, TakesTheFileWhoseExtensionDiffersOnlyInCase) {
  const Spelling& row = GetParam();
  // Tests the first character: an empty found means that the name asked for comes back unchanged.
  const std::string found = *row.found ? row.found : row.asked;
  EXPECT_EQ(existingSpelling(folder.file(row.asked)), folder.file(found));
}

TEST_P(ExistingSpelling, LooksInTheCurrentFolderForABareName) {
  const Spelling& row = GetParam();
  const fs::path before = fs::current_path();
  // A bare name has no folder to search in, so the current one is used, and the result must come
  // back bare as well. The old folder is restored before the expectation.
  fs::current_path(folder.path());
  const std::string found = existingSpelling(row.asked);
  fs::current_path(before);
  EXPECT_EQ(found, *row.found ? row.found : row.asked);
}

// Of two.gEn and two.Gen the expected one comes first in byte order (G is 71, g is 103), so the
// answer must not hang on the order in which the system lists the folder. "bad" stays as it is
// although bad.gen exists, for its extension is absent, not spelt differently.
INSTANTIATE_TEST_SUITE_P(
    Names, ExistingSpelling,
    ::testing::Values(Spelling{"bad.GEN", "bad.gen"}, Spelling{"Mixed.GEN", "Mixed.Gen"},
                      Spelling{"both.GEN", ""},            // the name asked for exists
                      Spelling{"two.GEN", "two.Gen"},      // of two, always the same one
                      Spelling{"notes.TXT", "notes.txt"},  // any extension
                      Spelling{"upper.GEN", ""},           // the name itself differs in case
                      Spelling{"missing.GEN", ""}, Spelling{"bad", ""},
                      Spelling{"folder.GEN", ""}),  // a folder is no file to open
    [](const ::testing::TestParamInfo<Spelling>& info) {
      // Test names may hold letters, digits and underscores, so "bad.GEN" becomes "bad_GEN". The
      // cast matters because isalnum is undefined for negative char values.
      std::string name = info.param.asked;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(FileCommands, OpenAndAutomaticOpenFindTheExtensionInAnyCase) {
  fs::rename(folder.file("FAMILY.GEN"), folder.file("family.gen"));
  prompts.openName = folder.file("family.GEN");  // as the open dialog makes "family"
  EXPECT_TRUE(openDatabase(database, prompts));
  // The database takes the spelling found on disk, not the one asked for; otherwise the next save
  // would create a second file, family.GEN, beside family.gen.
  EXPECT_EQ(database.fileName, folder.file("family.gen"));
  EXPECT_EQ(database.persons.count(), 3);

  // A database of its own, so the three persons counted below cannot be left over from the open
  // above.
  Database automatic;
  profile.autoOpenFile = folder.file("family.GEN");
  autoOpenDatabase(automatic, profile, prompts);
  EXPECT_EQ(automatic.fileName, folder.file("family.gen"));
  EXPECT_EQ(automatic.persons.count(), 3);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FileCommands, SaveWithoutANameShowsMessageSixAndWritesNothing) {
  database.persons.addPerson();
  edit("Unsaved");
  EXPECT_FALSE(saveDatabase(database, profile, prompts));
  EXPECT_EQ(prompts.messages, (Messages{{fileMessage::noName, true}}));
  EXPECT_TRUE(database.databaseChanged);
  // No file named after the default NONAME.GEN may appear: hasFileName decides, not whether
  // fileName holds text.
  EXPECT_EQ(folder.listing(), "FAMILY.GEN");
}

TEST_F(FileCommands, TheBackupAfterTwoSavesHoldsTheFirstSave) {
  profile.useBackup = true;
  database.fileName = folder.file("NEW.GEN");
  database.hasFileName = true;
  database.persons.addPerson();
  edit("First");
  // Set to 2 so that the 0 expected after the save shows that saving resets the count.
  database.updatesSinceSave = 2;
  EXPECT_TRUE(saveDatabase(database, profile, prompts));
  EXPECT_EQ(folder.listing(), "FAMILY.GEN NEW.GEN");  // no earlier file, no backup
  EXPECT_FALSE(database.databaseChanged);
  EXPECT_EQ(database.updatesSinceSave, 0);

  edit("Second");
  EXPECT_TRUE(saveDatabase(database, profile, prompts));
  // The second save first moves the present contents to the backup: "First" goes from NEW.GEN to
  // NEW.BAK, then "Second" is written to NEW.GEN.
  EXPECT_EQ(nameInFile(folder.file("NEW.GEN")), "Second");
  EXPECT_EQ(nameInFile(folder.file("NEW.BAK")), "First");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FileCommands, AFailedSaveSaysWhatFailedAndKeepsTheChangesUnsaved) {
  openAndEdit("FAMILY.GEN");
  profile.useBackup = true;
  const auto before = test::fileBytes(folder.file("FAMILY.GEN"));
  // Leaves the owner read permission alone, so the save has to refuse. The same step is used
  // further down wherever a save must fail.
  fs::permissions(folder.file("FAMILY.GEN"), fs::perms::owner_read);
  database.updatesSinceSave = 4;
  EXPECT_FALSE(saveDatabase(database, profile, prompts));
  // A failed write is told through fileProblems, with path and reason; the numbered messages stay
  // empty.
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(prompts.fileProblems,
            (FileProblems{{folder.file("FAMILY.GEN"),
                           "The database has not been saved: the file is read-only."}}));
  EXPECT_TRUE(database.databaseChanged);
  // After a failure the count is kept, the file is the same byte for byte, and no FAMILY.BAK is
  // left although backups are on.
  EXPECT_EQ(database.updatesSinceSave, 4);
  EXPECT_EQ(test::fileBytes(folder.file("FAMILY.GEN")), before);
  EXPECT_EQ(folder.listing(), "FAMILY.GEN");
}

TEST_F(FileCommands, SaveAsWritesUnderTheChosenNameWithoutBackup) {
  // Switched on to show that it has no effect here: saveDatabaseAs is not given the profile, and
  // the listing below has no .BAK file.
  profile.useBackup = true;
  openAndEdit("FAMILY.GEN");
  database.updatesSinceSave = 2;
  prompts.saveAsName = folder.file("COPY.GEN");
  EXPECT_TRUE(saveDatabaseAs(database, prompts));
  EXPECT_EQ(prompts.saveAsStarts, std::vector<std::string>{folder.file("FAMILY.GEN")});
  EXPECT_EQ(database.fileName, folder.file("COPY.GEN"));
  EXPECT_FALSE(database.databaseChanged);
  // Unlike saveDatabase, saving under a new name leaves the update count as it was.
  EXPECT_EQ(database.updatesSinceSave, 2);
  EXPECT_EQ(nameInFile(folder.file("COPY.GEN")), "Edited");
  EXPECT_EQ(folder.listing(), "COPY.GEN FAMILY.GEN");

  // The folder "nowhere" does not exist, so no file can be created. The database must keep the
  // name COPY.GEN from the save that worked and stay marked as changed.
  prompts.saveAsName = folder.file("nowhere/X.GEN");
  edit("Again");
  EXPECT_FALSE(saveDatabaseAs(database, prompts));
  EXPECT_EQ(database.fileName, folder.file("COPY.GEN"));
  EXPECT_TRUE(database.databaseChanged);
  // The system's own reason follows what failed.
  EXPECT_EQ(prompts.fileProblems,
            (FileProblems{{folder.file("nowhere/X.GEN"),
                           "The database has not been saved: no file can be created in its "
                           "folder (No such file or directory)."}}));
  // One entry for each of the two dialogs: both times the start name was that of a file the
  // database really had.
  EXPECT_EQ(prompts.saveAsStartsAreOpenFile, (std::vector<bool>{true, true}));
}

// The braces pick the constructor from two iterators, as iterators do not convert to bytes. No
// terminating zero is added.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// The object files of the reference material live in <current folder>/<database name>/.
TEST_F(FileCommands, SaveAsUnderANewNameCopiesTheObjectFolderAndKeepsTheOldOne) {
  // The object folder FAMILY is looked for in the current folder, so the test has to work from
  // inside the temporary one.
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  fs::create_directories(folder.path() / "FAMILY" / "sub");
  fs::create_directories(folder.path() / "COPY");
  test::writeBytes(folder.file("FAMILY/KNP00001.001"), bytesOf("picture"));
  test::writeBytes(folder.file("FAMILY/sub/note"), bytesOf("note"));
  // COPY already holds a file of the same name; the copy must replace "older" by "picture".
  test::writeBytes(folder.file("COPY/KNP00001.001"), bytesOf("older"));
  openAndEdit("FAMILY.GEN");
  prompts.saveAsName = folder.file("COPY.GEN");
  const bool saved = saveDatabaseAs(database, prompts);
  // Put back before the first expectation, so that the checks use full paths and later tests start
  // where they should.
  fs::current_path(before);

  EXPECT_TRUE(saved);
  EXPECT_EQ(test::fileBytes(folder.file("COPY/KNP00001.001")), bytesOf("picture"));
  EXPECT_EQ(test::fileBytes(folder.file("COPY/sub/note")), bytesOf("note"));
  EXPECT_EQ(test::fileBytes(folder.file("FAMILY/KNP00001.001")), bytesOf("picture"));
  EXPECT_TRUE(prompts.fileProblems.empty());
}

// The file dialogs make the folder they walk to the current one, as the object folders
// follow it.
struct PromptsThatWalkTo : test::ScriptedPrompts {
  // In the initializer the outer name is the member and the inner one the parameter, which is
  // moved into it.
  explicit PromptsThatWalkTo(fs::path folder) : folder(std::move(folder)) {}
  std::optional<std::string> chooseFileToOpen(const std::string& start) override {
    // The walk happens before the answer is given, so the current folder has changed even when the
    // dialog is then cancelled. That lets a test see whether the command goes back.
    fs::current_path(folder);
    return ScriptedPrompts::chooseFileToOpen(start);
  }
  std::optional<std::string> chooseFileToSaveAs(const std::string& start,
                                                bool startIsOpenFile) override {
    fs::current_path(folder);
    return ScriptedPrompts::chooseFileToSaveAs(start, startIsOpenFile);
  }
  fs::path folder;
};

// FAMILY.GEN with one object file, edited and saved as saveAs by a dialog that walked
// to the folder walkTo (beside FAMILY.GEN).
class SaveAsWalking : public FileCommands {
 protected:
  // walkTo is created here, but the dialog goes to walking.folder, which the test must set to the
  // same place first; changing to a folder that does not exist would throw. saveAs is relative to
  // the temporary folder, not to walkTo.
  bool saveAsWalkingTo(const std::string& walkTo, const std::string& saveAs) {
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    fs::create_directories(folder.path() / "FAMILY");
    fs::create_directories(folder.path() / walkTo);
    test::writeBytes(folder.file("FAMILY/KNP00001.001"), bytesOf("picture"));
    openAndEdit("FAMILY.GEN");
    walking.saveAsName = folder.file(saveAs);
    const bool saved = saveDatabaseAs(database, walking);
    fs::current_path(before);
    return saved;
  }
  // The base class is built first, so folder already has its path when this initializer uses it.
  PromptsThatWalkTo walking{folder.path()};
};

TEST_F(SaveAsWalking, InAnotherFolderTheObjectFolderComesAlong) {
  walking.folder = folder.path() / "elsewhere";
  // When the copy is made the dialog has already moved to "elsewhere", where there is no FAMILY.
  // The source must therefore be taken from the folder that was current before the dialog.
  EXPECT_TRUE(saveAsWalkingTo("elsewhere", "elsewhere/COPY.GEN"));
  EXPECT_EQ(test::fileBytes(folder.file("elsewhere/COPY/KNP00001.001")), bytesOf("picture"));
  EXPECT_EQ(test::fileBytes(folder.file("FAMILY/KNP00001.001")), bytesOf("picture"));
  EXPECT_TRUE(walking.fileProblems.empty());
}

TEST_F(SaveAsWalking, FromInsideTheObjectFolderSaysItCannotCopyIntoItself) {
  walking.folder = folder.path() / "FAMILY";
  // The target FAMILY/COPY would lie inside its own source FAMILY. The save still counts as done,
  // and just the copying is refused and reported, with the target folder as its path.
  EXPECT_TRUE(saveAsWalkingTo("FAMILY", "FAMILY/COPY.GEN"));
  EXPECT_EQ(nameInFile(folder.file("FAMILY/COPY.GEN")), "Edited");
  EXPECT_FALSE(fs::exists(folder.path() / "FAMILY" / "COPY"));
  EXPECT_EQ(walking.fileProblems,
            (FileProblems{{folder.file("FAMILY/COPY"),
                           "The reference material has not been copied: this folder lies "
                           "inside its present folder."}}));
}

// The open database's reference material is looked for in the current folder.
TEST_F(FileCommands, OpenAndSaveAsThatLeaveTheDatabaseAsItWasGoBackToTheFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  fs::create_directories(folder.path() / "elsewhere");
  // A folder of that name makes the save fail after the dialog has been answered, a different way
  // out from cancelling.
  fs::create_directories(folder.path() / "elsewhere" / "TAKEN.GEN");  // a folder: no file
  test::writeBytes(folder.file("elsewhere/BAD.GEN"), bytesOf("not a database"));
  openAndEdit("FAMILY.GEN");
  // Starts without an open or save-as name, so the first use of each dialog is a cancelled one.
  PromptsThatWalkTo walking(folder.path() / "elsewhere");
  std::vector<std::string> stayedIn;
  // Notes the current folder after each command; the five notes are compared in one go at the end,
  // when the old folder is back.
  const auto current = [&] { stayedIn.push_back(fs::current_path().string()); };

  EXPECT_FALSE(openDatabase(database, walking));  // cancelled
  current();
  walking.openName = folder.file("elsewhere/BAD.GEN");
  EXPECT_FALSE(openDatabase(database, walking));
  current();
  EXPECT_FALSE(saveDatabaseAs(database, walking));  // cancelled
  current();
  walking.saveAsName = folder.file("elsewhere/TAKEN.GEN");
  EXPECT_FALSE(saveDatabaseAs(database, walking));
  current();
  walking.saveAsName = folder.file("elsewhere/COPY.GEN");
  EXPECT_TRUE(saveDatabaseAs(database, walking));
  current();
  fs::current_path(before);

  const std::string home = fs::path(folder.path()).string();
  const std::string elsewhere = (fs::path(folder.path()) / "elsewhere").string();
  // Four commands left the database as it was and must return to the starting folder. The fifth
  // saved elsewhere/COPY.GEN, so its folder stays the current one.
  EXPECT_EQ(stayedIn, (std::vector<std::string>{home, home, home, home, elsewhere}));
  EXPECT_EQ(database.fileName, folder.file("elsewhere/COPY.GEN"));
}

TEST(FileCommandNames, TheBackupNameReplacesTheLastThreeCharacters) {
  EXPECT_EQ(backupName("FAMILY.GEN"), "FAMILY.BAK");
  EXPECT_EQ(backupName("/home/anna/family.gen"), "/home/anna/family.BAK");
  // Three characters are cut whether or not they are an extension: "FAMILY" loses "ILY". In the
  // last case the file name "ab" has fewer than three, so there is no backup name; the folder part
  // is not cut into.
  EXPECT_EQ(backupName("FAMILY"), "FAMBAK");
  EXPECT_EQ(backupName("/home/ab"), std::nullopt);
}

TEST_F(FileCommands, AskToSaveAsksOnlyForChangesAndSavesOnYes) {
  openAndEdit("FAMILY.GEN");
  // Goes through three cases on one database: no changes and no question; changes, asked but not
  // saved; changes, answered yes and saved.
  database.databaseChanged = false;
  askToSave(database, profile, prompts);
  EXPECT_EQ(prompts.saveQuestions, 0);

  database.databaseChanged = true;
  askToSave(database, profile, prompts);
  EXPECT_EQ(prompts.saveQuestions, 1);
  EXPECT_TRUE(database.databaseChanged);
  // The second case must leave the file untouched, which also makes "Edited" a real proof of
  // saving in the third.
  EXPECT_NE(nameInFile(folder.file("FAMILY.GEN")), "Edited");

  prompts.saveAnswer = Prompts::SaveAnswer::yes;
  EXPECT_TRUE(askToSave(database, profile, prompts));
  EXPECT_FALSE(database.databaseChanged);
  EXPECT_EQ(nameInFile(folder.file("FAMILY.GEN")), "Edited");
}

// The question left without an answer, or a save the user asked for that did not
// happen, stops the command that asked: nothing is replaced, the changes stay.
struct StoppedCommand {
  // Becomes part of the generated test names, so it must be made of letters and digits.
  const char* name;
  FileCommand command;
};

void PrintTo(const StoppedCommand& row, std::ostream* out) { *out << row.name; }

// For tests that vary just the command and set the answer themselves.
class UnansweredSaveQuestion : public FileCommands,
                               public ::testing::WithParamInterface<StoppedCommand> {};

// How the question went unanswered: closed, or yes with the save-as dialog cancelled.
struct NoAnswer {
  const char* name;
  Prompts::SaveAnswer answer;
  // Whether the database has a file name. With false, a yes has to go through the save-as dialog,
  // which is cancelled for want of a scripted name.
  bool named;
};

void PrintTo(const NoAnswer& row, std::ostream* out) { *out << row.name; }

// The pair comes from Combine below: four commands with two ways of not answering give eight
// tests.
class UnansweredSaveQuestionWays
    : public FileCommands,
      public ::testing::WithParamInterface<std::tuple<StoppedCommand, NoAnswer>> {};

TEST_P(UnansweredSaveQuestionWays, StopsTheCommand) {
  const auto& [stopped, c] = GetParam();
  fs::copy_file(test::fixturePath("DeletedSlots.gen"), folder.file("OTHER.GEN"));
  // Another readable file stands ready, so that an Open which wrongly went on would succeed and be
  // noticed by the checks.
  prompts.openName = folder.file("OTHER.GEN");
  openAndEdit("FAMILY.GEN");
  database.hasFileName = c.named;
  prompts.saveAnswer = c.answer;
  EXPECT_FALSE(runFileCommand(stopped.command, database, profile, prompts));
  // The command must stop at the save question, before the open dialog is shown.
  EXPECT_TRUE(prompts.openStarts.empty());
  EXPECT_EQ(database.persons.personByNumber(1)->name(), "Edited");
  EXPECT_EQ(database.fileName, folder.file("FAMILY.GEN"));
  EXPECT_TRUE(database.databaseChanged);
  EXPECT_NE(nameInFile(folder.file("FAMILY.GEN")), "Edited");
  EXPECT_EQ(prompts.saveQuestions, 1);
}

TEST_P(UnansweredSaveQuestion, AFailedSaveStopsTheCommandToo) {
  openAndEdit("FAMILY.GEN");
  prompts.saveAnswer = Prompts::SaveAnswer::yes;
  // The answer is yes, but the read-only file makes the save fail. That must stop the command just
  // as a missing answer does, or the edit would be lost.
  fs::permissions(folder.file("FAMILY.GEN"), fs::perms::owner_read);
  EXPECT_FALSE(runFileCommand(GetParam().command, database, profile, prompts));
  EXPECT_EQ(prompts.fileProblems.size(), 1u);
  EXPECT_EQ(database.persons.personByNumber(1)->name(), "Edited");
  EXPECT_TRUE(database.databaseChanged);
}

TEST_P(UnansweredSaveQuestion, NoGoesOnWithoutSaving) {
  openAndEdit("FAMILY.GEN");
  prompts.saveAnswer = Prompts::SaveAnswer::no;
  // No open name is scripted, yet Open must give true as well: the result says that the question
  // did not stop the command, not that a file was read.
  EXPECT_TRUE(runFileCommand(GetParam().command, database, profile, prompts));
  EXPECT_NE(nameInFile(folder.file("FAMILY.GEN")), "Edited");
}

// The commands that would lose unsaved changes and therefore ask first; both suites below share
// the table.
const StoppedCommand kStoppedCommands[] = {
    {"New", FileCommand::newDatabase},
    {"Open", FileCommand::open},
    {"Import", FileCommand::import},
    {"Exit", FileCommand::exit},
};

INSTANTIATE_TEST_SUITE_P(Commands, UnansweredSaveQuestion, ::testing::ValuesIn(kStoppedCommands),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Commands, UnansweredSaveQuestionWays,
    ::testing::Combine(::testing::ValuesIn(kStoppedCommands),
                       ::testing::Values(NoAnswer{"Closed", Prompts::SaveAnswer::none, true},
                                         NoAnswer{"YesSaveAsCancelled", Prompts::SaveAnswer::yes,
                                                  false})),
    [](const auto& info) {
      // Gives names such as New_Closed and Exit_YesSaveAsCancelled, which stay distinct across all
      // pairs.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST_F(FileCommands, AlwaysSaveAtExitSavesWithoutAskingAndOffersSaveAsWithoutAName) {
  // Despite its name the setting also acts on New: the changes are saved without a question. As
  // the database has no file name, the save-as dialog opens with NONAME.GEN, and only then are the
  // lists emptied.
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

  // A fresh database, since the first one already holds the three persons read above. That the
  // message list has exactly one entry shows that the successful call gave none.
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
  // Counting goes 1, 2, 3; the third call saves, reports it and sets the count to 0, so the fourth
  // brings it to 1.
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
  // With a limit of one, this call is due to save, but the check comes first. The data is reported
  // as corrupt, the file stays as it was and the count remains 1.
  countUpdate(database, profile, prompts);
  EXPECT_EQ(prompts.dataCorrupt.size(), 1u);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_NE(nameInFile(folder.file("FAMILY.GEN")), "Edited");
  EXPECT_EQ(database.updatesSinceSave, 1);
}

// A save that did not happen (here for want of a file name) is tried again as many
// changes later.
TEST_F(FileCommands, AnAutomaticSaveThatFailedIsTriedAgainAfterAsManyUpdates) {
  openAndEdit("FAMILY.GEN");
  database.hasFileName = false;
  profile.saveAfterUpdates = 2;
  countUpdate(database, profile, prompts);
  countUpdate(database, profile, prompts);
  EXPECT_EQ(prompts.messages, (Messages{{fileMessage::noName, true}}));
  // The failed try does not reset the count. It passes 3 without a new try and a new message, and
  // saves at 4, two updates after the failure.
  EXPECT_EQ(database.updatesSinceSave, 2);
  database.hasFileName = true;
  prompts.messages.clear();
  countUpdate(database, profile, prompts);
  EXPECT_TRUE(prompts.messages.empty());
  countUpdate(database, profile, prompts);
  EXPECT_EQ(prompts.messages, (Messages{{fileMessage::allSaved, false}}));
  EXPECT_EQ(nameInFile(folder.file("FAMILY.GEN")), "Edited");
  EXPECT_EQ(database.updatesSinceSave, 0);
}

class CommandWhenTheCheckFails : public FileCommands,
                                 public ::testing::WithParamInterface<StoppedCommand> {};

TEST_P(CommandWhenTheCheckFails, DoesNothing) {
  openAndEdit("FAMILY.GEN");
  damage();
  // Answer and name are ready so that nothing but the failed check can stop the commands.
  prompts.saveAnswer = Prompts::SaveAnswer::yes;
  prompts.saveAsName = folder.file("COPY.GEN");
  EXPECT_FALSE(runFileCommand(GetParam().command, database, profile, prompts));
  // The damage is reported once, before a save question or dialog appears.
  EXPECT_EQ(prompts.dataCorrupt.size(), 1u);
  EXPECT_EQ(prompts.saveQuestions, 0);
  EXPECT_TRUE(prompts.saveAsStarts.empty());
  EXPECT_EQ(database.persons.count(), 3);
  EXPECT_TRUE(database.databaseChanged);
  EXPECT_EQ(folder.listing(), "FAMILY.GEN");
}

// Open is not in this table because it goes on in spite of a failed check, as the next test shows.
INSTANTIATE_TEST_SUITE_P(Commands, CommandWhenTheCheckFails,
                         ::testing::Values(StoppedCommand{"New", FileCommand::newDatabase},
                                           StoppedCommand{"Save", FileCommand::save},
                                           StoppedCommand{"SaveAs", FileCommand::saveAs}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, OpenWhenTheCheckFailsSkipsTheQuestionAndStillOpens) {
  openAndEdit("FAMILY.GEN");
  damage();
  fs::copy_file(test::fixturePath("DeletedSlots.gen"), folder.file("OTHER.GEN"));
  prompts.openName = folder.file("OTHER.GEN");
  // Damaged data must not be written, so there is no offer to save; opening another file is still
  // allowed and replaces the damaged database, edit included.
  EXPECT_TRUE(runFileCommand(FileCommand::open, database, profile, prompts));
  EXPECT_EQ(prompts.saveQuestions, 0);
  EXPECT_EQ(database.fileName, folder.file("OTHER.GEN"));
}

TEST_F(FileCommands, OpenWhenSoundAsksToSaveFirst) {
  openAndEdit("FAMILY.GEN");
  // The counterpart of the test above: with sound data the same command asks once, saves to
  // FAMILY.GEN and then opens the other file.
  prompts.saveAnswer = Prompts::SaveAnswer::yes;
  fs::copy_file(test::fixturePath("DeletedSlots.gen"), folder.file("OTHER.GEN"));
  prompts.openName = folder.file("OTHER.GEN");
  EXPECT_TRUE(runFileCommand(FileCommand::open, database, profile, prompts));
  EXPECT_EQ(prompts.saveQuestions, 1);
  EXPECT_EQ(nameInFile(folder.file("FAMILY.GEN")), "Edited");
  EXPECT_EQ(database.fileName, folder.file("OTHER.GEN"));
}

}  // namespace
}  // namespace kinvela
