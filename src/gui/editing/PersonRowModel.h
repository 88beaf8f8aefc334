#pragma once

#include <QAbstractListModel>
#include <optional>

#include "core/editing/PersonPickList.h"

namespace kinvela {

class Person;

// The rows of a pick list as Qt sees them: row i shows item i of the list and holds no
// data of its own.
class PersonRowModel : public QAbstractListModel {
  Q_OBJECT

 public:
  PersonRowModel(const PersonList& persons, const Profile& profile, const Today& today,
                 PickFilter filter, QObject* parent = nullptr);

  PersonPickList& pickList() { return pickList_; }
  const PersonPickList& pickList() const { return pickList_; }
  // The person of a row, nullptr for none.
  const Person* personAt(const QModelIndex& index) const;

  // Refills the rows; gives the row to preselect (see PersonPickList::rebuild).
  std::optional<int> rebuild(std::int16_t lastPickedRow);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  PersonPickList pickList_;
};

}  // namespace kinvela
