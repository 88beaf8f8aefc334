#pragma once

#include <QPoint>

#include "gui/editing/PersonRowView.h"

namespace kinvela {

// The family editor's list of all persons with a name, in the profile's listSortOrder.
// Its owner calls rebuild when it is set up and after edits. The right button's sort menu
// (commands 401-405) changes the order of this list alone; lastPickedRow is kept. A press
// of the left button without Ctrl selects the row and then reports that a drag of its
// person may start.
class PersonListBox : public PersonRowView {
  Q_OBJECT

 public:
  static constexpr int kRowTextOffset = 5;

  PersonListBox(const PickListContext& context, QWidget* parent = nullptr);

 signals:
  // A left-button press on a row: personNumber's row is selected; pressPoint is in the
  // owning window's coordinates.
  void dragMayStart(int personNumber, QPoint pressPoint);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void sortMenu();
};

}  // namespace kinvela
