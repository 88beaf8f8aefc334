#pragma once

#include <QWidget>

namespace kinvela {

class Printer;
struct PrintJob;
struct ReportContext;

// The area of the printout window the sheets are painted on, as tall as the sheets. Every
// paint runs the whole preview again; only the lines in the exposed area are drawn. The
// pages are laid out on the printer's measures, so they break where the print does.
class PreviewCanvas : public QWidget {
  Q_OBJECT

 public:
  PreviewCanvas(PrintJob& job, const ReportContext& context, Printer& printer,
                QWidget* parent = nullptr);

  // While paused (the job is being printed) paints draw nothing.
  void setPaused(bool paused) { paused_ = paused; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PrintJob& job_;
  const ReportContext& context_;
  Printer& printer_;
  bool paused_ = false;
};

}  // namespace kinvela
