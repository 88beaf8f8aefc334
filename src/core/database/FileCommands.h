#pragma once

#include <optional>
#include <string>

#include "core/database/Database.h"
#include "core/shell/Profile.h"
#include "core/shell/Prompts.h"

namespace kinvela {

// The messages of the file commands (message n shows string-table text n + 15).
namespace fileMessage {
constexpr int cannotOpen = 5;       // "The file cannot be opened"
constexpr int noName = 6;           // "No name has been chosen, select 'Save As'"
constexpr int autoOpenMissing = 7;  // "The auto-open file does not exist"
constexpr int allSaved = 21;        // "All data has now been saved to disk !"
}  // namespace fileMessage

// Empties both lists (keeping their capacity) and forgets the file name.
void newDatabase(Database& database);

// Asks for a file and opens it. A file that cannot be opened gives message 5, a damaged
// one a message that says where it is damaged; the open database then stays as it was,
// under its old name. true when a file was opened.
bool openDatabase(Database& database, Prompts& prompts);

// name as the file is spelled on disk: when no file has that name but one in its folder
// differs from it only in the case of its extension (bad.gen for bad.GEN), that one.
// Otherwise name itself.
std::string existingSpelling(const std::string& name);

// fileName with its last three characters replaced by "BAK" (FAMILY.GEN: FAMILY.BAK);
// nullopt when the file's own name is shorter than three characters.
std::optional<std::string> backupName(const std::string& fileName);

// Writes the database under its name, keeping the old file as the backup when the
// profile asks for it. Without a name: message 6. A failed write: a message that names
// what failed and the system's reason, and the database stays changed. true when the
// file was written.
bool saveDatabase(Database& database, const Profile& profile, Prompts& prompts);

// Asks for a name and writes the database there (no backup). Under a new name, the
// folder of the reference material's object files is copied to the new name's folder.
// true when written.
bool saveDatabaseAs(Database& database, Prompts& prompts);

// The question before the open database is replaced or abandoned: saves when there are
// changes and either the profile saves at exit or the user says yes. false when the
// command that asked must not go on: the question was closed without an answer, or the
// changes were to be saved and were not.
bool askToSave(Database& database, const Profile& profile, Prompts& prompts);

// At start-up: opens the profile's automatic-open file; when it cannot be opened
// (message 7) or is damaged (a message that says where) the database stays empty and
// without a name.
void autoOpenDatabase(Database& database, const Profile& profile, Prompts& prompts);

// One accepted person change: after the profile's number of updates the database is
// saved (when sound) and message 21 confirms it.
void countUpdate(Database& database, const Profile& profile, Prompts& prompts);

// The main menu's file commands and the integrity check that guards them.
enum class FileCommand { newDatabase, open, save, saveAs, import, exit };

// Runs the integrity check and then what the command does. A failed check stops New,
// Save and Save As; Open, Import and Exit skip only the save question. A save question
// that askToSave says must stop the command stops it. true when the command went on (for
// Import and Exit the caller's own step follows).
bool runFileCommand(FileCommand command, Database& database, const Profile& profile,
                    Prompts& prompts);

}  // namespace kinvela
