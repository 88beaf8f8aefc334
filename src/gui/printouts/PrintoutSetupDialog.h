#pragma once

#include <array>
#include <cstdint>

#include "gui/look/Dialog3D.h"

namespace kinvela {

class PersonComboBox;
class Printouts;
class RadioGroup3D;

// LIST_SELECT, "Setup of printouts": the printout kind (radios 111-118), the data to
// print (131-148), the persons to include (121-124, with the person chosen in 129), their
// order (151-155) and the headline (161-163). Which of them apply depends on the kind;
// those that do not are grey. "&OK" (200) makes the set of persons and opens the
// printout window over the dialog, which stays open beneath it; "&Exit" (201) keeps the
// check-box states in the profile and closes. The states are remembered per box across
// kinds while the dialog is open; closing it another way forgets what changed since it
// opened.
class PrintoutSetupDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kKindGroup = 110;
  static constexpr int kFirstKindRadio = 111;  // kind = radio id - 109
  static constexpr int kLastKindRadio = 118;
  static constexpr int kIncludeGroup = 120;
  static constexpr int kOnePerson = 121;
  static constexpr int kAncestors = 122;
  static constexpr int kDescendants = 123;
  static constexpr int kAllPersons = 124;
  static constexpr int kPersonCombo = 129;
  static constexpr int kFirstDataBox = 131;
  static constexpr int kAncestorNumberBox = 143;
  static constexpr int kLastDataBox = 148;
  static constexpr int kSortGroup = 150;
  static constexpr int kFirstSortRadio = 151;  // sortKey = radio id - 150
  static constexpr int kLastSortRadio = 155;
  static constexpr int kHeaderBox = 161;
  static constexpr int kPageNumberBox = 162;
  static constexpr int kDateBox = 163;
  static constexpr int kOk = 200;
  static constexpr int kExit = 201;
  static constexpr int kHelp = 999;
  static constexpr int kHelpTopic = 17;
  static constexpr int kNoPersonsMessage = 18;  // "There are no persons in the data-base"

  PrintoutSetupDialog(QWidget* parent, Printouts& printouts, std::int16_t& lastPickedRow);

  // The menu command: message 18 when no person is in use, otherwise the modal dialog.
  static void open(QWidget* owner, Printouts& printouts, std::int16_t& lastPickedRow);

  // The kind the dialog is set for, 0 before the first.
  int kind() const { return kind_; }
  // The remembered check-box states: words 0-2 the headline boxes, 3-20 the data boxes.
  const std::array<std::int16_t, 30>& choices() const { return choices_; }

  void command(int id, int detail = 0) override;

 private:
  int state(int id) const;
  void setState(int id, int state);
  std::int16_t& choiceOf(int boxId);
  // The box takes its remembered state.
  void restore(int boxId);
  // The box's state is remembered, unless it is grey.
  void remember(int boxId);
  // Every box that is not grey, the headline's only when the kind has one.
  void rememberStates();

  void applyKindRules();
  void applyAncestorNumberRule();
  // While a printout window is open a click on a kind or an include button is undone, so
  // that the dialog keeps showing choices its rules agree with.
  void undoClick(RadioGroup3D& group, int radio);
  void startPrintout();
  void exitDialog();

  Printouts& printouts_;
  std::array<std::int16_t, 30> choices_;
  int kind_ = 0;
  int includeRadio_ = 0;  // the include button the rules last saw
  PersonComboBox* combo_;
  RadioGroup3D* kindGroup_;
  RadioGroup3D* includeGroup_;
  RadioGroup3D* sortGroup_;
};

}  // namespace kinvela
