#include "gui/shell/GuiPrompts.h"

#include <QFile>
#include <QString>

#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/PromptDialogs.h"

namespace kinvela {

namespace {
constexpr int kMessageCaption = 48;  // "Message"
}  // namespace

std::string fileNameOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString pathOf(const std::string& fileName) {
  return QFile::decodeName(QByteArray::fromStdString(fileName));
}

GuiPrompts::GuiPrompts(SystemDialogs& dialogs) : dialogs_(dialogs) {}

QWidget* GuiPrompts::owner() const { return dialogs_.mainWindow(); }

// The hour-glass never shows over a question; after an answer that starts file work it
// comes back.

Prompts::CleanUpAnswer GuiPrompts::askCleanUp(const std::string& personName) {
  setWaitCursor(false);
  CleanUpDialog dialog(toQString(personName), owner());
  return dialog.exec() == CleanUpDialog::kCleanUpResult ? CleanUpAnswer::cleanUp
                                                        : CleanUpAnswer::exit;
}

void GuiPrompts::showDataCorrupt(int position, int code) {
  setWaitCursor(false);
  dialogs_.beep();
  DataCorruptDialog dialog(position, code, owner());
  dialog.exec();
}

Prompts::SaveAnswer GuiPrompts::askSaveChanges() {
  setWaitCursor(false);
  SaveQuestionDialog dialog(owner());
  switch (dialog.exec()) {
    case SaveQuestionDialog::kYes:
      setWaitCursor(true);
      return SaveAnswer::yes;
    case SaveQuestionDialog::kNo:
      return SaveAnswer::no;
    default:
      return SaveAnswer::none;
  }
}

void GuiPrompts::showMessage(int n, bool beep) {
  setWaitCursor(false);
  dialogs_.showMessage(n, beep);
}

void GuiPrompts::showFileProblem(const std::string& fileName, const std::string& problem) {
  setWaitCursor(false);
  dialogs_.beep();
  // The system's reason may come in the user's language.
  dialogs_.messageBox(owner(),
                      pathOf(fileName) + QStringLiteral("\n\n") + QString::fromLocal8Bit(problem),
                      uiText(kMessageCaption));
}

std::optional<std::string> GuiPrompts::chooseFileToOpen(const std::string& start) {
  setWaitCursor(false);
  QString buffer = pathOf(start);
  if (openFileDialog(owner(), buffer, dialogs_) != 1) return std::nullopt;
  setWaitCursor(true);
  return fileNameOf(buffer);
}

std::optional<std::string> GuiPrompts::chooseFileToSaveAs(const std::string& start,
                                                          bool startIsOpenFile) {
  setWaitCursor(false);
  QString buffer = pathOf(start);
  if (saveFileDialog(owner(), buffer, startIsOpenFile, dialogs_) != 1) return std::nullopt;
  setWaitCursor(true);
  return fileNameOf(buffer);
}

}  // namespace kinvela
