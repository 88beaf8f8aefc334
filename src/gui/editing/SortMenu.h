#pragma once

#include <optional>

#include "core/editing/ListMode.h"

class QWidget;

namespace kinvela {

// The commands of the sort menu: the list box numbers them from 401, the combo box from 201.
inline constexpr int kListBoxSortCommands = 401;
inline constexpr int kComboBoxSortCommands = 201;

// Opens the pop-up menu of the five orders at control's top-right corner and waits for
// the choice. Its items carry the command ids from firstCommand on (objectName "id<N>");
// none when the menu is closed without a choice.
std::optional<ListMode> runSortMenu(QWidget& control, int firstCommand);

}  // namespace kinvela
