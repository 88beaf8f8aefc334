/*
 * Adapts a person pick list to Qt's model interface. Rows and texts are read from the list on
 * demand, so nothing has to be kept in step beyond announcing a refill.
 */
#include "gui/editing/PersonRowModel.h"

#include "gui/platform/QtText.h"

namespace kinvela {

PersonRowModel::PersonRowModel(const PersonList& persons, const Profile& profile,
                               const Today& today, PickFilter filter, QObject* parent)
    : QAbstractListModel(parent), pickList_(persons, profile, today, filter) {}

const Person* PersonRowModel::personAt(const QModelIndex& index) const {
  return index.isValid() ? pickList_.personAt(index.row()) : nullptr;
}

std::optional<int> PersonRowModel::rebuild(std::int16_t lastPickedRow) {
  // The refill may change any row, so it is announced as a full reset. Views lose their selection
  // and old indexes by it, and the caller selects the returned row afterwards.
  beginResetModel();
  const std::optional<int> preselected = pickList_.rebuild(lastPickedRow);
  endResetModel();
  return preselected;
}

int PersonRowModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invalid root index has rows.
  return parent.isValid() ? 0 : pickList_.rowCount();
}

QVariant PersonRowModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return toQString(pickList_.rowText(index.row()));
}

}  // namespace kinvela
