/*
 * Builds the tabbed pages' labels, fields and buttons at fixed places in dialog units and decides
 * where their commands go. The events page passes commands straight to the dialog, the text page
 * does its clipboard work itself and passes on only "&Max.", and the reference page reports
 * through its commanded signal. Control ids are a base constant plus a 0-based row, while the
 * field accessors count from 1 and so subtract 1. The pages store nothing in the person: the
 * reference page reads one to fill its list, and the others only hand out their fields for the
 * owner to fill and read.
 */
#include "gui/editing/PersonDialogPages.h"

#include <QListWidget>
#include <QPaintEvent>
#include <QPushButton>
#include <array>

#include "core/database/Person.h"
#include "core/editing/PersonEditing.h"
#include "core/shell/Profile.h"
#include "gui/editing/MultiLineEdit.h"
#include "gui/look/GreyList.h"
#include "gui/look/Static3D.h"
#include "gui/platform/QtText.h"
#include "gui/shell/FieldEdit.h"

namespace kinvela {

namespace {

constexpr int kFieldLimit = static_cast<int>(kMaxPersonFieldText);
// Id of labels that nothing looks up. Several controls on a page share it, so a control that must
// be found again needs an id of its own.
constexpr int kUnnamed = -1;

}  // namespace

// The page is at once the widget and the host of its controls. QWidget is the first base and so
// already constructed when ControlHost gets the reference to it.
PersonPage::PersonPage(QWidget* owner, ControlHost& dialog, const QString& resourceName)
    : QWidget(owner), ControlHost(static_cast<QWidget&>(*this)), dialog_(dialog) {
  setObjectName(resourceName);
  resize(fromDialogUnits(QRect(QPoint(0, 0), kSize)).size());
}

void PersonPage::paintEvent(QPaintEvent* event) { paintBackground(event->rect()); }

// The base handler runs first, then index 1, the second control, takes the focus. A page with
// fewer than two controls leaves the focus where it is.
void PersonPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  const auto controls = controlsInOrder();
  if (controls.size() >= 2) controls[1]->setFocus(Qt::OtherFocusReason);
}

PersonEventsPage::PersonEventsPage(QWidget* owner, ControlHost& dialog, FieldContext& fields)
    : PersonPage(owner, dialog, QStringLiteral("PERSEDITSUB1")) {
  static constexpr std::array<const char*, Person::kEventCount> kLabels = {
      "Born :", "Chr. :", "Dead :", "Buried :"};
  // Row i lies 16 units below the one before, and its three controls take the same offset from
  // their base ids. For i = 2, "Dead :", y is 12 + 32 = 44 and the ids are 133, 143 and 153.
  for (int i = 0; i < Person::kEventCount; ++i) {
    const int y = 12 + 16 * i;
    addStatic(kUnnamed, QString::fromLatin1(kLabels[static_cast<std::size_t>(i)]),
              QRect(4, y + 2, 34, 9));
    auto* date =
        place(new FieldEdit(fields, kDateLimit, this), kFirstDate + i, QRect(40, y, 68, 12));
    // Only the date fields get the check; the places take free text up to the general field limit.
    date->setDateCheck(true);
    place(new FieldEdit(fields, kFieldLimit, this), kFirstPlace + i, QRect(112, y, 138, 12));
    addButton(kFirstSource + i, QStringLiteral("Source"), QRect(254, y, 30, 12));
  }
  addStatic(kUnnamed, QStringLiteral("Date"), QRect(41, 2, 60, 9));
  addStatic(kUnnamed, QStringLiteral("Place"), QRect(113, 2, 60, 9));
}

// event counts from 1, the ids from the base: event 3 gives 131 + 3 - 1 = 133, the field beside
// "Dead :".
FieldEdit* PersonEventsPage::dateField(int event) const {
  return control<FieldEdit>(kFirstDate + event - 1);
}

FieldEdit* PersonEventsPage::placeField(int event) const {
  return control<FieldEdit>(kFirstPlace + event - 1);
}

// Ids go on unchanged, so the dialog tells the events apart by the "Source" button's id, 151 to
// 154.
void PersonEventsPage::command(int id, int detail) { dialog_.command(id, detail); }

PersonOtherPage::PersonOtherPage(QWidget* owner, ControlHost& dialog, FieldContext& fields,
                                 const Profile& profile)
    : PersonPage(owner, dialog, QStringLiteral("PERSEDITSUB2")) {
  static constexpr std::array<const char*, 3> kLabels = {
      "Birthname :", "Occupation :", "Reference :"};
  // The user fields' labels are the profile's, up to 15 characters: their column is wider.
  // Made row by row, so that Tab meets the fields in reading order.
  for (int row = 0; row < 3; ++row) {
    // The left column's field is made first in each row, then the user field beside it. Row 1 thus
    // makes ids 162 and 165, although the numbers run down the columns.
    for (const bool user : {false, true}) {
      const int i = row + (user ? 3 : 0);
      const int x = user ? 146 : 4;
      const int labelWidth = user ? 58 : 46;
      const int y = 8 + 22 * row;
      const auto label = user ? toQString(profile.userFieldLabels[static_cast<std::size_t>(row)])
                              : QString::fromLatin1(kLabels[static_cast<std::size_t>(row)]);
      addStatic(user ? kFirstUserLabel + row : kUnnamed, label, QRect(x, y + 2, labelWidth, 9));
      // The field takes what the label leaves, so both columns are 138 units wide: 46 + 2 + 90 on
      // the left, 58 + 2 + 78 on the right. The right one ends at 146 + 138 = 284, inside the
      // page's 288.
      place(new FieldEdit(fields, kFieldLimit, this), kFirstField + i,
            QRect(x + labelWidth + 2, y, 136 - labelWidth, 12));
    }
  }
}

