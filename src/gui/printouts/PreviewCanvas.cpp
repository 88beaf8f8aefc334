/*
 * Paints the print job's preview through two surfaces, one on the widget for drawing and one on
 * the printer for measuring.
 */
#include "gui/printouts/PreviewCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>

#include "core/printouts/ReportPreview.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/Printer.h"

namespace kinvela {

PreviewCanvas::PreviewCanvas(PrintJob& job, const ReportContext& context, Printer& printer,
                             QWidget* parent)
    : QWidget(parent), job_(job), context_(context), printer_(printer) {
  // Qt does not clear the background before a paint, so paintEvent has to fill the exposed
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
  if (paused_) return;
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().button());
  PainterSurface surface(painter, event->rect());
  PainterSurface measuring(&printer_.qprinter());
  drawPreview(job_, context_, surface, measuring);
}

}  // namespace kinvela
