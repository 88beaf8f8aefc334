#pragma once

#include <QString>

#include "gui/shell/GreyDialog.h"

class QListWidget;

namespace kinvela {

struct FieldContext;
class FieldEdit;
class MultiLineEdit;
class Person;
struct Profile;

// The pages of the person data dialog: grey child dialogs laid over its middle panel,
// all of one size. Each hands the commands its owner handles on to it.
class PersonPage : public GreyDialog {
  Q_OBJECT

 public:
  static constexpr QSize kSize{288, 76};  // dialog units

  PersonPage(QWidget* owner, ControlHost& dialog, const QString& resourceName);

  // The first control of the page that takes the keyboard focus.
  QWidget* firstFocusControl() const;

 protected:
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
// "New" (150), "Show" (152), "Edit" (153) and "Delete" (154), which wait for the
// reference-material viewer and stay disabled.
class PersonRefPage : public PersonPage {
  Q_OBJECT

 public:
  static constexpr int kList = 101;
  static constexpr int kNew = 150;
  static constexpr int kShow = 152;
  static constexpr int kEdit = 153;
  static constexpr int kDelete = 154;

  PersonRefPage(QWidget* owner, ControlHost& dialog);

  QListWidget* list() const;
  // One row per item: its number (the three characters after the "." of its object
  // name), four spaces and its description.
  void fill(const Person& person);
  void clear();
};

}  // namespace kinvela
