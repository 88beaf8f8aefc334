#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace kinvela {

class PathLabel;
class SystemDialogs;

// The file and folder chooser that lives inside the file dialogs and the GEDCOM dialogs:
// list 880 holds the files of the current folder that match the mask, list 881 the
// folder's subfolders, ".." and the roots ("drives": the root folder and the home
// folder), edit 882 the name being chosen and static 883 the current folder.
//
// Entries of list 881 read "[name]" for a subfolder, "[..]" for the parent and
// "[-/path-]" for a root. A double click or Enter on one of them changes into it.
class FileChooser {
 public:
  static constexpr int kFileList = 880;
  static constexpr int kFolderList = 881;
  static constexpr int kNameEdit = 882;
  static constexpr int kFolderText = 883;
  static constexpr int kOkCommand = 888;  // what a double-clicked file sends its dialog

  // What OK makes of the name in 882.
  enum class Outcome {
    accepted,       // a file name: the dialog may close
    refused,        // a wildcard, or a folder that cannot be read: the dialog beeps
    folderChanged,  // a folder's path: it is now the current folder
  };

  // The dialog must already hold controls 880-883 (lists as QListWidget, 882 a QLineEdit,
  // 883 a PathLabel). mask: the caller's start text, a mask such as "*.GEN" or a bare
  // file name. ok runs when a file is double-clicked (command 888).
  FileChooser(QWidget& dialog, const QString& mask, std::function<void()> ok);

  // Fills the lists from the process's current folder and puts the mask into 882.
  void setUp();

  // The full path of the name in 882 goes into result() (a name beginning with "/" is
  // taken as it stands), unless the name is a folder's path.
  Outcome accept();
  // OK as every dialog with a chooser takes it: true when a file is chosen; a refused name
  // beeps, and a folder's path leaves the dialog open in that folder.
  bool acceptOrBeep(SystemDialogs& dialogs);

  const QString& result() const { return result_; }

 private:
  // The entries list 881 shows for folder, or an empty list when it cannot be read.
  static QStringList folderEntries(const QString& folder);
  // Files of folder that match mask, without regard to case, sorted.
  static QStringList matchingFiles(const QString& folder, const QString& mask);

  void onFileSelected(int row);
  void onFolderSelected(int row);
  void enterSelectedFolder();
  bool showFolder(const QString& folder);
  QString currentFolderWithSlash() const;

  QListWidget* files_;
  QListWidget* folders_;
  QLineEdit* name_;
  PathLabel* folder_;
  QString mask_;
  QString result_;
  std::function<void()> ok_;
};

}  // namespace kinvela
