/*
 * Lays out the database facts once, when the dialog is built; the texts do not follow later
 * changes to the database.
 */
#include "gui/shell/DbInfoDialog.h"

#include <QPushButton>

#include "core/database/DatabaseInfo.h"
#include "gui/platform/HelpKey.h"
#include "gui/shell/DbInfoLines.h"
#include "gui/shell/PathLabel.h"

namespace kinvela {

DbInfoDialog::DbInfoDialog(const Database& database, QWidget* parent)
    : Dialog3D(parent, QStringLiteral("DBINFO"), QStringLiteral("Database information"),
               {190, 106}) {
  setHelpContext(*this, kDatabaseInformationHelp);
  const std::array<QString, 6> lines = dbInfoLines(database);
  for (int k = 0; k < 6; ++k) {
    // Rows are 12 units apart and 10 high: k = 0 starts at 8 and k = 5 at 68, ending at 78, above
    // the button at 86.
    const QRect units{10, 8 + 12 * k, 170, 10};
    if (k < static_cast<int>(kFileNameInfoLines))
      place(new PathLabel(this), kFirstLine + k, units)->setText(lines[k]);
    else
      addStatic(kFirstLine + k, lines[k], units);
  }
  addButton(1, QStringLiteral("&Ok"), {70, 86, 50, 14}, true)->setFocus();
}

}  // namespace kinvela
