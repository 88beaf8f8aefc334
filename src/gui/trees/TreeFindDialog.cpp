/*
 * Lets the user pick one person out of a given tree. The constructor marks the tree's persons
 * before it fills the list, and a pick in the list is sent through command as kOk, so it meets the
 * same check as the button.
 */
#include "gui/trees/TreeFindDialog.h"

#include <QLineEdit>

#include "core/database/PersonList.h"
#include "core/trees/TreeLayout.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/platform/SystemDialogs.h"

namespace kinvela {

TreeFindDialog::TreeFindDialog(QWidget* owner, const TreeLayout& tree, PersonList& persons,
                               const PickListContext& context, SystemDialogs& dialogs)
    : Dialog3D(owner, QStringLiteral("TREEFINDPERSON"), QStringLiteral("Find person"),
               QSize(164, 124)),
      tree_(tree),
      dialogs_(dialogs) {
  tree.markIncluded(persons);
  combo_ = place(new PersonComboBox(context, PickFilter::included, this), kPersonCombo,
                 QRect(6, 6, 152, 92));
  connect(combo_, &PersonComboBox::personChosen, this, [this] { command(kOk); });
  addButton(kOk, QStringLiteral("&Ok"), QRect(6, 104, 50, 14), true);
  addButton(kCancel, QStringLiteral("&Cancel"), QRect(108, 104, 50, 14));
  combo_->rebuild();
  combo_->editField()->setFocus();
}

void TreeFindDialog::command(int id, int detail) {
  if (id != kOk) {
    Dialog3D::command(id, detail);
    return;
  }
  const Person* person = combo_->selectedPerson();
  if (person == nullptr || !tree_.includes(*person)) {
    dialogs_.showMessage(kNotInTreeMessage, false, this);
    return;
  }
  // Set before the dialog closes, so a caller that gets kFound can read it; on the other ways out
  // it stays null.
  chosen_ = person;
  done(kFound);
}

}  // namespace kinvela
