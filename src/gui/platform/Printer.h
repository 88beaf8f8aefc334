#pragma once

#include <QString>
#include <memory>

#include "gui/platform/PainterSurface.h"

class QPrinter;
class QWidget;

namespace kinvela {

class SystemDialogs;

// The program's printer: the system's default printer, or printing to a PDF file when
// the system has none, so that there is always a printer to lay out and print on.
class Printer {
 public:
  enum class Destination { systemPrinter, pdfFile };

  // pdfFile: where printing goes when there is no system printer, or always when the
  // destination is the PDF file.
  explicit Printer(const QString& pdfFile = defaultPdfFile(),
                   Destination destination = Destination::systemPrinter);
  virtual ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // "kinvela.pdf" in the current folder, where the program keeps its files.
  static QString defaultPdfFile();

  QPrinter& qprinter() { return *printer_; }
  bool printsToPdf() const;
  QString printerName() const;
  // Where the output goes: the PDF file, or the system printer's queue.
  QString portName() const;

  // Measures texts as the printer will print them (its information context); the same
  // object for the whole run, always on the current settings.
  const Surface& printerSurface() const { return *surface_; }
  // The printer's vertical pixels per millimetre x 19.5 / 72: what the font chooser's
  // heights are divided by.
  double printerScale() const { return scale_; }

  // Qt's printer set-up dialog; the measuring surface and the scale follow the new
  // settings. true when confirmed.
  bool setup(QWidget* owner, SystemDialogs& dialogs);
  // Takes up the printer's current settings in printerScale (after a print dialog).
  void refresh();

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PainterSurface> surface_;
  double scale_ = 1.0;
};

}  // namespace kinvela
