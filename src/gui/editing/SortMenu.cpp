/*
 * Builds a pop-up menu from the kSortMenu table, blocks until it closes and turns the chosen item
 * back into its list mode.
 */
#include "gui/editing/SortMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "gui/platform/QtText.h"

namespace kinvela {

std::optional<ListMode> runSortMenu(QWidget& control, int firstCommand) {
  QMenu menu(&control);
  menu.setObjectName(QStringLiteral("sortMenu"));
  for (std::size_t k = 0; k < kSortMenu.size(); ++k) {
    QAction* action = menu.addAction(uiText(kSortMenu[k].labelText));
    // With firstCommand 401 the third item (k = 2) becomes "id403"; its data stays the table index
    // 2.
    action->setObjectName(QStringLiteral("id%1").arg(firstCommand + static_cast<int>(k)));
    action->setData(static_cast<int>(k));
  }
  const QAction* chosen = menu.exec(control.mapToGlobal(QPoint(control.width(), 0)));
  if (!chosen) return std::nullopt;
  return kSortMenu[static_cast<std::size_t>(chosen->data().toInt())].mode;
}

}  // namespace kinvela
