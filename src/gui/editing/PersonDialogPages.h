#pragma once

#include <QString>
#include <QWidget>

#include "gui/look/ControlHost.h"

class QListWidget;

namespace kinvela {

struct FieldContext;
class FieldEdit;
class MultiLineEdit;
class Person;
struct Profile;

// The pages of the person data dialog: grey panels laid over its middle, all of one
// size. Each hands the commands its owner handles on to it. They are plain children of
// the dialog, not child dialogs (where an entry field keeps Tab inside its page), so the
// visible page's controls are part of the dialog's one Tab chain. When a page is shown,
// the focus goes to its second control.
class PersonPage : public QWidget, public ControlHost {
  Q_OBJECT

 public:
  static constexpr QSize kSize{288, 76};  // dialog units

  PersonPage(QWidget* owner, ControlHost& dialog, const QString& resourceName);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

  ControlHost& dialog_;
};

// PERSEDITSUB1: the date (131-134, with the date check) and place (141-144) of birth,
// christening, death and burial, and their "Source" buttons 151-154.
class PersonEventsPage : public PersonPage {
  Q_OBJECT

 public:
  static constexpr int kFirstDate = 131;
  static constexpr int kFirstPlace = 141;
  static constexpr int kFirstSource = 151;
  static constexpr int kDateLimit = 19;

  PersonEventsPage(QWidget* owner, ControlHost& dialog, FieldContext& fields);

  // Event 1..4 (Person::kBirth ..).
  FieldEdit* dateField(int event) const;
  FieldEdit* placeField(int event) const;

  void command(int id, int detail = 0) override;
};

// PERSEDITSUB2: birth name (161), occupation (162), reference (163) and the user fields
// 1-3 (164-166) under the profile's labels (403-405).
class PersonOtherPage : public PersonPage {
  Q_OBJECT

 public:
  static constexpr int kFirstField = 161;
  static constexpr int kFirstUserLabel = 403;

  PersonOtherPage(QWidget* owner, ControlHost& dialog, FieldContext& fields,
                  const Profile& profile);

  // Field 1..6: birth name, occupation, reference, user fields 1-3.
  FieldEdit* field(int i) const;
};

// PERSEDITSUB34, for the address and for the notes: the text (101) with "&Cut" (102),
// "C&opy" (103), "&Paste" (104) on it and "&Max." (105), which the owner handles as
// command 1001.
class PersonTextPage : public PersonPage {
  Q_OBJECT

 public:
  static constexpr int kText = 101;
  static constexpr int kCut = 102;
  static constexpr int kCopy = 103;
  static constexpr int kPaste = 104;
  static constexpr int kMax = 105;
  static constexpr int kMaxCommand = 1001;

  // label: the field's name above the text ("Address :").
  PersonTextPage(QWidget* owner, ControlHost& dialog, const QString& label);

  MultiLineEdit* text() const;

  void command(int id, int detail = 0) override;
};

// PERSEDITSUB5: the reference material of the person in list 101, and its buttons
// "New" (150), "Show" (152), "Edit" (153), "Delete" (154) and "Add file..." (155, a
// file chooser, for a desktop without a file manager open to copy from). The buttons,
// a double click on a row (as "Show") and a change of the chosen row (as 101) are
// reported by commanded: their ids meet those of the first page's "Source" buttons.
class PersonRefPage : public PersonPage {
  Q_OBJECT

 public:
  static constexpr int kList = 101;
  static constexpr int kNew = 150;
  static constexpr int kShow = 152;
  static constexpr int kEdit = 153;
  static constexpr int kDelete = 154;
  static constexpr int kAddFile = 155;

  PersonRefPage(QWidget* owner, ControlHost& dialog);

  QListWidget* list() const;
  // The selected row's item index (0-based), -1 when none is selected.
  int selectedItem() const;
  // "New" when the clipboard holds something to make an item of, "Add file..." while a
  // person is shown, the others when a row is selected.
  void enableButtons(bool canCreate, bool personShown);

  void command(int id, int detail = 0) override;
  // One row per item: its number (the three characters after the "." of its object
  // name), four spaces and its description.
  void fill(const Person& person);
  void clear();

 signals:
  void commanded(int id);
};

}  // namespace kinvela
