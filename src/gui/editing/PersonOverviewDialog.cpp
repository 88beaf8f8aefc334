/*
 * Fills a read-only dialog from one person while it is being constructed, so a later change to the
 * person does not appear in it. Labels and fields are laid out in dialog units from the constants
 * and row tables below, and control ids and person field numbers are both worked out from the row
 * index. The parents are looked up in the database through the person's parent family.
 */
#include "gui/editing/PersonOverviewDialog.h"

#include <QPushButton>
#include <string>

#include "core/database/Database.h"
#include "core/database/Person.h"
#include "core/shell/Profile.h"
#include "gui/look/Edit3D.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

// Positions and widths are in dialog units. The date (60 to 126) and the place (130 to 260)
// together span the same width as one full field (60 to 260).
constexpr int kLabelX = 8;
constexpr int kLabelWidth = 50;
constexpr int kFieldX = 60;
constexpr int kFieldWidth = 200;
constexpr int kDateWidth = 66;
constexpr int kPlaceX = 130;
constexpr int kPlaceWidth = 130;
constexpr int kRowHeight = 12;
constexpr int kFieldCapacity = 32767;

// A label and the row (in dialog units) it stands on.
struct LabelRow {
  const char* label;
  int y;
};
constexpr LabelRow kEventRows[] = {
    {"Born :", 16}, {"Chr. :", 30}, {"Dead :", 44}, {"Buried :", 58}};

constexpr LabelRow kOtherRows[] = {{"Born name :", 76}, {"Occupation :", 90}, {"Reference :", 104}};
// The user rows stand at 122, 136 and 150 and the parent rows at 168 and 182, which leaves the
// button at 202 free. A further row in either group would need the later ones moved.
constexpr int kUserRowsY = 122;
constexpr int kParentRowsY = 168;
constexpr int kRowStep = 14;

// "Name (12)" of the person numbered number, "" when there is none.
std::string parentText(const Database& database, int number) {
  // Number 0 stands for no parent and is not looked up. A person who is found but not in use also
  // gives the empty text.
  const Person* parent = number != 0 ? database.persons.personByNumber(number) : nullptr;
  return parent && parent->isInUse() ? parent->nameWithNumber(true) : std::string();
}

}  // namespace

PersonOverviewDialog::PersonOverviewDialog(QWidget* owner, const Person& person,
                                           const Database& database, const Profile& profile)
    : Dialog3D(owner, QStringLiteral("P_DATA_SHORT"), toQString(person.nameWithNumber(true)),
               QSize(268, 222)) {
  addStatic(-1, QStringLiteral("Date"), QRect(kFieldX, 6, kDateWidth, 9));
  addStatic(-1, QStringLiteral("Place"), QRect(kPlaceX, 6, kPlaceWidth, 9));
  for (int k = 0; k < 4; ++k) {
    const LabelRow& row = kEventRows[k];
    addStatic(-1, QString::fromLatin1(row.label), QRect(kLabelX, row.y + 2, kLabelWidth, 9));
    // Each event owns two neighbouring person fields, date then place, and two neighbouring ids.
    // For k = 2, "Dead :", these are fields 6 and 7 in edits 105 and 106.
    const int dateField = 2 + 2 * k;
    showField(kFirstEventEdit + 2 * k, QRect(kFieldX, row.y, kDateWidth, kRowHeight),
              person.fieldText(dateField, false));
    showField(kFirstEventEdit + 2 * k + 1, QRect(kPlaceX, row.y, kPlaceWidth, kRowHeight),
              person.fieldText(dateField + 1, false));
  }
  for (int k = 0; k < 3; ++k) {
    addField(kFirstOtherEdit + k, QString::fromLatin1(kOtherRows[k].label), kOtherRows[k].y,
             person.fieldText(10 + k, false));
  }
  for (int k = 0; k < 3; ++k) {
    const int y = kUserRowsY + k * kRowStep;
    // Labels are cut to 15 characters; a shorter one is left whole, as substr stops at the end of
    // the text.
    const auto label =
        toQString(profile.userFieldLabels[static_cast<std::size_t>(k)].substr(0, 15));
    addStatic(kFirstUserLabel + k, label, QRect(kLabelX, y + 2, kLabelWidth, 9));
    showField(kFirstUserEdit + k, QRect(kFieldX, y, kFieldWidth, kRowHeight),
              person.fieldText(13 + k, false));
  }
  std::string father;
  std::string mother;
  // Without a parent family both texts stay empty, and the two fields are still shown, blank.
  if (const Family* family = database.families.familyByNumber(person.parentFamily())) {
    father = parentText(database, family->husband());
    mother = parentText(database, family->wife());
  }
  addField(kFatherEdit, QStringLiteral("Father :"), kParentRowsY, father);
  addField(kMotherEdit, QStringLiteral("Mother :"), kParentRowsY + kRowStep, mother);
  // The button takes the focus, so none of the read-only fields holds it when the dialog opens.
  addButton(kExit, QStringLiteral("&Exit"), QRect(110, 202, 48, 14), true)->setFocus();
}

void PersonOverviewDialog::addField(int id, const QString& label, int y, const std::string& text) {
  addStatic(-1, label, QRect(kLabelX, y + 2, kLabelWidth, 9));
  showField(id, QRect(kFieldX, y, kFieldWidth, kRowHeight), text);
}

void PersonOverviewDialog::showField(int id, const QRect& units, const std::string& text) {
  Edit3D* edit = addEdit(id, units, kFieldCapacity);
  edit->setReadOnly(true);
  // The text has to be set before the cursor, because setting it moves the cursor to the end.
  edit->setText(toQString(text));
  // A long text shows its beginning.
  edit->setCursorPosition(0);
}

}  // namespace kinvela
