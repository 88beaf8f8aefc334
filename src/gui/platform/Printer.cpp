/*
 * Holds a QPrinter and a measuring surface on it, and derives the font scale from the two. The
 * constructor settles on the system printer or the PDF file; the names reported afterwards follow
 * the printer's output format. Whoever changes the printer's settings outside setup must call
 * refresh, or the scale stays on the old ones.
 */
#include "gui/platform/Printer.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include "gui/platform/SystemDialogs.h"

namespace kinvela {

namespace {
constexpr int kPdfResolution = 300;
}  // namespace

Printer::Printer(const QString& pdfFile, Destination destination) {
  const QPrinterInfo system =
      destination == Destination::systemPrinter ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
  if (!system.isNull()) {
    printer_ = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
  } else {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(kPdfResolution);
    printer_->setOutputFileName(pdfFile);
  }
  // The surface keeps a pointer to the printer, so the printer must exist first and outlive it.
  surface_ = std::make_unique<PainterSurface>(printer_.get());
  refresh();
}

Printer::~Printer() = default;

QString Printer::defaultPdfFile() {
  return QDir::current().filePath(QStringLiteral("kinvela.pdf"));
}

bool Printer::printsToPdf() const { return printer_->outputFormat() == QPrinter::PdfFormat; }

QString Printer::printerName() const {
  return printsToPdf() ? QStringLiteral("PDF file") : printer_->printerName();
}

QString Printer::portName() const {
  return printsToPdf() ? QDir::toNativeSeparators(printer_->outputFileName())
                       : printer_->printerName();
}

void Printer::refresh() {
  const DeviceCaps caps = surface_->deviceCaps();
  // 3000 pixels over 254 mm give 11.81 x 19.5 / 72, about 3.2; an unknown height gives 1.0, so
  // that dividing by the scale still works.
  scale_ = caps.heightMm > 0 ? static_cast<double>(caps.heightPixels) / caps.heightMm * 19.5 / 72.0
                             : 1.0;
}

bool Printer::setup(QWidget* owner, SystemDialogs& dialogs) {
  const bool confirmed = dialogs.printerSetupDialog(owner, *printer_);
  refresh();
  return confirmed;
}

}  // namespace kinvela
