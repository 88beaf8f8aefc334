#pragma once

#include <QStyledItemDelegate>

class QListWidget;

namespace kinvela {

// The rows of the text search's hit list: the label of the field where the text was found
// and, after the widest label, the person or family. A row without a hit draws nothing;
// a selected row looks like the others.
class TextSearchRows : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // Item data of a hit's row.
  static constexpr int kLabelRole = Qt::UserRole;
  static constexpr int kObjectRole = Qt::UserRole + 1;

  explicit TextSearchRows(QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // Gives list the grey look with these rows.
  static void apply(QListWidget& list);
};

}  // namespace kinvela
