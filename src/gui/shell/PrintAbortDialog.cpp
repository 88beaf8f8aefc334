/*
 * Shows the progress of a print job and records the wish to stop it. Neither Cancel nor closing
 * the dialog ends anything here: both set a flag that the printing loop has to poll through
 * cancelled().
 */
#include "gui/shell/PrintAbortDialog.h"

#include "gui/look/Static3D.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {
// A resource text with its "%s" filled in.
QString filled(const char* resourceText, const QString& value) {
  // Text put in is not searched again, so a document name that itself contains "%s" stays as it
  // is.
  return toQString(resourceText).replace(QStringLiteral("%s"), value);
}
}  // namespace

PrintAbortDialog::PrintAbortDialog(QWidget* parent, const QString& document, const QString& printer,
                                   const QString& port)
    : Dialog3D(parent, QStringLiteral("MYABORTDIALOG"), QStringLiteral("Print"), QSize(200, 96)) {
  // The "%i" stays in the control on purpose: ReportPrinter reads this text back as its pattern
  // for every page.
  addStatic(kPage, QStringLiteral("Printing page %i of"), QRect(4, 6, 192, 10), kStaticCentre);
  addStatic(kDocument, filled("%s", document), QRect(4, 18, 192, 10), kStaticCentre);
  addStatic(kPrinter, filled("on %s", printer), QRect(4, 30, 192, 10), kStaticCentre);
  addStatic(kPort, filled("connected to %s", port), QRect(4, 42, 192, 20), kStaticCentre);
  addButton(kCancel, QStringLiteral("Cancel"), QRect(76, 72, 48, 16), true);
  setModal(false);
}

QString PrintAbortDialog::controlText(int id) const {
  const auto* text = control<Static3D>(id);
  // An id without a Static3D reads as an empty text.
  return text ? text->text() : QString();
}

void PrintAbortDialog::setControlText(int id, const QString& text) {
  if (auto* label = control<Static3D>(id)) label->setText(text);
}

void PrintAbortDialog::command(int id, int) {
  if (id == kCancel) cancelled_ = true;
}

void PrintAbortDialog::reject() { cancelled_ = true; }

}  // namespace kinvela
