#include "gui/editing/TextEditorDialog.h"

#include <QMenuBar>

#include "core/database/Person.h"
#include "gui/editing/MultiLineEdit.h"
#include "gui/editing/TextEditMenu.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

constexpr QSize kStartSize(300, 180);  // dialog units
constexpr QSize kSmallest(120, 60);    // pixels

// "Notes of Hans Jensen": the resource gives no caption, so the window says what it edits.
QString captionFor(const Person& person, int slot) {
  const QString name = toQString(person.name());
  if (slot == Person::kAddressSlot) return QStringLiteral("Address of ") + name;
  if (slot == Person::kNotesSlot) return QStringLiteral("Notes of ") + name;
  return name;
}

}  // namespace

TextEditorDialog::TextEditorDialog(QWidget* owner, Person& person, int slot, bool& databaseChanged)
    : Dialog3D(owner, QStringLiteral("NOTE_DATA"), captionFor(person, slot), kStartSize),
      person_(person),
      slot_(slot),
      databaseChanged_(databaseChanged),
      menu_(addTextEditMenu(*this, *this)),
      textEdit_(placeInPixels(new MultiLineEdit(this), kTextEdit, QRect())) {
  // Unlike the other dialogs this one has a sizing border and the minimise and maximise
  // boxes.
  setMinimumSize(kSmallest);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  textEdit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  textEdit_->setText1252(person_.textSlot(slot_));
  textEdit_->setFocus();
  resize(width(), height() + menu_->height());
}

void TextEditorDialog::command(int id, int detail) {
  if (id != kTextEditExit) {
    Dialog3D::command(id, detail);
    return;
  }
  if (textEdit_->isModified()) {
    databaseChanged_ = true;
    person_.setTextSlot(slot_, textEdit_->text1252());
  }
  done(kTextEditExit);
}

void TextEditorDialog::resizeEvent(QResizeEvent* event) {
  Dialog3D::resizeEvent(event);
  // The field fills the client area below the menu.
  menu_->setGeometry(0, 0, width(), menu_->sizeHint().height());
  textEdit_->setGeometry(0, menu_->height(), width(), height() - menu_->height());
}

}  // namespace kinvela
