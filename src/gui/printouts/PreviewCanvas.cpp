#include "gui/printouts/PreviewCanvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/printouts/ReportPreview.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela {

PreviewCanvas::PreviewCanvas(PrintJob& job, const ReportContext& context, QWidget* parent)
    : QWidget(parent), job_(job), context_(context) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
  if (paused_) return;
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().button());
  PainterSurface surface(painter, event->rect());
  drawPreview(job_, context_, surface);
}

}  // namespace kinvela
