#include "gui/shell/GuiPrompts.h"

#include <QFile>
#include <QString>

#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/PromptDialogs.h"

namespace kinvela {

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

bool GuiPrompts::askSaveChanges() {
  setWaitCursor(false);
  SaveQuestionDialog dialog(owner());
  const bool yes = dialog.exec() == SaveQuestionDialog::kYes;
  setWaitCursor(yes);
  return yes;
}

void GuiPrompts::showMessage(int n, bool beep) {
  setWaitCursor(false);
  dialogs_.showMessage(n, beep);
}

std::optional<std::string> GuiPrompts::chooseFileToOpen(const std::string& start) {
  setWaitCursor(false);
  QString buffer = pathOf(start);
  if (openFileDialog(owner(), buffer, dialogs_) != 1) return std::nullopt;
  setWaitCursor(true);
  return fileNameOf(buffer);
}

std::optional<std::string> GuiPrompts::chooseFileToSaveAs(const std::string& start) {
  setWaitCursor(false);
  QString buffer = pathOf(start);
  if (saveFileDialog(owner(), buffer, dialogs_) != 1) return std::nullopt;
  setWaitCursor(true);
  return fileNameOf(buffer);
}

}  // namespace kinvela
