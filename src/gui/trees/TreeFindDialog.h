#pragma once

#include "gui/editing/PickListContext.h"
#include "gui/look/Dialog3D.h"

namespace kinvela {

class PersonComboBox;
class Person;
class PersonList;
class SystemDialogs;
class TreeLayout;

// TREEFINDPERSON, "Find person": the persons of one tree (combo box 200). "&Ok" (100)
// closes with result 0 when the chosen person has a box in the tree, and otherwise says
// "The person is not in the tree" and stays; "&Cancel" (2) closes with no person.
class TreeFindDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kPersonCombo = 200;
  static constexpr int kOk = 100;
  static constexpr int kCancel = 2;
  static constexpr int kFound = 0;
  static constexpr int kNotInTreeMessage = 19;  // "The person is not in the tree"

  // Marks the tree's persons in persons (the list that context reads) for the list's
  // filter, then fills the list.
  TreeFindDialog(QWidget* owner, const TreeLayout& tree, PersonList& persons,
                 const PickListContext& context, SystemDialogs& dialogs);

  PersonComboBox* personCombo() const { return combo_; }
  // The person chosen when the dialog closed with kFound, else nullptr.
  const Person* chosen() const { return chosen_; }

  void command(int id, int detail = 0) override;

 private:
  const TreeLayout& tree_;
  SystemDialogs& dialogs_;
  PersonComboBox* combo_ = nullptr;
  const Person* chosen_ = nullptr;
};

}  // namespace kinvela
