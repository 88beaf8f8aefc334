/*
 * Each prompt runs a dialog or message box and translates what comes back into the answer type the
 * core expects. An ArrowCursor declared ahead of the dialog lasts until the dialog has been
 * destroyed, since locals end in reverse order. Paths cross between the core and the dialogs
 * through fileNameOf and pathOf.
 */
#include "gui/shell/GuiPrompts.h"

#include <QApplication>
#include <QFile>
#include <QString>

#include "gui/editing/MarriageQuestion.h"
#include "gui/editing/SpouseChoice.h"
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

// The linking questions come from a modeless window beside the main window: they show
// over whichever window the user works in.
QWidget* GuiPrompts::activeOwner() const {
  // Null while no window of this program is active; the main window then serves as owner.
  QWidget* active = QApplication::activeWindow();
  return active ? active : owner();
}

// The hour-glass never shows over a question; after the answer it comes back while the
// file work goes on.

Prompts::CleanUpAnswer GuiPrompts::askCleanUp(const std::string& personName) {
  const ArrowCursor arrow;
  CleanUpDialog dialog(toQString(personName), owner());
  // Every result but kCleanUpResult counts as exit, however the dialog was closed.
  return dialog.exec() == CleanUpDialog::kCleanUpResult ? CleanUpAnswer::cleanUp
                                                        : CleanUpAnswer::exit;
}

void GuiPrompts::showDataCorrupt(int position, int code) {
  const ArrowCursor arrow;
  // The beep comes first because exec() returns only once the dialog is closed.
  dialogs_.beep();
  DataCorruptDialog dialog(position, code, owner());
  dialog.exec();
}

Prompts::SaveAnswer GuiPrompts::askSaveChanges() {
  const ArrowCursor arrow;
  SaveQuestionDialog dialog(owner());
  // A result that is neither button becomes none, so the caller can tell a missing answer from a
  // No.
  switch (dialog.exec()) {
    case SaveQuestionDialog::kYes:
      return SaveAnswer::yes;
    case SaveQuestionDialog::kNo:
      return SaveAnswer::no;
    default:
      return SaveAnswer::none;
  }
}

void GuiPrompts::showMessage(int n, bool beep) {
  const ArrowCursor arrow;
  dialogs_.showMessage(n, beep);
}

void GuiPrompts::showFileProblem(const std::string& fileName, const std::string& problem) {
  const ArrowCursor arrow;
  dialogs_.beep();
  // The system's reason may come in the user's language.
  dialogs_.messageBox(owner(),
                      pathOf(fileName) + QStringLiteral("\n\n") + QString::fromLocal8Bit(problem),
                      uiText(kMessageCaption));
}

void GuiPrompts::showLinkProblem(const std::string& problem) {
  const ArrowCursor arrow;
  dialogs_.beep();
  // Unlike the reason in showFileProblem, this text is decoded by toQString, not as local 8-bit
  // text.
  dialogs_.messageBox(activeOwner(), toQString(problem), uiText(kMessageCaption));
}

Prompts::MarriageAnswer GuiPrompts::chooseMarriage(const Database& database, const Family& family) {
  const ArrowCursor arrow;
  MarriageQuestion question(database, family, activeOwner());
  // No third answer is given here: whatever is not kYes counts as no.
  return question.exec() == MarriageQuestion::kYes ? MarriageAnswer::yes : MarriageAnswer::no;
}

int GuiPrompts::selectSpouse(const Database& database, const Person& person) {
  const ArrowCursor arrow;
  SpouseChoice choice(database, person, activeOwner());
  return choice.exec();
}

std::optional<std::string> GuiPrompts::chooseFileToOpen(const std::string& start) {
  const ArrowCursor arrow;
  QString buffer = pathOf(start);
  // buffer goes in with the start path and is read back as the chosen one, but only on result 1;
  // otherwise its content is dropped and the core gets no name.
  if (openFileDialog(owner(), buffer, dialogs_) != 1) return std::nullopt;
  return fileNameOf(buffer);
}

std::optional<std::string> GuiPrompts::chooseFileToSaveAs(const std::string& start,
                                                          bool startIsOpenFile) {
  const ArrowCursor arrow;
  QString buffer = pathOf(start);
  if (saveFileDialog(owner(), buffer, startIsOpenFile, dialogs_) != 1) return std::nullopt;
  return fileNameOf(buffer);
}

}  // namespace kinvela
