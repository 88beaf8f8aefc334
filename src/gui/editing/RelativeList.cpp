/*
 * Shows one row for each relative and turns mouse actions into signals for the owner. setRows
 * builds the items in the same order as rows_, so an item's index is also its index in rows_, and
 * selectedRow relies on that. The base class handles a mouse event first; after that a left press
 * may announce a drag and a right release opens the reorder menu.
 */
#include "gui/editing/RelativeList.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "core/draw/Palette.h"
#include "core/editing/FamilyLinks.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

// Holds the marriage number, which the delegate passes to paletteColour as it stands.
constexpr int kMarriageRole = Qt::UserRole;
constexpr int kMoveUpText = 117;
constexpr int kMoveDownText = 118;

// A row in its marriage's colour.
class RelativeRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? Qt::black : Qt::white);
    painter->setPen(selected ? QColor(255, 255, 0)
                             : toQColor(paletteColour(index.data(kMarriageRole).toInt())));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(RelativeList::kRowTextOffset, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
  }
};

}  // namespace

RelativeList::RelativeList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new RelativeRowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

void RelativeList::setRows(const Database& database, const std::vector<RelativeRow>& rows) {
  clear();
  rows_ = rows;
  for (const RelativeRow& row : rows_) {
    // A person that can't be resolved still gets a row, with an empty name, so that the later
    // items keep their match with rows_.
    const Person* person = linkedPerson(database, row.person);
    auto* item = new QListWidgetItem(person ? toQString(person->name()) : QString(), this);
    item->setData(kMarriageRole, row.marriage);
  }
}

std::optional<RelativeRow> RelativeList::selectedRow() const {
  const int row = currentRow();
  // A row can be current without being selected, so both are checked; either way without a
  // selection the answer is none.
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !currentItem()->isSelected()) {
    return std::nullopt;
  }
  return rows_[static_cast<std::size_t>(row)];
}

std::optional<int> RelativeList::reorderMenu() {
  QMenu menu(this);
  QAction* up = menu.addAction(uiText(kMoveUpText));
  QAction* down = menu.addAction(uiText(kMoveDownText));
  up->setObjectName(QStringLiteral("id%1").arg(kMoveUp));
  down->setObjectName(QStringLiteral("id%1").arg(kMoveDown));
  // exec runs its own event loop, so mouse presses can arrive before it returns; the flag keeps
  // them from starting a drag.
  menuOpen_ = true;
  const QAction* chosen = menu.exec(mapToGlobal(QPoint(width(), 0)));
  menuOpen_ = false;
  // A menu closed without a choice gives a null action, which matches neither and falls through to
  // none.
  if (chosen == up) return 1;
  if (chosen == down) return 2;
  return std::nullopt;
}

void RelativeList::mousePressEvent(QMouseEvent* event) {
  // The base class selects the pressed row first, so selectedRow below already sees the new
  // selection.
  QListWidget::mousePressEvent(event);
  if (event->button() != Qt::LeftButton || menuOpen_) return;
  if (const std::optional<RelativeRow> row = selectedRow()) {
    // The point is converted from viewport to window coordinates.
    emit dragMayStart(row->person, viewport()->mapTo(window(), event->position().toPoint()));
  }
}

void RelativeList::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::RightButton) return;
  if (const std::optional<int> direction = reorderMenu()) emit moveRequested(*direction);
}

}  // namespace kinvela