// i counts from 1 down the left column and then down the right: field(4) is id 164, the first user
// field.
FieldEdit* PersonOtherPage::field(int i) const { return control<FieldEdit>(kFirstField + i - 1); }

// The address and the notes use this one class and resource name; only the label differs. Both
// pages therefore have the same control ids, and a control must be looked up through its own page.
PersonTextPage::PersonTextPage(QWidget* owner, ControlHost& dialog, const QString& label)
    : PersonPage(owner, dialog, QStringLiteral("PERSEDITSUB34")) {
  addStatic(kUnnamed, label, QRect(4, 2, 100, 9));
  place(new MultiLineEdit(this), kText, QRect(4, 12, 238, 60));
  const std::array<std::pair<int, const char*>, 4> buttons = {
      {{kCut, "&Cut"}, {kCopy, "C&opy"}, {kPaste, "&Paste"}, {kMax, "&Max."}}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    addButton(buttons[i].first, QString::fromLatin1(buttons[i].second),
              QRect(248, 12 + 16 * static_cast<int>(i), 36, 13));
  }
}

MultiLineEdit* PersonTextPage::text() const { return control<MultiLineEdit>(kText); }

// Cut, copy and paste act on this page's text and end here. An id not listed is dropped and does
// not reach the dialog.
void PersonTextPage::command(int id, int detail) {
  switch (id) {
    case kCut:
      text()->cut();
      break;
    case kCopy:
      text()->copy();
      break;
    case kPaste:
      text()->paste();
      break;
    case kMax:
      // The button's id 105 is exchanged for 1001 on the way to the dialog.
      dialog_.command(kMaxCommand, detail);
      break;
    default:
      break;
  }
}

PersonRefPage::PersonRefPage(QWidget* owner, ControlHost& dialog)
    : PersonPage(owner, dialog, QStringLiteral("PERSEDITSUB5")) {
  auto* items = place(new QListWidget(this), kList, QRect(4, 4, 238, 68));
  GreyList::apply(*items);
  const std::array<std::pair<int, const char*>, 5> buttons = {{{kNew, "New"},
                                                               {kShow, "Show"},
                                                               {kEdit, "Edit"},
                                                               {kDelete, "Delete"},
                                                               {kAddFile, "Add file..."}}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    addButton(buttons[i].first, QString::fromLatin1(buttons[i].second),
              QRect(246, 3 + 14 * static_cast<int>(i), 40, 12));
  }
  connect(items, &QListWidget::itemSelectionChanged, this, [this] { emit commanded(kList); });
  connect(items, &QListWidget::itemDoubleClicked, this, [this] { emit commanded(kShow); });
  // Needs the list and the buttons to exist already, so it comes last. With no rows and no person,
  // all five buttons start disabled.
  enableButtons(false, false);
}

int PersonRefPage::selectedItem() const {
  const auto selected = list()->selectedItems();
  return selected.isEmpty() ? -1 : list()->row(selected.first());
}

// The row buttons follow the selection at the moment of the call, not later changes. The owner has
// to call this again when the selection, the clipboard or the person shown changes.
void PersonRefPage::enableButtons(bool canCreate, bool personShown) {
  const bool rowSelected = selectedItem() >= 0;
  control(kNew)->setEnabled(canCreate && personShown);
  control(kAddFile)->setEnabled(personShown);
  for (const int id : {kShow, kEdit, kDelete}) control(id)->setEnabled(rowSelected);
}

// Only the id is reported; detail is dropped.
void PersonRefPage::command(int id, int) { emit commanded(id); }

QListWidget* PersonRefPage::list() const { return control<QListWidget>(kList); }

// Rows are added in the order of refItems and the old ones go first, so a row's number is also the
// item's index. selectedItem relies on this.
void PersonRefPage::fill(const Person& person) {
  clear();
  for (const RefItem& item : person.refItems()) {
    // The first dot counts: "AB.012" gives "012". Without a dot the number is empty and the row
    // begins with the four spaces; a name ending in the dot also gives an empty number, since
    // substr may start at the very end.
    const auto dot = item.objectName.find('.');
    const std::string number =
        dot == std::string::npos ? std::string() : item.objectName.substr(dot + 1, 3);
    list()->addItem(toQString(number + "    " + item.description));
  }
}

void PersonRefPage::clear() { list()->clear(); }

}  // namespace kinvela
