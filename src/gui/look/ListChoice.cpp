/*
 * Relays a list widget's selection signal to a callback as a single row number.
 */
#include "gui/look/ListChoice.h"

#include <QListWidget>

namespace kinvela {

void onRowChosen(QListWidget& list, std::function<void(int row)> chosen) {
  // As the context object too, list takes the connection with it when destroyed, so the captured
  // reference never outlives it.
  QObject::connect(&list, &QListWidget::itemSelectionChanged, &list,
                   [&list, chosen = std::move(chosen)] {
                     const QList<QListWidgetItem*> selected = list.selectedItems();
                     chosen(selected.isEmpty() ? -1 : list.row(selected.front()));
                   });
}

}  // namespace kinvela
