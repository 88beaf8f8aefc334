/*
 * Edits the marriage data of one family. The constructor fills the fields from the Family, and
 * store() writes them back when OK is pressed, so leaving another way keeps the old dates, place
 * and married state. The source is apart from this: SourceDialog gets the family's event directly.
 * The dialog holds the Family by reference, so it must outlive the dialog.
 */
#include "gui/editing/MarriageDialog.h"

#include <QListWidget>

#include "core/database/Database.h"
#include "gui/editing/FamilyNames.h"
#include "gui/editing/SourceDialog.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/FieldEdit.h"

namespace kinvela {

namespace {

// Shared by the labels, which are not looked up by id here.
constexpr int kText = -1;
constexpr int kDivorceBox = -2;
constexpr int kFamilyEditorHelp = 11;
constexpr int kDateCapacity = 15;
constexpr int kPlaceCapacity = 99;

}  // namespace

MarriageDialog::MarriageDialog(QWidget* owner, const Database& database, Family& family,
                               FieldContext& fields)
    : Dialog3D(owner, QStringLiteral("MARRIAGE_DATA"), QStringLiteral("Marriage"), {220, 170}),
      family_(family),
      fields_(fields) {
  setHelpContext(*this, kFamilyEditorHelp);
  const auto name = [this](int id, const QString& label, const QString& text, int y) {
    addStatic(kText, label, {8, y + 2, 40, 10});
    Edit3D* edit = addEdit(id, {50, y, 162, 12}, 99);
    edit->setText(text);
    // Names are for reading only; store() does not write them back.
    edit->setEnabled(false);
  };
  name(kHusband, QStringLiteral("Male :"), personNameOr(database, family.husband()), 6);
  name(kWife, QStringLiteral("Female :"), personNameOr(database, family.wife()), 20);
  addStatic(kText, QStringLiteral("Children"), {8, 36, 40, 10});
  auto* children = place(new QListWidget(this), kChildren, {50, 36, 162, 36});
  GreyList::apply(*children);
  children->addItems(childNames(database, family));
  children->setFocusPolicy(Qt::NoFocus);

  // The frame itself is hidden; its id is still needed, as RadioGroup3D ties the two buttons to
  // it.
  addGroupBox(kMarriedGroup, QString(), {8, 76, 204, 14})->hide();
  addRadio(kMarried, QStringLiteral("Married"), {12, 78, 80, 10});
  addRadio(kNotMarried, QStringLiteral("Not married"), {100, 78, 90, 10});
  marriedGroup_ = new RadioGroup3D(*this, kMarriedGroup, kMarried, kNotMarried, this);
  marriedGroup_->select(family.married() ? kMarried : kNotMarried);

  addStatic(kText, QStringLiteral("Date :"), {8, 96, 40, 10});
  dateEdit_ = place(new FieldEdit(fields, kDateCapacity, this), kDate, {50, 94, 70, 12});
  dateEdit_->setText1252(family.marriageDate());
  dateEdit_->setDateCheck(true);
  addStatic(kText, QStringLiteral("Place :"), {8, 112, 40, 10});
  auto* placeEdit = place(new FieldEdit(fields, kPlaceCapacity, this), kPlace, {50, 110, 162, 12});
  placeEdit->setText1252(family.marriagePlace());
  addGroupBox(kDivorceBox, QStringLiteral(" Divorced "), {8, 126, 120, 24});
  addStatic(kText, QStringLiteral("Date :"), {14, 136, 30, 10});
  divorceEdit_ = place(new FieldEdit(fields, kDateCapacity, this), kDivorceDate, {50, 134, 70, 12});
  divorceEdit_->setText1252(family.divorceDate());
  divorceEdit_->setDateCheck(true);

  addButton(kSource, QStringLiteral("Source"), {140, 132, 34, 14});
  addButton(kOk, QStringLiteral("OK"), {178, 132, 34, 14}, true);
  dateEdit_->setFocus();
}

void MarriageDialog::command(int id, int detail) {
  if (id == kSource) {
    // Gets the changed flag as well, because what it edits does not pass through store().
    SourceDialog(this, family_.event(), fields_.databaseChanged).exec();
  } else if (id == kOk) {
    // Has to come before accept(), while the dialog still runs.
    store();
    accept();
  } else {
    Dialog3D::command(id, detail);
  }
}

void MarriageDialog::store() {
  // Set at each OK, even if no text was altered, since old and new values are not compared.
  fields_.databaseChanged = true;
  family_.setMarriageDate(dateEdit_->getText());
  family_.setMarriagePlace(control<FieldEdit>(kPlace)->getText());
  family_.setDivorceDate(divorceEdit_->getText());
  // Whatever is not "Not married" counts as married, including a group with nothing selected.
  family_.setMarried(marriedGroup_->selected() != kNotMarried);
}

}  // namespace kinvela
