#pragma once

#include <QString>

#include "gui/look/Dialog3D.h"

namespace kinvela {

// MYABORTDIALOG, caption "Print": which page is printing, of which document, on which
// printer and where, with the button "Cancel" that stops the print job.
class PrintAbortDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kPage = 110;
  static constexpr int kDocument = 101;
  static constexpr int kPrinter = 102;
  static constexpr int kPort = 103;
  static constexpr int kCancel = 2;

  PrintAbortDialog(QWidget* parent, const QString& document, const QString& printer,
                   const QString& port);

  bool cancelled() const { return cancelled_; }
  QString controlText(int id) const;
  void setControlText(int id, const QString& text);

  void command(int id, int detail = 0) override;
  void reject() override;

 private:
  bool cancelled_ = false;
};

}  // namespace kinvela
