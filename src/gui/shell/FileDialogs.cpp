/*
 * Lays out the controls a FileChooser works on and runs the modal open and save dialogs around
 * them. The base constructor makes the controls before the chooser, which needs them in place. Ok
 * and a double-clicked file then both reach command(), where the chooser resolves the name and
 * mayClose() has the last word. openFileDialog() and saveFileDialog() copy the chosen path into
 * the caller's buffer only on result 1.
 */
#include "gui/shell/FileDialogs.h"

#include <QFileInfo>
#include <QListWidget>

#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/look/Static3D.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/shell/PathLabel.h"
#include "gui/shell/PromptDialogs.h"

namespace kinvela {

namespace {

constexpr QSize kDialogSize{250, 124};
constexpr int kLabel = kFrameSunken;  // plain labels carry -1
constexpr int kNameCapacity = 127;

QListWidget* addList(ControlHost& host, QWidget& dialog, int id, const QRect& units) {
  auto* list = host.place(new QListWidget(&dialog), id, units);
  GreyList::apply(*list);
  return list;
}

}  // namespace

Edit3D* addFileChooserControls(Dialog3D& dialog) {
  dialog.addStatic(kLabel, QStringLiteral("Directory :"), {6, 6, 44, 9});
  dialog.place(new PathLabel(&dialog), FileChooser::kFolderText, {50, 6, 194, 9});
  dialog.addStatic(kLabel, QStringLiteral("File &name :"), {6, 20, 90, 9});
  Edit3D* name = dialog.addEdit(FileChooser::kNameEdit, {6, 30, 90, 12}, kNameCapacity);
  addList(dialog, dialog, FileChooser::kFileList, {6, 46, 90, 72});
  dialog.addStatic(kLabel, QStringLiteral("&Directories :"), {104, 20, 90, 9});
  addList(dialog, dialog, FileChooser::kFolderList, {104, 30, 90, 88});
  return name;
}

FileNameDialog::FileNameDialog(QWidget* parent, const QString& resourceName, const QString& caption,
                               const QString& mask, SystemDialogs& dialogs)
    : Dialog3D(parent, resourceName, caption, kDialogSize), dialogs_(dialogs) {
  setHelpContext(*this, kFileDialogsHelp);
  Edit3D* name = addFileChooserControls(*this);
  addButton(kOkButton, QStringLiteral("&Ok"), {202, 30, 42, 14}, true);
  addButton(kExitButton, QStringLiteral("&Exit"), {202, 48, 42, 14});

  chooser_ = std::make_unique<FileChooser>(*this, mask, [this] { command(FileChooser::kOkCommand); });
  chooser_->setUp();
  // Comes after setUp(), which fills the edit: with the whole text selected, the first key typed
  // replaces the mask.
  name->setFocus();
  name->selectAll();
}

void FileNameDialog::command(int id, int detail) {
  switch (id) {
    case kOkButton:
    case FileChooser::kOkCommand:
      // acceptOrBeep() runs first because mayClose() reads the result() it stores; false from
      // either leaves the dialog open.
      if (chooser_->acceptOrBeep(dialogs_) && mayClose()) done(1);
      break;
    case kExitButton:
      done(2);
      break;
    default:
      Dialog3D::command(id, detail);
  }
}

FileOpenDialog::FileOpenDialog(const QString& mask, SystemDialogs& dialogs, QWidget* parent)
    : FileNameDialog(parent, QStringLiteral("FILE_OPEN"), QStringLiteral("Open file"), mask, dialogs) {}

// The open file's canonical path is taken once, at the start, so a relative currentPath is
// resolved before the user browses elsewhere. It is empty when nothing is open or the file is not
// on disk.
FileSaveDialog::FileSaveDialog(const QString& currentPath, bool currentIsOpenFile,
                               SystemDialogs& dialogs, QWidget* parent)
    : FileNameDialog(parent, QStringLiteral("FILE_SAVE"), QStringLiteral("Save file as..."),
                     bareName(currentPath), dialogs),
      openFile_(currentIsOpenFile ? QFileInfo(currentPath).canonicalFilePath() : QString()) {
  // The chooser needs list 880 to be there, so it is made like the others and then hidden.
  QWidget* files = control(FileChooser::kFileList);
  files->hide();
  files->setEnabled(false);
}

// Without a "/" lastIndexOf() gives -1, so mid(0) keeps the whole name; "/tmp/a.gen" has its last
// one at 4 and gives "a.gen".
QString FileSaveDialog::bareName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

bool FileSaveDialog::mayClose() {
  const QFileInfo chosen(result());
  // Canonical paths are compared, so the open file is also recognised through a symbolic link or a
  // path with "..".
  if (!chosen.exists() || (!openFile_.isEmpty() && chosen.canonicalFilePath() == openFile_))
    return true;
  ReplaceQuestionDialog question(result(), this);
  return question.exec() == ReplaceQuestionDialog::kYes;
}

int openFileDialog(QWidget* parent, QString& buffer, SystemDialogs& dialogs) {
  FileOpenDialog dialog(buffer, dialogs, parent);
  const int result = dialog.exec();
  if (result == 1) buffer = dialog.result();
  return result;
}

int saveFileDialog(QWidget* parent, QString& buffer, bool bufferIsOpenFile,
                   SystemDialogs& dialogs) {
  FileSaveDialog dialog(buffer, bufferIsOpenFile, dialogs, parent);
  const int result = dialog.exec();
  if (result == 1) buffer = dialog.result();
  return result;
}

}  // namespace kinvela
