#pragma once

#include <functional>

class QListWidget;

namespace kinvela {

// Calls chosen with the selected row (-1 when none is) each time the selection of list
// changes. A selection, not the current row, is what the user chose: tabbing into a list
// that has no current row makes its first row current without selecting it.
void onRowChosen(QListWidget& list, std::function<void(int row)> chosen);

}  // namespace kinvela
