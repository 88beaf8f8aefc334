/*
 * Joins an edit field and an open person list into one control. Text typed in the field goes
 * through search(), which moves the list to the matching row, while eventFilter() sees the events
 * of both parts first and turns some of them into list movement or the sort menu. The selection
 * lives in the list, so selectedPerson() and pickPerson() ask it and not the typed text.
 */
#include "gui/editing/PersonComboBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/database/Person.h"
#include "gui/editing/PersonRowView.h"
#include "gui/editing/SortMenu.h"
#include "gui/look/Edit3D.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"

namespace kinvela {

PersonComboBox::PersonComboBox(const PickListContext& context, PickFilter filter, QWidget* parent)
    : QWidget(parent),
      edit_(new Edit3D(kEditCapacity, this)),
      list_(new PersonRowView(context, filter, 0, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_);
  layout->addWidget(list_, 1);
  setFocusProxy(edit_);
  // The right button means the sort menu here, not the edit field's own menu.
  edit_->setContextMenuPolicy(Qt::PreventContextMenu);
  edit_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  list_->installEventFilter(this);
  // textEdited comes from the user's typing and not from clear(), so emptying the field in
  // sortMenu() starts no search.
  connect(edit_, &QLineEdit::textEdited, this, &PersonComboBox::search);
  connect(list_, &PersonRowView::rowDoubleClicked, this, [this](int row) {
    if (const Person* person = list_->pickList().personAt(row)) emit personChosen(person->number());
  });
}

void PersonComboBox::rebuild() { list_->rebuild(); }

QLineEdit* PersonComboBox::editField() const { return edit_; }

ListMode PersonComboBox::listMode() const { return list_->listMode(); }

const Person* PersonComboBox::selectedPerson() const { return list_->selectedPerson(); }

const Person* PersonComboBox::pickPerson(SystemDialogs& dialogs) {
  const Person* person = selectedPerson();
  if (!person) dialogs.showMessage(kNoPersonChosenMessage, true, window());
  return person;
}

void PersonComboBox::search(const QString& typed) {
  list_->showRow(list_->pickList().findByTypedText(toWindows1252(typed)));
  edit_->setCursorPosition(static_cast<int>(typed.size()));
}

bool PersonComboBox::eventFilter(QObject* watched, QEvent* event) {
  const bool onEdit = watched == edit_;
  const bool onList = watched == list_->viewport();
  // A press on the list arrives at its viewport, but the keyboard's context menu event arrives at
  // the list itself; that is why both carry the filter.
  if (event->type() == QEvent::MouseButtonPress && (onEdit || onList) &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    sortMenu();
    return true;
  }
  if (event->type() == QEvent::ContextMenu && (onEdit || watched == list_) &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    sortMenu();
    return true;
  }
  if (event->type() == QEvent::KeyPress && onEdit) {
    return forwardKey(*static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

// The keys that move through the list work from the edit field too: the arrows and the
// page keys, and Ctrl+Home / Ctrl+End for the first and the last row.
bool PersonComboBox::forwardKey(QKeyEvent& key) {
  const bool ctrl = key.modifiers() & Qt::ControlModifier;
  int listKey = 0;
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      listKey = key.key();
      break;
    case Qt::Key_Home:
    case Qt::Key_End:
      // Home and End without Ctrl stay with the edit field, where they move the caret.
      if (ctrl) listKey = key.key();
      break;
    default:
      break;
  }
  if (listKey == 0) return false;
  // The modifiers are dropped, so Ctrl+End reaches the list as a plain End.
  QKeyEvent forwarded(QEvent::KeyPress, listKey, Qt::NoModifier);
  QApplication::sendEvent(list_, &forwarded);
  return true;
}

void PersonComboBox::sortMenu() {
  const std::optional<ListMode> mode = runSortMenu(*this, kComboBoxSortCommands);
  if (!mode) return;
  list_->setListMode(*mode);
  // rebuild() preselects lastPickedRow, and after a new sort order the old row number would point
  // at some other person.
  list_->context().lastPickedRow = 0;
  list_->rebuild();
  edit_->clear();
}

}  // namespace kinvela
