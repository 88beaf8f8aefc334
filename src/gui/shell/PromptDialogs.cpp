/*
 * Builds four small questions and messages from fixed texts, each with its own result codes. A
 * caller learns the answer from the code the dialog ends with, so the overrides of reject() decide
 * what closing without a button means. Positions and sizes are given in the units of the dialog
 * base class, relative to the size passed to its constructor.
 */
#include "gui/shell/PromptDialogs.h"

#include <QPushButton>

#include "gui/look/Edit3D.h"
#include "gui/look/Static3D.h"
#include "gui/platform/HelpKey.h"
#include "gui/shell/PathLabel.h"

namespace kinvela {

namespace {
// Shared by all the texts that are never looked up again; a control that must be found later needs
// an id of its own, as kErrorData has.
constexpr int kText = -1;
const QString kErrorCaption = QStringLiteral("Error ! ! ! ! !");
}  // namespace

CleanUpDialog::CleanUpDialog(const QString& personName, QWidget* parent)
    : Dialog3D(parent, QStringLiteral("CLEAN1"), kErrorCaption, {200, 118}) {
  setHelpContext(*this, kFileCommandsHelp);
  addStatic(kText,
            QStringLiteral("An error has been found in the data-base regarding the person below, "
                           "possibly caused by an earlier version of the program."),
            {8, 6, 184, 26});
  Edit3D* name = addEdit(kNameEdit, {8, 34, 184, 12}, 255);
  name->setText(personName);
  // The name is there to be read only; nothing typed here would be taken back into the data.
  name->setEnabled(false);
  addStatic(kText,
            QStringLiteral("The error can probably be corrected by deleting the persons family "
                           "connections. Push the 'Clean up' button to clean up, or push 'Exit' to "
                           "leave everything as is."),
            {8, 52, 184, 40});
  addButton(kExitButton, QStringLiteral("Exit"), {38, 98, 50, 14});
  addButton(kCleanUpButton, QStringLiteral("Clean up"), {112, 98, 50, 14});
}

void CleanUpDialog::command(int id, int detail) {
  // The buttons' ids (101, 102) are not the results (0, 5), so both are translated here instead of
  // being left to the base class.
  if (id == kExitButton)
    done(kExitResult);
  else if (id == kCleanUpButton)
    done(kCleanUpResult);
  else
    Dialog3D::command(id, detail);
}

// Escape must give the same result as Exit, so that only an explicit push of "Clean up" leads to
// changes.
void CleanUpDialog::reject() { done(kExitResult); }

DataCorruptDialog::DataCorruptDialog(int position, int code, QWidget* parent)
    : Dialog3D(parent, QStringLiteral("DATACORRUPT"), kErrorCaption, {200, 112}) {
  setHelpContext(*this, kFileCommandsHelp);
  addStatic(
      kText,
      QStringLiteral("An error has been detected in the integrity of the data-base. The "
                     "data-base will NOT be written to disk, so the version currently on disk "
                     "should remain intact."),
      {8, 6, 184, 34});
  addStatic(kText,
            QStringLiteral("Varnholt will be very grateful if you will inform of the circumstances "
                           "leading to this error."),
            {8, 44, 184, 26});
  addStatic(kText, QStringLiteral("Error-data :"), {8, 74, 50, 10});
  // Position 12 with code 3 shows as "12-3".
  addStatic(kErrorData, QStringLiteral("%1-%2").arg(position).arg(code), {60, 74, 60, 10});
  addButton(1, QStringLiteral("OK"), {75, 92, 50, 14}, true)->setFocus();
}

SaveQuestionDialog::SaveQuestionDialog(QWidget* parent)
    : Dialog3D(parent, QStringLiteral("SAVEQUESTION"), QStringLiteral("Data has been changed !"),
               {150, 50}) {
  setHelpContext(*this, kFileCommandsHelp);
  addStatic(kText, QStringLiteral("Do you wish to save the changes ?"), {8, 8, 134, 10},
            kStaticCentre);
  addButton(kYes, QStringLiteral("&Yes"), {20, 28, 50, 14}, true)->setFocus();
  addButton(kNo, QStringLiteral("&No"), {80, 28, 50, 14});
}

// Gives 0 rather than kNo (2), so the caller can tell "do not save" from a question that was left
// unanswered.
void SaveQuestionDialog::reject() { done(kNoAnswer); }

ReplaceQuestionDialog::ReplaceQuestionDialog(const QString& path, QWidget* parent)
    : Dialog3D(parent, QStringLiteral("REPLACEQUESTION"), QStringLiteral("File already exists !"),
               {200, 66}) {
  addStatic(kText, QStringLiteral("This file already exists:"), {8, 6, 184, 10});
  place(new PathLabel(this), kPath, {8, 18, 184, 10})->setText(path);
  addStatic(kText, QStringLiteral("Do you wish to replace it ?"), {8, 30, 184, 10});
  addButton(kYes, QStringLiteral("&Yes"), {44, 46, 50, 14});
  // No is both the default button and the one with the focus, so pressing Enter at once does not
  // replace the file; in SaveQuestionDialog that place belongs to Yes.
  addButton(kNo, QStringLiteral("&No"), {106, 46, 50, 14}, true)->setFocus();
}

}  // namespace kinvela
