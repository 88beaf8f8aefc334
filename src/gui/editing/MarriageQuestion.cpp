/*
 * Shows one family in read-only fields and asks whether its marriage is the one to use. The
 * constructor fills the controls once and nothing is written back to the family. The two buttons
 * arrive in command and Escape in reject; both end in done with kYes or kNo as the dialog's
 * result.
 */
#include "gui/editing/MarriageQuestion.h"

#include <QListWidget>
#include <QPushButton>

#include "core/database/Database.h"
#include "gui/editing/FamilyNames.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

constexpr int kText = -1;
constexpr int kFamilyEditorHelp = 11;

}  // namespace

MarriageQuestion::MarriageQuestion(const Database& database, const Family& family, QWidget* parent)
    : Dialog3D(parent, QStringLiteral("USE_MARRIAGE"), QStringLiteral("Marriage"), {200, 150}) {
  setHelpContext(*this, kFamilyEditorHelp);
  // The label sits two units below the top of its field so that the two texts line up.
  const auto field = [this](int id, const QString& label, const QString& text, int y) {
    addStatic(kText, label, {8, y + 2, 40, 10});
    Edit3D* edit = addEdit(id, {50, y, 142, 12}, 99);
    edit->setText(text);
    edit->setReadOnly(true);
  };
  field(kHusband, QStringLiteral("Male :"), personNameOr(database, family.husband()), 6);
  field(kWife, QStringLiteral("Female :"), personNameOr(database, family.wife()), 20);
  addStatic(kText, QStringLiteral("Children :"), {8, 36, 40, 10});
  auto* children = place(new QListWidget(this), kChildren, {50, 36, 142, 40});
  GreyList::apply(*children);
  children->addItems(childNames(database, family));
  children->setSortingEnabled(true);
  children->sortItems();
  field(kDate, QStringLiteral("Date :"), toQString(family.marriageDate()), 80);
  field(kPlace, QStringLiteral("Place :"), toQString(family.marriagePlace()), 94);
  addStatic(kText, QStringLiteral("Is this the marriage to be used ?"), {8, 112, 184, 10},
            kStaticCentre);
  addButton(kYesButton, QStringLiteral("&Yes"), {40, 128, 50, 14}, true)->setFocus();
  addButton(kNoButton, QStringLiteral("&No"), {110, 128, 50, 14});
}

void MarriageQuestion::command(int id, int detail) {
  if (id == kYesButton)
    done(kYes);
  else if (id == kNoButton)
    done(kNo);
  else
    Dialog3D::command(id, detail);
}

// Needed because QDialog::reject ends with QDialog::Rejected, which is 0, the same value as kYes:
// without this override Escape would choose the marriage.
void MarriageQuestion::reject() { done(kNo); }

}  // namespace kinvela
