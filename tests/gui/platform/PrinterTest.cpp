/*
 * Checks that a printer writing to a PDF file takes its scale from its own surface, and that an
 * accepted set-up makes that surface follow the paper.
 */
#include "gui/platform/Printer.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QPrinter>

#include "GuiTestSupport.h"

namespace kinvela {
namespace {

TEST(PrinterTest, APdfPrinterMeasuresAtItsResolution) {
  Printer printer(QDir::temp().filePath(QStringLiteral("kinvela-printer-test.pdf")),
                  Printer::Destination::pdfFile);
  EXPECT_TRUE(printer.printsToPdf());
  const DeviceCaps caps = printer.printerSurface().deviceCaps();
  EXPECT_EQ(caps.pixelsPerInchY, 300);
  ASSERT_GT(caps.heightMm, 0);
  EXPECT_DOUBLE_EQ(printer.printerScale(),
                   static_cast<double>(caps.heightPixels) / caps.heightMm * 19.5 / 72.0);
  // 300 dots an inch is about 11.81 a millimetre, which times 19.5 / 72 gives about 3.2; the
  // tolerance takes up rounding in the height in millimetres.
  EXPECT_NEAR(printer.printerScale(), 300 / 25.4 * 19.5 / 72.0, 0.05);
  EXPECT_TRUE(printer.portName().endsWith(QStringLiteral("kinvela-printer-test.pdf")));
}

TEST(PrinterTest, SetupTakesUpTheNewPaper) {
  Printer printer(QDir::temp().filePath(QStringLiteral("kinvela-printer-test.pdf")),
                  Printer::Destination::pdfFile);
  // Turned directly on the Qt printer, so the surface is seen to follow once setup has been
  // accepted.
  printer.qprinter().setPageOrientation(QPageLayout::Landscape);
  test::ScriptedDialogs dialogs;
  dialogs.printAnswer = true;
  EXPECT_TRUE(printer.setup(nullptr, dialogs));
  const DeviceCaps caps = printer.printerSurface().deviceCaps();
  EXPECT_GT(caps.widthPixels, caps.heightPixels);
}

}  // namespace
}  // namespace kinvela
