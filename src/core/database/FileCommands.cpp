#include "core/database/FileCommands.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/database/DatabaseFile.h"
#include "core/database/IntegrityCheck.h"

namespace kinvela {

namespace {

namespace fs = std::filesystem;

constexpr const char* kOpenPattern = "*.GEN";
constexpr std::size_t kBackupSuffixLength = 3;

// Only A to Z are folded; other letters must match exactly. Comparing with both end iterators
// makes texts of different length unequal, so ".GE" does not match ".GEN".
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

std::string notSavedText(const FileWriteError& error) {
  return "The database has not been saved: " + describe(error) + ".";
}

std::string damagedText(const DatabaseReadError& error) {
  return "The file is damaged and has not been opened (" + describe(error) + ").";
}

bool writeUnder(Database& database, const std::string& name,
                const std::optional<std::string>& backup, Prompts& prompts) {
  if (const auto error = writeDatabase(database, name, backup)) {
    prompts.showFileProblem(name, notSavedText(*error));
    return false;
  }
  // Cleared only after a successful write, so that after a failure askToSave still sees the
  // changes.
  database.databaseChanged = false;
  return true;
}

// missingMessage for a file that cannot be opened at all; a damaged one is described.
void reportReadError(const std::string& file, const DatabaseReadError& error, int missingMessage,
                     Prompts& prompts) {
  if (error.kind == DatabaseReadError::Kind::cannotOpen)
    prompts.showMessage(missingMessage, true);
  else
    prompts.showFileProblem(file, damagedText(error));
}

// The reference material's object files live in the current folder, in a folder named
// after the database.
fs::path objectFolder(const std::string& databaseName) {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  return ec ? fs::path() : current / fs::path(databaseName).stem();
}

// A copy of the old name's object folder keeps the material reachable under the new name
// (the old folder stays for the old file). from is taken before the file dialog, which
// makes the folder it walks to the current one.
void copyObjectFolder(const fs::path& from, const std::string& newName, Prompts& prompts) {
  const fs::path to = objectFolder(newName);
  std::error_code ec;
  if (from.empty() || to.empty() || from == to || !fs::is_directory(from, ec)) return;
  // Saved from inside the old object folder: a copy into itself would never end.
  if (std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first == from.end()) {
    prompts.showFileProblem(
        to.string(), "The reference material has not been copied: this folder lies inside its "
                     "present folder.");
    return;
  }
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) {
    prompts.showFileProblem(
        to.string(),
        "The reference material has not been copied to this folder (" + ec.message() + ").");
  }
}

// The file dialogs make the folder they walk to the current one, and the open database's
// reference material is looked for there: a command that leaves the database and its name
// as they were goes back to the folder it started in.
class FolderReturn {
 public:
  FolderReturn() : folder_(fs::current_path(error_)) {}
  FolderReturn(const FolderReturn&) = delete;
  FolderReturn& operator=(const FolderReturn&) = delete;
  ~FolderReturn() {
    if (!kept_ && !error_) fs::current_path(folder_, error_);
  }
  void keep() { kept_ = true; }

