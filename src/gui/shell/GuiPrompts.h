#pragma once

#include "core/shell/Prompts.h"

class QString;
class QWidget;

namespace kinvela {

class SystemDialogs;

// The core's questions answered with the program's dialogs, over the main window:
// CLEAN1, DATACORRUPT (after a beep), SAVEQUESTION, the numbered messages, USE_MARRIAGE,
// SELECT_SPOUSE, the messages about a link and about a file (its path, then the problem, with the
// caption of the numbered ones) and the file dialogs FILE_OPEN and FILE_SAVE. File names are handed
// over in the file system's own encoding, as the file functions take them.
class GuiPrompts : public Prompts {
 public:
  explicit GuiPrompts(SystemDialogs& dialogs);

  CleanUpAnswer askCleanUp(const std::string& personName) override;
  void showDataCorrupt(int position, int code) override;
  SaveAnswer askSaveChanges() override;
  void showMessage(int n, bool beep) override;
  void showFileProblem(const std::string& fileName, const std::string& problem) override;
  void showLinkProblem(const std::string& problem) override;
  MarriageAnswer chooseMarriage(const Database& database, const Family& family) override;
  int selectSpouse(const Database& database, const Person& person) override;
  std::optional<std::string> chooseFileToOpen(const std::string& start) override;
  std::optional<std::string> chooseFileToSaveAs(const std::string& start,
                                                bool startIsOpenFile) override;

 private:
  QWidget* owner() const;
  QWidget* activeOwner() const;

  SystemDialogs& dialogs_;
};

// A file name as the core keeps it, and back.
std::string fileNameOf(const QString& path);
QString pathOf(const std::string& fileName);

}  // namespace kinvela
