#pragma once

// How a dialog uses the person combo box:
//
//   combo_ = place(new PersonComboBox(context, PickFilter::inUse, this), 200, QRect(...));
//   combo_->rebuild();  // when the dialog is set up, and again after persons changed
//   connect(combo_, &PersonComboBox::personChosen, this, [this](int number) { ... });
//   const Person* person = combo_->pickPerson(dialogs);  // for the dialog's own buttons
//
// context is a PickListContext over the open database, the profile, today's date and the
// program's lastPickedRow. Typing in the edit field selects the row the text leads to;
// the arrow and page keys there move the list's selection; Enter is left to the dialog's
// default button (editField()->hasFocus() tells that the typing was here). The right
// button's sort menu (commands 201-205) reorders this control only. Ctrl+click on a row
// shows the person overview.

#include <QWidget>

#include "core/editing/PersonPickList.h"
#include "gui/editing/PickListContext.h"

class QLineEdit;

namespace kinvela {

class Edit3D;
class Person;
class PersonRowView;
class SystemDialogs;

// A person pick list of the simple combo kind: an edit field of at most 79 characters
// above a list that is always open.
class PersonComboBox : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kEditCapacity = static_cast<int>(PersonPickList::kTypedTextCapacity);
  static constexpr int kNoPersonChosenMessage = 8;  // "You must first choose a person"

  // filter: PickFilter::inUse lists every person in use, PickFilter::included only those
  // of the tree on screen.
  PersonComboBox(const PickListContext& context, PickFilter filter, QWidget* parent = nullptr);

  // Refills the list; lastPickedRow is preselected when the list has that row.
  void rebuild();

  QLineEdit* editField() const;
  PersonRowView* list() const { return list_; }
  ListMode listMode() const;
  // The person of the selected row, nullptr when none.
  const Person* selectedPerson() const;
  // The same, but with no row selected message 8 (with a beep, over this dialog) first.
  const Person* pickPerson(SystemDialogs& dialogs);

 signals:
  // The user chose a person by double-clicking its row.
  void personChosen(int number);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void search(const QString& typed);
  bool forwardKey(QKeyEvent& key);
  void sortMenu();

  Edit3D* edit_;
  PersonRowView* list_;
};

}  // namespace kinvela
