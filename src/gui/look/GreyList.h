#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;
class QComboBox;

namespace kinvela {

// The look of the owner-drawn lists and combo boxes: a light-grey background; each item's
// text at its top left on a filled row, yellow on black for the current selection and
// black on the button face otherwise; an item without text draws nothing.
class GreyList : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit GreyList(QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // Gives a list or a combo box the look; the delegate belongs to the view.
  static void apply(QAbstractItemView& view);
  static void apply(QComboBox& combo);
};

}  // namespace kinvela
