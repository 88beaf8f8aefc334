#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/database/Person.h"
#include "gui/editing/PickListContext.h"
#include "gui/look/Dialog3D.h"
#include "gui/refmaterial/RefMaterial.h"

namespace kinvela {

class Check3D;
class ColourBox;
struct Database;
struct FieldContext;
class FieldEdit;
class PersonComboBox;
class PersonEventsPage;
class PersonOtherPage;
class PersonPage;
class PersonRefPage;
class PersonTextPage;
class Printouts;
class Prompts;

// PERSON_DATA2, caption "Person Data": persons are entered, changed and deleted here.
// The pick list (200) above chooses the person; the name (100), "Male" (120) and five
// pages of fields below show it. What is typed reaches the person only when it is
// stored: before another or a new person is shown, on "&Ok", on "&Exit" and when the
// dialog closes. Escape drops the typing and clears the dialog.
class PersonDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kNameEdit = 100;
  static constexpr int kMaleCheck = 120;
  static constexpr int kFirstIndicator = 190;  // 190-194, one per page
  static constexpr int kPersonCombo = 200;
  static constexpr int kDataPage1 = 171;
  static constexpr int kDataPage2 = 172;
  static constexpr int kAddressPage = 173;
  static constexpr int kNotesPage = 174;
  static constexpr int kRefPage = 178;
  static constexpr int kFamily = 175;
  static constexpr int kDelete = 176;
  static constexpr int kPrint = 177;
  static constexpr int kOk = 179;
  static constexpr int kShow = 182;
  static constexpr int kExit = 183;
  static constexpr int kNew = 184;
  static constexpr int kHelp = 999;
  static constexpr int kShowPersonCommand = 1997;  // detail: the person's number
  static constexpr int kToTopCommand = 1998;
  static constexpr int kHelpTopic = 10;
  // Reference material needs the database's name for its folder.
  static constexpr int kNoFileNameHelpTopic = 23;
  static constexpr int kPageCount = 5;

  // fields carries the profile and the help the dialog uses; prompts answers the save
  // that an update may start. Without printouts "&Print..." stays disabled.
  PersonDialog(QWidget* owner, Database& database, FieldContext& fields, Prompts& prompts,
               std::int16_t& lastPickedRow, Printouts* printouts = nullptr);
  ~PersonDialog() override;

  // The person shown (possibly new, not yet in PersonList); nullptr when none is.
  const Person* shownPerson() const;
  int currentPage() const { return currentPage_; }
  PersonComboBox* personCombo() const { return personCombo_; }
  PersonEventsPage* eventsPage() const;
  PersonOtherPage* otherPage() const;
  PersonTextPage* addressPage() const;
  PersonTextPage* notesPage() const;
  PersonRefPage* refPage() const;

  void command(int id, int detail = 0) override;
  // Closing stores the person shown, once.
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Files dropped while a person is shown become reference material.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  class TypedFields;

  Person* currentPerson();
  void clearDialog();
  void showPerson();
  void showPage(int page);
  bool storePerson();
  void deleteShownPerson();
  // Stores, then shows the person chosen in the pick list; false when none is shown.
  bool showChosenPerson();
  void newPerson();
  void openFamilyEditor();
  void print();
  void askToDelete();
  void editSource(int event);
  void editText(int page);
  void enableFields(bool on);
  // The reference-material page's commands.
  void refCommand(int id);
  void refreshRefButtons();
  // false, after help topic 23 when the database has no name yet, when no item can be
  // added.
  bool mayAddRefItem();
  void addRefItem(const std::function<std::optional<RefItem>(const Person&)>& create);
  void addRefItemFromChosenFile();
  void showSelectedRefItem();
  void editSelectedRefItem();
  void deleteSelectedRefItem();
  RefItem* selectedRefItem();
  // An open viewer would write its object file again when it closes.
  void discardViewersOf(const RefItem& item);
  void refItemsChanged();

  Database& database_;
  FieldContext& fields_;
  Prompts& prompts_;
  Printouts* printouts_;
  PickListContext pickContext_;
  RefMaterialContext refContext_;
  PersonComboBox* personCombo_;
  FieldEdit* nameEdit_;
  Check3D* maleCheck_;
  std::array<ColourBox*, kPageCount> pageIndicator_{};
  std::array<PersonPage*, kPageCount> pages_{};
  // The person shown while it is new and not yet in PersonList; otherwise the one with
  // shownNumber_.
  std::optional<Person> newPerson_;
  std::int16_t shownNumber_ = 0;
  bool personShown_ = false;
  int currentPage_ = 1;
  bool closed_ = false;
};

}  // namespace kinvela
