/*
 * Lays out the blank-name message with its two buttons; the caller compares the result of exec()
 * with kOk and treats a different result as the wish to delete.
 */
#include "gui/editing/PersonDataErrorDialog.h"

#include "gui/look/Static3D.h"

namespace kinvela {

PersonDataErrorDialog::PersonDataErrorDialog(QWidget* owner)
    : Dialog3D(owner, QStringLiteral("P_DATA_ERROR"), QStringLiteral("Error"), QSize(180, 62)) {
  addStatic(-1,
            QStringLiteral("As the name of the person is blank, it cannot be accepted. "
                           "Pusk OK to correct or Delete to remove the person."),
            QRect(8, 6, 164, 30));
  addButton(kOk, QStringLiteral("&OK"), QRect(40, 42, 40, 14), true);
  addButton(kDelete, QStringLiteral("&Delete"), QRect(100, 42, 40, 14));
}

}  // namespace kinvela
