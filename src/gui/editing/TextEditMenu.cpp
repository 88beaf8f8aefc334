/*
 * Builds the menu bar shared by the text editing dialogs. Its exit item goes to the dialog's
 * command handler, while the edit items look up the focused field when they are triggered, so one
 * menu serves several fields.
 */
#include "gui/editing/TextEditMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "gui/look/ControlHost.h"

namespace kinvela {

namespace {

enum class EditOperation { undo, cut, copy, paste };

struct MenuItem {
  int id;
  const char* text;
  EditOperation operation;
};

constexpr MenuItem kEditItems[] = {
    {24325, "&Undo", EditOperation::undo},
    {24320, "&Cut", EditOperation::cut},
    {24321, "C&opy", EditOperation::copy},
    {24322, "&Paste", EditOperation::paste},
};

// A template because QLineEdit and QPlainTextEdit offer the same four operations but share no base
// class that declares them.
template <class Edit>
void apply(Edit& edit, EditOperation operation) {
  switch (operation) {
    case EditOperation::undo:
      edit.undo();
      break;
    case EditOperation::cut:
      edit.cut();
      break;
    case EditOperation::copy:
      edit.copy();
      break;
    case EditOperation::paste:
      edit.paste();
      break;
  }
}

void applyToFocus(const QWidget& dialog, EditOperation operation) {
  // The focus widget may be null or of another kind; both casts then give null and nothing
  // happens.
  QWidget* focus = dialog.focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) apply(*line, operation);
  if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) apply(*text, operation);
}

QAction* addItem(QMenuBar& bar, int id, const char* text) {
  QAction* action = bar.addAction(QString::fromLatin1(text));
  action->setObjectName(QStringLiteral("id%1").arg(id));
  return action;
}

}  // namespace

QMenuBar* addTextEditMenu(QWidget& dialog, ControlHost& commands) {
  auto* bar = new QMenuBar(&dialog);
  // commands is captured by reference and must live as long as the connection, which ends when
  // dialog is destroyed.
  QObject::connect(addItem(*bar, kTextEditExit, "&Exit"), &QAction::triggered, &dialog,
                   [&commands] { commands.command(kTextEditExit); });
  for (const MenuItem& item : kEditItems) {
    QObject::connect(addItem(*bar, item.id, item.text), &QAction::triggered, &dialog,
                     [&dialog, operation = item.operation] { applyToFocus(dialog, operation); });
  }
  // The width is set once, from the dialog's current size; a dialog that can be resized has to lay
  // the bar out again.
  bar->setGeometry(0, 0, dialog.width(), bar->sizeHint().height());
  return bar;
}

}  // namespace kinvela
