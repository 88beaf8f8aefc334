/*
 * Paints one line of text shortened in the middle to fit the widget; the shortened form is worked
 * out afresh at each paint, so a resize needs no handling of its own.
 */
#include "gui/shell/PathLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"

namespace kinvela {

PathLabel::PathLabel(QWidget* parent) : QWidget(parent) {}

void PathLabel::setText(const QString& text) {
  text_ = text;
  setToolTip(text);
  update();
}

QString PathLabel::shownText() const {
  // Measured with the same font() that paintEvent draws with, otherwise the result could overrun
  // the width.
  return QFontMetrics(font()).elidedText(text_, Qt::ElideMiddle, width());
}

void PathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), toQColor(kLightGrey));
  painter.setPen(toQColor(kBlack));
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

}  // namespace kinvela
