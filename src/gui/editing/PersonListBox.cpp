/*
 * Adds to the row view a report that a drag may start and a menu for the sort order. Selecting
 * rows and opening the overview stay with the base class, whose mouse handlers run before the
 * additions here.
 */
#include "gui/editing/PersonListBox.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "core/database/Person.h"
#include "gui/editing/SortMenu.h"

namespace kinvela {

PersonListBox::PersonListBox(const PickListContext& context, QWidget* parent)
    : PersonRowView(context, PickFilter::named, kRowTextOffset, parent) {}

// The base call must come first: it selects the row that selectedPerson then reads. A Ctrl+click
// has already been used there for the overview, so it starts no drag.
void PersonListBox::mousePressEvent(QMouseEvent* event) {
  PersonRowView::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ControlModifier)) return;
  if (const Person* person = selectedPerson()) {
    // The event's position is relative to the viewport, hence the mapping to the window.
    emit dragMayStart(person->number(), viewport()->mapTo(window(), event->position().toPoint()));
  }
}

void PersonListBox::mouseReleaseEvent(QMouseEvent* event) {
  PersonRowView::mouseReleaseEvent(event);
  if (event->button() == Qt::RightButton) sortMenu();
}

void PersonListBox::contextMenuEvent(QContextMenuEvent* event) {
  // The mouse opens the menu on release; the keyboard's menu key opens it here.
  if (event->reason() == QContextMenuEvent::Keyboard) sortMenu();
}

// Without a choice the list stays as it is. Otherwise the mode is set before rebuild, so that the
// refill uses the new order.
void PersonListBox::sortMenu() {
  if (const std::optional<kinvela::ListMode> mode = runSortMenu(*this, kListBoxSortCommands)) {
    setListMode(*mode);
    rebuild();
  }
}

}  // namespace kinvela