 private:
  std::error_code error_;
  fs::path folder_;
  bool kept_ = false;
};

// Lets runFileCommand call each rule's action without a null test when the real step is the
// caller's.
void noAction(Database&, const Profile&, Prompts&) {}

struct FileCommandRule {
  FileCommand command;
  bool goesOnWhenUnsound;  // a failed check skips only the save question
  bool asksToSave;
  void (*action)(Database&, const Profile&, Prompts&);
};

// Save and Save As ask no save question because they are the save themselves. runFileCommand finds
// a command by searching this table, so the order of the rows does not matter.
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

// Unsaved changes are dropped without a question; runFileCommand has askToSave run before it gets
// here.
void newDatabase(Database& database) {
  database.persons.clear();
  database.families.clear();
  database.fileName = Database::kNoName;
  database.hasFileName = false;
  database.databaseChanged = false;
}

bool openDatabase(Database& database, Prompts& prompts) {
  FolderReturn folder;
  const std::optional<std::string> name = prompts.chooseFileToOpen(kOpenPattern);
  if (!name) return false;
  const std::string file = existingSpelling(*name);
  if (const auto error = readDatabase(database, file)) {
    reportReadError(file, *error, fileMessage::cannotOpen, prompts);
    return false;
  }
  folder.keep();
  database.fileName = file;
  database.hasFileName = true;
  database.databaseChanged = false;
  return true;
}

std::string existingSpelling(const std::string& name) {
  const fs::path path(name);
  std::error_code ec;
  // An exact match wins even when other spellings exist, and a name without an extension has
  // nothing to vary.
  if (fs::exists(path, ec) || !path.has_extension()) return name;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path found = it->path().filename();
    // Kept apart from ec, which ends the loop: an entry whose type cannot be read is passed over
    // and the search goes on.
    std::error_code entryError;
    if (found.stem() == path.stem() &&
        sameIgnoringCase(found.extension().string(), path.extension().string()) &&
        it->is_regular_file(entryError)) {
      matches.push_back(found.string());
    }
  }
  if (matches.empty()) return name;
  // Two spellings besides the one asked for: the same one every time.
  return (path.parent_path() / *std::min_element(matches.begin(), matches.end())).string();
}

std::optional<std::string> backupName(const std::string& fileName) {
  // The last path component is measured, not the whole name, so the cut cannot reach into the
  // folder: data/ab gives nullopt, while data/abc gives data/BAK.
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
  // The count towards countUpdate's automatic save starts again, whoever asked for this save.
  database.updatesSinceSave = 0;
  return true;
}

bool saveDatabaseAs(Database& database, Prompts& prompts) {
  const fs::path objects = database.hasFileName ? objectFolder(database.fileName) : fs::path();
  FolderReturn folder;
  const std::optional<std::string> name =
      prompts.chooseFileToSaveAs(database.fileName, database.hasFileName);
  if (!name || !writeUnder(database, *name, std::nullopt, prompts)) return false;
  folder.keep();
  copyObjectFolder(objects, *name, prompts);
  database.fileName = *name;
  database.hasFileName = true;
  return true;
}

bool askToSave(Database& database, const Profile& profile, Prompts& prompts) {
  if (!database.databaseChanged) return true;
  if (!profile.saveAtExit) {
    const Prompts::SaveAnswer answer = prompts.askSaveChanges();
    // "No" gives true, so the command goes on and the changes are given up; an answer that is
    // neither yes nor no gives false and stops it.
    if (answer != Prompts::SaveAnswer::yes) return answer == Prompts::SaveAnswer::no;
  }
  return database.hasFileName ? saveDatabase(database, profile, prompts)
                              : saveDatabaseAs(database, prompts);
}

void autoOpenDatabase(Database& database, const Profile& profile, Prompts& prompts) {
  database.databaseChanged = false;
  const std::string file = existingSpelling(profile.autoOpenFile);
  const auto error = readDatabase(database, file);
  if (!error) {
    database.fileName = file;
    database.hasFileName = true;
    return;
  }
  database.fileName = Database::kNoName;
  database.hasFileName = false;
  reportReadError(file, *error, fileMessage::autoOpenMissing, prompts);
}

// Every saveAfterUpdates-th change saves: after a save that did not happen (a failed check
// or write) the next one comes as many changes later, where waiting for the count to equal
// the setting again would have stopped the automatic save for good.
void countUpdate(Database& database, const Profile& profile, Prompts& prompts) {
  ++database.updatesSinceSave;
  if (profile.saveAfterUpdates <= 0 ||
      database.updatesSinceSave % profile.saveAfterUpdates != 0) {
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
    // An unsound database is not offered for saving, so askToSave runs only after a passed check.
    if (sound && rule.asksToSave && !askToSave(database, profile, prompts)) return false;
    // The action's own result is dropped: true means the command was let through, even if the user
    // then chose no file or the write failed.
    rule.action(database, profile, prompts);
    return true;
  }
  return false;
}

}  // namespace kinvela
