#pragma once

#include <QStyledItemDelegate>

namespace kinvela {

// Draws a pick-list row: its text on one line at the row's top, dark blue for a man and
// dark red for a woman on the button face, yellow on black when selected. The list box
// sets its text 5 pixels in, the combo box's list not at all.
class PersonRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  PersonRowDelegate(int textOffset, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int textOffset_;
};

}  // namespace kinvela
