/*
 * Lets the user pick one of a person's marriages and returns its number as the dialog result. The
 * constructor adds one row for each marriage below a first row for no choice, so row numbers and
 * marriage numbers agree; command and reject depend on that order.
 */
#include "gui/editing/SpouseChoice.h"

#include <QListWidget>
#include <algorithm>

#include "core/editing/FamilyLinks.h"
#include "gui/look/GreyList.h"
#include "gui/look/Static3D.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

constexpr int kText = -1;
constexpr int kFamilyEditorHelp = 11;
constexpr int kUnknown = 105;
constexpr int kNoneOfTheListed = 119;
constexpr int kNameCapacity = 69;

}  // namespace

SpouseChoice::SpouseChoice(const Database& database, const Person& person, QWidget* parent)
    : Dialog3D(parent, QStringLiteral("SELECT_SPOUSE"), QStringLiteral("Select spouse"),
               {160, 120}) {
  setHelpContext(*this, kFamilyEditorHelp);
  addStatic(kText, QStringLiteral("Select the spouse of"), {8, 6, 144, 10});
  addStatic(kName, toQString(person.name()).left(kNameCapacity), {8, 18, 144, 12});
  auto* list = place(new QListWidget(this), kList, {8, 34, 144, 60});
  GreyList::apply(*list);
  list->addItem(uiText(kNoneOfTheListed));
  // Marriages count from 1 and row 0 is taken, so marriage 2 is row 2. One without a known spouse
  // must still add a row, or the later numbers would shift.
  for (int i = 1; i <= std::min<int>(person.marriageCount(), Person::kMaxMarriages); ++i) {
    const Family* family = linkedFamily(database, person.marriage(i));
    const Person* spouse =
        family ? linkedPerson(database, family->spouseOf(person.number())) : nullptr;
    list->addItem(spouse ? toQString(spouse->name()) : uiText(kUnknown));
  }
  list->setCurrentRow(0);
  list->setFocus();
  connect(list, &QListWidget::itemActivated, this, [this] { command(kOk); });
  addButton(kOk, QStringLiteral("OK"), {55, 100, 50, 14}, true);
}

void SpouseChoice::command(int id, int detail) {
  if (id == kOk)
    done(std::max(control<QListWidget>(kList)->currentRow(), 0));
  else
    Dialog3D::command(id, detail);
}

void SpouseChoice::reject() { done(0); }

}  // namespace kinvela
