#pragma once

#include <QString>
#include <memory>

#include "gui/look/Dialog3D.h"
#include "gui/shell/FileChooser.h"

namespace kinvela {

class SystemDialogs;

class Edit3D;

// The chooser's controls 880-883 with their labels, where the file dialogs and the import
// dialog have them; gives the name edit.
Edit3D* addFileChooserControls(Dialog3D& dialog);

// What FILE_OPEN and FILE_SAVE share: the chooser's controls, "&Ok" (101, default) and
// "&Exit" (100). OK closes with 1 when the chooser accepts the name (and the dialog
// agrees), changes into a folder whose path was typed, and else beeps; the dialog stays.
// Exit closes with 2.
class FileNameDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kOkButton = 101;
  static constexpr int kExitButton = 100;

  // The full path chosen (after OK).
  const QString& result() const { return chooser_->result(); }

  void command(int id, int detail = 0) override;

 protected:
  // Makes the controls and sets the chooser up on the process's current folder.
  FileNameDialog(QWidget* parent, const QString& resourceName, const QString& caption,
                 const QString& mask, SystemDialogs& dialogs);

  // Whether OK may close the dialog on the accepted result().
  virtual bool mayClose() { return true; }

 private:
  SystemDialogs& dialogs_;
  std::unique_ptr<FileChooser> chooser_;
};

// FILE_OPEN, "Open file": files matching the mask, folders, the name.
class FileOpenDialog : public FileNameDialog {
  Q_OBJECT

 public:
  FileOpenDialog(const QString& mask, SystemDialogs& dialogs, QWidget* parent = nullptr);
};

// FILE_SAVE, "Save file as...": as FILE_OPEN with the file list hidden and disabled.
// A name that an existing file has is taken only after REPLACEQUESTION says yes, unless
// it is the open database's own file.
class FileSaveDialog : public FileNameDialog {
  Q_OBJECT

 public:
  // currentPath: the database's name; the dialog starts with its last component.
  // currentIsOpenFile: currentPath is the open database's file.
  FileSaveDialog(const QString& currentPath, bool currentIsOpenFile, SystemDialogs& dialogs,
                 QWidget* parent = nullptr);

  // path without everything up to and including its last "/".
  static QString bareName(const QString& path);

 protected:
  bool mayClose() override;

 private:
  QString openFile_;  // canonical, "" for none
};

// The dialogs run modally: 1 for OK with the full path in buffer, 2 when left. On entry
// buffer holds the mask (open) or the database's path (save; bufferIsOpenFile as above).
int openFileDialog(QWidget* parent, QString& buffer, SystemDialogs& dialogs);
int saveFileDialog(QWidget* parent, QString& buffer, bool bufferIsOpenFile, SystemDialogs& dialogs);

}  // namespace kinvela
