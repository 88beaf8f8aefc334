/*
 * Shows how far a long job has come, as a bar and a percentage in a window of its own. setTotal
 * fixes the scale and must come before show(value), which works out the bar's end and the
 * percentage and repaints; paint only reads those stored results.
 */
#include "gui/look/ProgressMeter.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela {

namespace {
constexpr int kTextBackground = 7;
}  // namespace

ProgressMeter::ProgressMeter(QWidget* parent, const QString& title) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("speedometer"));
  setWindowTitle(title);
  setGeometry(130, 250, 405, 90);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(kButtonFace));
  setPalette(palette);
  setAutoFillBackground(true);
  QWidget::show();
}

void ProgressMeter::setTotal(std::int32_t total) {
  total_ = total;
  // Job units per pixel of the bar: a total of 680 gives 2.0. The picture changes only with the
  // next show(value).
  scale_ = total / 340.0;
}

void ProgressMeter::show(std::int32_t value) {
  // An empty job counts as done at once; nothing is divided by zero.
  if (total_ <= 0) {
    lastRight_ = kBarLeft + kBarWidth;
    percent_ = 100;
  } else {
    // With a total of 200, a value of 50 puts the bar's end at 31 + 85 = 116 and the percentage at
    // 25.
    const std::int32_t shown = std::clamp(value, 0, total_);
    lastRight_ = kBarLeft + static_cast<int>(std::lround(shown / scale_));
    percent_ = static_cast<int>(std::lround(shown * 100.0 / total_));
  }
  // repaint() draws at once, where update() would wait for an event loop that a busy job may not
  // reach.
  repaint();
}

void ProgressMeter::paint(Surface& surface) const {
  surface.setPen({});
  surface.setBrush(Brush::solid(kWhite));
  surface.rectangle({30, 25, 370, 45});
  surface.fillRect({kBarLeft, 26, lastRight_, 44}, paletteBrush(13));
  char text[16];
  std::snprintf(text, sizeof text, "%5d %%", percent_);
  surface.setBackgroundMode(BackgroundMode::opaque);
  surface.setBackgroundColour(paletteColour(kTextBackground));
  surface.setTextColour(kBlack);
  surface.drawText(Point{180, 5}, text);
}

void ProgressMeter::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PainterSurface surface(painter, event->rect());
  surface.setFont(makeFont("Arial", -12, 400));
  paint(surface);
}

}  // namespace kinvela
