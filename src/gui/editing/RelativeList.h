#pragma once

#include <QListWidget>
#include <QPoint>
#include <optional>
#include <vector>

#include "core/editing/FamilyView.h"

namespace kinvela {

struct Database;

// The family editor's spouse and children lists: each row is a person of one marriage,
// drawn in that marriage's palette colour on white (yellow on black when selected), the
// name 5 pixels in. The right button opens "Move one step up" (401) / "Move one step
// down" (402) at the list's top right; menuOpen is true while it is open. A left-button
// press on a selected row, while the menu is closed, reports that a drag may start.
class RelativeList : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kMoveUp = 401;
  static constexpr int kMoveDown = 402;
  static constexpr int kRowTextOffset = 5;

  explicit RelativeList(QWidget* parent = nullptr);

  void setRows(const Database& database, const std::vector<RelativeRow>& rows);
  const std::vector<RelativeRow>& rows() const { return rows_; }
  std::optional<RelativeRow> selectedRow() const;
  bool menuOpen() const { return menuOpen_; }

  // The reorder menu; the chosen direction (1 up, 2 down) or none.
  std::optional<int> reorderMenu();

 signals:
  void dragMayStart(int personNumber, QPoint pressPoint);
  // 401/402 chosen: direction 1 up or 2 down.
  void moveRequested(int direction);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<RelativeRow> rows_;
  bool menuOpen_ = false;
};

}  // namespace kinvela
