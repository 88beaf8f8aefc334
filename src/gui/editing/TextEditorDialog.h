#pragma once

#include "gui/look/Dialog3D.h"

class QMenuBar;

namespace kinvela {

class MultiLineEdit;
class Person;

// NOTE_DATA: a person's address or notes (a text slot of the person) in a large,
// word-wrapping field (101) that fills the window, which can be sized, minimised and
// maximised. "&Exit" (103) of the menu stores a changed text and sets databaseChanged;
// closing the window any other way stores nothing.
class TextEditorDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kTextEdit = 101;

  // slot: Person::kAddressSlot or Person::kNotesSlot (any text slot works).
  TextEditorDialog(QWidget* owner, Person& person, int slot, bool& databaseChanged);

  void command(int id, int detail = 0) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Person& person_;
  int slot_;
  bool& databaseChanged_;
  QMenuBar* menu_;
  MultiLineEdit* textEdit_;
};

}  // namespace kinvela
