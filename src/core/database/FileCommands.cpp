#include "core/database/FileCommands.h"

#include <filesystem>

#include "core/database/DatabaseFile.h"
#include "core/database/IntegrityCheck.h"

namespace kinvela {

namespace {

constexpr const char* kOpenPattern = "*.GEN";
constexpr std::size_t kBackupSuffixLength = 3;

bool writeUnder(Database& database, const std::string& name,
                const std::optional<std::string>& backup, Prompts& prompts) {
  if (writeDatabase(database, name, backup)) {
    prompts.showMessage(fileMessage::cannotOpen, true);
    return false;
  }
  database.databaseChanged = false;
  return true;
}

void noAction(Database&, const Profile&, Prompts&) {}

struct FileCommandRule {
  FileCommand command;
  bool goesOnWhenUnsound;  // a failed check skips only the save question
  bool asksToSave;
  void (*action)(Database&, const Profile&, Prompts&);
};

constexpr FileCommandRule kFileCommandRules[] = {
    {FileCommand::newDatabase, false, true,
     [](Database& d, const Profile&, Prompts&) { newDatabase(d); }},
    {FileCommand::open, true, true,
     [](Database& d, const Profile&, Prompts& p) { openDatabase(d, p); }},
    {FileCommand::save, false, false,
     [](Database& d, const Profile& profile, Prompts& p) { saveDatabase(d, profile, p); }},
    {FileCommand::saveAs, false, false,
     [](Database& d, const Profile&, Prompts& p) { saveDatabaseAs(d, p); }},
    {FileCommand::import, true, true, noAction},
    {FileCommand::exit, true, true, noAction},
};

}  // namespace

void newDatabase(Database& database) {
  database.persons.clear();
  database.families.clear();
  database.fileName = Database::kNoName;
  database.hasFileName = false;
  database.databaseChanged = false;
}

bool openDatabase(Database& database, Prompts& prompts) {
  const std::optional<std::string> name = prompts.chooseFileToOpen(kOpenPattern);
  if (!name) return false;
  if (readDatabase(database, *name)) {
    prompts.showMessage(fileMessage::cannotOpen, true);
    return false;
  }
  database.fileName = *name;
  database.hasFileName = true;
  database.databaseChanged = false;
  return true;
}

std::optional<std::string> backupName(const std::string& fileName) {
  if (std::filesystem::path(fileName).filename().string().size() < kBackupSuffixLength) {
    return std::nullopt;
  }
  return fileName.substr(0, fileName.size() - kBackupSuffixLength) + "BAK";
}

bool saveDatabase(Database& database, const Profile& profile, Prompts& prompts) {
  if (!database.hasFileName) {
    prompts.showMessage(fileMessage::noName, true);
    return false;
  }
  const auto backup = profile.useBackup ? backupName(database.fileName) : std::nullopt;
  if (!writeUnder(database, database.fileName, backup, prompts)) return false;
  database.updatesSinceSave = 0;
  return true;
}

bool saveDatabaseAs(Database& database, Prompts& prompts) {
  const std::optional<std::string> name = prompts.chooseFileToSaveAs(database.fileName);
  if (!name || !writeUnder(database, *name, std::nullopt, prompts)) return false;
  database.fileName = *name;
  database.hasFileName = true;
  return true;
}

void askToSave(Database& database, const Profile& profile, Prompts& prompts) {
  if (!database.databaseChanged) return;
  if (!profile.saveAtExit && !prompts.askSaveChanges()) return;
  if (database.hasFileName) {
    saveDatabase(database, profile, prompts);
  } else {
    saveDatabaseAs(database, prompts);
  }
}

void autoOpenDatabase(Database& database, const Profile& profile, Prompts& prompts) {
  database.databaseChanged = false;
  const auto error = readDatabase(database, profile.autoOpenFile);
  if (!error) {
    database.fileName = profile.autoOpenFile;
    database.hasFileName = true;
    return;
  }
  database.fileName = Database::kNoName;
  database.hasFileName = false;
  prompts.showMessage(error->kind == DatabaseReadError::Kind::cannotOpen
                          ? fileMessage::autoOpenMissing
                          : fileMessage::cannotOpen,
                      true);
}

void countUpdate(Database& database, const Profile& profile, Prompts& prompts) {
  ++database.updatesSinceSave;
  if (profile.saveAfterUpdates <= 0 || database.updatesSinceSave != profile.saveAfterUpdates) {
    return;
  }
  if (integrityCheck(database, prompts) && saveDatabase(database, profile, prompts)) {
    prompts.showMessage(fileMessage::allSaved, false);
  }
}

bool runFileCommand(FileCommand command, Database& database, const Profile& profile,
                    Prompts& prompts) {
  for (const FileCommandRule& rule : kFileCommandRules) {
    if (rule.command != command) continue;
    const bool sound = integrityCheck(database, prompts);
    if (!sound && !rule.goesOnWhenUnsound) return false;
    if (sound && rule.asksToSave) askToSave(database, profile, prompts);
    rule.action(database, profile, prompts);
    return true;
  }
  return false;
}

}  // namespace kinvela
