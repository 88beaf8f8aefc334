#pragma once

#include <QListView>
#include <optional>

#include "core/editing/PersonPickList.h"
#include "gui/editing/PickListContext.h"

namespace kinvela {

class Person;
class PersonRowModel;

// The list part of both person pick lists: the rows of a PersonPickList in the look's
// colours. Choosing a row (click or arrow keys) makes it the program's lastPickedRow;
// Ctrl+click opens the person overview. Rows the program selects itself (the
// preselection, typed search) leave lastPickedRow alone.
class PersonRowView : public QListView {
  Q_OBJECT

 public:
  // textOffset: the rows' text is drawn that many pixels in from the left.
  PersonRowView(const PickListContext& context, PickFilter filter, int textOffset,
                QWidget* parent = nullptr);

  const PersonPickList& pickList() const;
  // (QListView has a ListMode of its own.)
  kinvela::ListMode listMode() const { return pickList().listMode(); }
  void setListMode(kinvela::ListMode mode);

  // Refills the rows from the persons and selects lastPickedRow when the list has it.
  void rebuild();
  // Selects row (nothing for none) as the program, not the user, does.
  void showRow(std::optional<int> row);
  std::optional<int> selectedRow() const;
  // The person of the selected row; nullptr when no row is selected.
  const Person* selectedPerson() const;

  const PickListContext& context() const { return context_; }

 signals:
  // A row was double-clicked.
  void rowDoubleClicked(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void userSelectionChanged();
  // The person overview of row's person, modal.
  void openOverview(int row);

  PickListContext context_;
  PersonRowModel* model_;
  bool programSelecting_ = false;
};

}  // namespace kinvela
