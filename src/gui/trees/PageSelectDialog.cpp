/*
 * Asks for a page number and closes with it only when it is in range. The typed text is parsed
 * into an unsigned number, with 0 standing for unusable input, and command then checks it against
 * the last page.
 */
#include "gui/trees/PageSelectDialog.h"

#include "gui/look/Edit3D.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

// An unsigned number as the platform reads one: the digits it starts with, 0 for none.
unsigned readUnsigned(const QString& text) {
  unsigned value = 0;
  for (const QChar c : text.trimmed()) {
    if (!c.isDigit()) break;
    value = value * 10 + static_cast<unsigned>(c.digitValue());
    // Testing after each digit keeps value from wrapping: "12a" gives 12, "70000" gives 0.
    if (value > 65535) return 0;
  }
  return value;
}

}  // namespace

PageSelectDialog::PageSelectDialog(QWidget* owner, std::uint16_t page, std::int16_t lastPage)
    : Dialog3D(owner, QStringLiteral("TREE_SELECT_PAGE"), QString(), QSize(120, 52)),
      page_(page),
      lastPage_(lastPage) {
  addStatic(0, QStringLiteral("Select the desired page :"), QRect(6, 6, 108, 10));
  Edit3D* edit = addEdit(kPageEdit, QRect(6, 18, 50, 12), 5);
  edit->setText(QString::number(page));
  edit->selectAll();
  addButton(kOk, QStringLiteral("&Ok"), QRect(64, 17, 50, 14), true);
  edit->setFocus();
}

void PageSelectDialog::command(int id, int detail) {
  if (id != kOk) {
    Dialog3D::command(id, detail);
    return;
  }
  const unsigned typed = readUnsigned(control<Edit3D>(kPageEdit)->text());
  // Nothing is stored on a refusal, so page_ keeps the page the dialog was opened with.
  if (typed < 1 || static_cast<int>(typed) > lastPage_) return;
  page_ = static_cast<std::uint16_t>(typed);
  done(kChosen);
}

}  // namespace kinvela
