/*
 * Shows the pick list's rows and keeps apart what the user selects and what the program selects.
 * Every selection change arrives at userSelectionChanged, which records the row unless showRow has
 * raised programSelecting_. A refill goes through rebuild, which resets the model and then selects
 * the row the model proposes.
 */
#include "gui/editing/PersonRowView.h"

#include <QMouseEvent>

#include "core/database/Database.h"
#include "gui/editing/PersonOverviewDialog.h"
#include "gui/editing/PersonRowDelegate.h"
#include "gui/editing/PersonRowModel.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"

namespace kinvela {

// The model and the delegate have this view as parent, so Qt deletes them with it.
PersonRowView::PersonRowView(const PickListContext& context, PickFilter filter, int textOffset,
                             QWidget* parent)
    : QListView(parent),
      context_(context),
      model_(new PersonRowModel(context.database.persons, context.profile, context.today, filter,
                                this)) {
  setModel(model_);
  setItemDelegate(new PersonRowDelegate(textOffset, this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Lets Qt measure one row and use its size for the rest, which keeps long lists quick. Rows of
  // different heights would be laid out wrongly.
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The light-grey erase of the look's lists.
  QPalette grey = palette();
  grey.setColor(QPalette::Base, toQColor(kLightGrey));
  setPalette(grey);
  // Must follow setModel, which installs the selection model connected here.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &PersonRowView::userSelectionChanged);
  connect(this, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
}

const PersonPickList& PersonRowView::pickList() const { return model_->pickList(); }

// Does not tell the view that anything changed; callers follow it with rebuild.
void PersonRowView::setListMode(kinvela::ListMode mode) { model_->pickList().setListMode(mode); }

// The model's reset drops the selection, so the row is selected anew after it, as the program's
// choice.
void PersonRowView::rebuild() {
  const std::optional<int> preselected = model_->rebuild(context_.lastPickedRow);
  showRow(preselected);
}

void PersonRowView::showRow(std::optional<int> row) {
  // The selection signal arrives while setCurrentIndex or clearSelection is still running, so the
  // flag has to cover both calls and be lowered only after them.
  programSelecting_ = true;
  if (row) {
    const QModelIndex index = model_->index(*row);
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtTop);
  } else {
    clearSelection();
  }
  programSelecting_ = false;
}

std::optional<int> PersonRowView::selectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return rows.front().row();
}

const Person* PersonRowView::selectedPerson() const {
  const std::optional<int> row = selectedRow();
  return row ? pickList().personAt(*row) : nullptr;
}

void PersonRowView::openOverview(int row) {
  const Person* person = pickList().personAt(row);
  if (!person) return;
  // Modal: exec returns only when the overview is closed, so the mouse press that opened it waits
  // until then.
  PersonOverviewDialog overview(window(), *person, context_.database, context_.profile);
  overview.exec();
}

void PersonRowView::mousePressEvent(QMouseEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  // Not passed to the base class, where Ctrl+click on the selected row would deselect it.
  // programSelecting_ is not raised, so the row also becomes lastPickedRow when the selection
  // changes. Below the last row the click does nothing.
  if (event->button() == Qt::LeftButton && ctrl) {
    // Ctrl+click chooses the row, even the one already chosen, and shows that person.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    setCurrentIndex(index);
    openOverview(index.row());
    return;
  }
  // The right button is the sort menu's; it chooses no row.
  if (event->button() == Qt::RightButton) return;
  QListView::mousePressEvent(event);
}

void PersonRowView::userSelectionChanged() {
  if (programSelecting_) return;
  // When the selection has become empty, lastPickedRow keeps its value.
  if (const std::optional<int> row = selectedRow()) {
    context_.lastPickedRow = static_cast<std::int16_t>(*row);
  }
}

}  // namespace kinvela
