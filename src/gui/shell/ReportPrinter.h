#pragma once

#include <QPointer>
#include <QString>

#include "gui/platform/Printer.h"

class QWidget;

namespace kinvela {

class Printout;
class PrintAbortDialog;
class SystemDialogs;

// The program's printer with its own printing-progress dialog (MYABORTDIALOG): runs a
// printout page by page on the printer while the dialog shows the page and can stop it.
class ReportPrinter : public Printer {
 public:
  enum class Result { printed, cancelled, failed };

  using Printer::Printer;
  ~ReportPrinter() override;

  // When askUser, Qt's print dialog comes first (and Cancel there prints nothing). Before
  // each page the progress dialog shows its number (updatePrintProgress).
  Result print(QWidget* owner, Printout& printout, SystemDialogs& dialogs, bool askUser = true);

  // Control 110 := its text as first read (at most 39 characters) with "%i" as page.
  void updatePrintProgress(int page);

  // The progress dialog while a print runs, else nullptr.
  PrintAbortDialog* progressDialog() const { return dialog_.data(); }

 private:
  QPointer<PrintAbortDialog> dialog_;
  QString progressFormat_;
  bool firstPage_ = false;
};

}  // namespace kinvela
