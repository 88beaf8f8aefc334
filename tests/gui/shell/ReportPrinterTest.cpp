/*
 * Runs real print jobs into PDF files and checks the result, the progress dialog and the pages
 * written. The printouts here look at the printer's progress dialog from inside printPage, since
 * it exists only while the job runs, and keep what they saw for the test to compare afterwards.
 * Scripted dialogs stand in for the user's answer to the print dialog.
 */
#include "gui/shell/ReportPrinter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "GuiTestSupport.h"
#include "core/draw/Printout.h"
#include "gui/shell/PrintAbortDialog.h"

namespace kinvela {
namespace {

// A printout of pageCount pages that notes what the progress dialog showed on each.
class NotingPrintout : public Printout {
 public:
  NotingPrintout(ReportPrinter& printer, int pageCount)
      : Printout("Person-print"), printer_(printer), pageCount_(pageCount) {}

  void printPage(int page, Surface& surface) override {
    surface.setFont(makeFont("Arial", -50, 400));
    surface.drawText(Point{100, 100}, "Page " + std::to_string(page));
    PrintAbortDialog* dialog = printer_.progressDialog();
    // A missing dialog is noted as an empty string, so the list still gets one entry for each page
    // printed.
    shown.push_back(dialog ? dialog->controlText(PrintAbortDialog::kPage) : QString());
    if (dialog && page == 2) test::saveScreenshot(*dialog, QStringLiteral("PrintAbortDialog"));
    // The click comes after the page was noted, so a job cancelled on page 2 leaves two entries.
    // The default of 0 matches no page, as numbering starts at 1.
    if (dialog && page == cancelOnPage)
      static_cast<QPushButton*>(dialog->control(PrintAbortDialog::kCancel))->click();
  }
  // With a pageCount of 3 this is true for 1 and 2 and false for 3, which ends the job.
  bool hasNextPage(int page) override { return page < pageCount_; }

  std::vector<QString> shown;
  int cancelOnPage = 0;

 private:
  ReportPrinter& printer_;
  int pageCount_;
};

// Puts the file in the parent of the screenshot folder; cleanPath folds the ".." away. The macro
// must be a string literal, as it is joined to one here.
QString pdfFile(const char* name) {
  return QDir::cleanPath(QStringLiteral(KINVELA_SCREENSHOT_DIR "/../") + QString::fromLatin1(name));
}

// Counts page objects by searching the raw bytes. The character after "/Page" is part of each
// pattern so that the page tree's "/Type /Pages" is not counted too. Returns -1 if the file can't
// be opened, which no expected count equals.
int pagesIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>") +
                          pdf.count("/Type /Page "));
}

TEST(ReportPrinterTest, PrintsEveryPageAndShowsEachPageNumberBeforeIt) {
  const QString path = pdfFile("report-printer-test.pdf");
  // Removes the output of an earlier run, so that the pages counted below can only come from this
  // job.
  QFile::remove(path);
  ReportPrinter printer(path, Printer::Destination::pdfFile);
  test::ScriptedDialogs dialogs;
  NotingPrintout printout(printer, 3);
  EXPECT_EQ(printer.print(nullptr, printout, dialogs, false), ReportPrinter::Result::printed);
  EXPECT_EQ(printout.shown, (std::vector<QString>{QStringLiteral("Printing page 1 of"),
                                                  QStringLiteral("Printing page 2 of"),
                                                  QStringLiteral("Printing page 3 of")}));
  EXPECT_EQ(printer.progressDialog(), nullptr);
  EXPECT_EQ(pagesIn(path), 3);
}

TEST(ReportPrinterTest, TheProgressDialogNamesTheDocumentPrinterAndPort) {
  const QString path = pdfFile("report-printer-names.pdf");
  ReportPrinter printer(path, Printer::Destination::pdfFile);
  test::ScriptedDialogs dialogs;
  // Copies the dialog's texts into members while the page prints, because the dialog is gone once
  // print returns.
  struct Names : Printout {
    explicit Names(ReportPrinter& p) : Printout("Validation"), printer(p) {}
    void printPage(int, Surface&) override {
      PrintAbortDialog* dialog = printer.progressDialog();
      caption = dialog->windowTitle();
      document = dialog->controlText(PrintAbortDialog::kDocument);
      device = dialog->controlText(PrintAbortDialog::kPrinter);
      port = dialog->controlText(PrintAbortDialog::kPort);
    }
    bool hasNextPage(int) override { return false; }
    ReportPrinter& printer;
    QString caption, document, device, port;
  } printout(printer);
  printer.print(nullptr, printout, dialogs, false);
  EXPECT_EQ(printout.caption, QStringLiteral("Print"));
  EXPECT_EQ(printout.document, QStringLiteral("Validation"));
  EXPECT_EQ(printout.device, QStringLiteral("on PDF file"));
  // Only the two ends are compared, as the folder between them depends on where the build keeps
  // its screenshots.
  EXPECT_TRUE(printout.port.startsWith(QStringLiteral("connected to ")));
  EXPECT_TRUE(printout.port.endsWith(QStringLiteral("report-printer-names.pdf")));
}

TEST(ReportPrinterTest, CancelStopsThePrintJob) {
  const QString path = pdfFile("report-printer-cancel.pdf");
  ReportPrinter printer(path, Printer::Destination::pdfFile);
  test::ScriptedDialogs dialogs;
  NotingPrintout printout(printer, 5);
  printout.cancelOnPage = 2;
  EXPECT_EQ(printer.print(nullptr, printout, dialogs, false), ReportPrinter::Result::cancelled);
  EXPECT_EQ(printout.shown.size(), 2u);
}

TEST(ReportPrinterTest, CancellingThePrintDialogPrintsNothing) {
  ReportPrinter printer(pdfFile("report-printer-none.pdf"), Printer::Destination::pdfFile);
  test::ScriptedDialogs dialogs;
  dialogs.printAnswer = false;
  NotingPrintout printout(printer, 2);
  // The last argument is true only in this test, where the scripted refusal has to count. The
  // result is the same as for a job cancelled midway, so the empty list is what shows that no page
  // was started.
  EXPECT_EQ(printer.print(nullptr, printout, dialogs, true), ReportPrinter::Result::cancelled);
  EXPECT_TRUE(printout.shown.empty());
}

}  // namespace
}  // namespace kinvela
