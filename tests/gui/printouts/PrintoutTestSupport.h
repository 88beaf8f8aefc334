#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "GuiTestSupport.h"
#include "editing/EditingTestSupport.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/printouts/ListWindow.h"
#include "gui/printouts/Printouts.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"
#include "shell/ShellTestSupport.h"

namespace kinvela::test {

// The printouts of a run over a world of persons: a printer that prints into a PDF file
// of a fresh folder, the system dialogs and help recorded.
class PrintoutsFixture : public ::testing::Test {
 protected:
  PrintoutsFixture()
      : printer_(folder_.file(QStringLiteral("printed.pdf")), Printer::Destination::pdfFile),
        help_(dialogs_),
        printouts_(world_.database, world_.profile, world_.today, printer_, dialogs_, help_) {}

  ~PrintoutsFixture() override {
    if (ListWindow* window = printouts_.window()) delete window;
  }

  QStringList shownMessages() const {
    QStringList texts;
    for (const auto& m : dialogs_.messages) texts << m.text;
    return texts;
  }

  // Types the person's number into the pick list's field, which selects its row.
  static void choose(PersonComboBox& combo, int number) {
    combo.editField()->clear();
    QTest::keyClicks(combo.editField(), QString::number(number));
  }

  CurrentFolder folder_;
  PickListWorld world_;
  ScriptedDialogs dialogs_;
  ReportPrinter printer_;
  RecordingHelp help_;
  Printouts printouts_;
};

}  // namespace kinvela::test
