/*
 * Asks for one line of text in a modal dialog that opens with a given starting text.
 */
#include "gui/refmaterial/DescriptionDialog.h"

#include "gui/look/Edit3D.h"

namespace kinvela {

DescriptionDialog::DescriptionDialog(QWidget* parent, const QString& caption, const QString& start)
    : Dialog3D(parent, QStringLiteral("INPUTDIALOG"), caption, QSize(180, 62)) {
  addStatic(-1, QString(), QRect(8, 6, 164, 9));
  addEdit(kField, QRect(8, 18, 164, 12), kMaxLength)->setText(start);
  addButton(kOk, QStringLiteral("&OK"), QRect(40, 40, 44, 14), true);
  addButton(kCancel, QStringLiteral("&Cancel"), QRect(96, 40, 44, 14));
  // The field gets the focus once all controls exist, so typing can start at once.
  control(kField)->setFocus();
}

QString DescriptionDialog::text() const { return control<Edit3D>(kField)->text(); }

std::optional<QString> askDescription(QWidget* parent, const QString& caption,
                                      const QString& start) {
  DescriptionDialog dialog(parent, caption, start);
  // A result other than kOk gives nullopt, which differs from an empty field confirmed with OK.
  if (dialog.exec() != DescriptionDialog::kOk) return std::nullopt;
  return dialog.text();
}

}  // namespace kinvela
