/*
 * Paints a button as an index-card tab. setMarked only stores the state and asks for a repaint,
 * where the caption colour is chosen; clearing the mark on other tabs is left to the caller.
 */
#include "gui/shell/FileCardTab.h"

#include <QPainter>
#include <QPolygon>

#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"

namespace kinvela {

FileCardTab::FileCardTab(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  // Clicking a tab leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
}

void FileCardTab::setMarked(bool marked) {
  marked_ = marked;
  update();
}

void FileCardTab::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // These are the last pixels inside the widget. For 80 by 20, right is 79 and bottom 19, so the
  // outline runs (0,19), (0,5), (5,0), (74,0), (79,5), (79,19).
  const int right = width() - 1;
  const int bottom = height() - 1;
  const QPolygon outline({QPoint(0, bottom), QPoint(0, kCorner), QPoint(kCorner, 0),
                          QPoint(right - kCorner, 0), QPoint(right, kCorner), QPoint(right, bottom)});
  painter.setBrush(toQColor(kLightGrey));
  painter.setPen(toQColor(kBlack));
  painter.drawPolygon(outline);

  // The bevel one pixel inside the outline: light from the top left, shadow on the right.
  painter.setPen(toQColor(kWhite));
  painter.drawPolyline(QPolygon({QPoint(1, bottom), QPoint(1, kCorner), QPoint(kCorner, 1),
                                 QPoint(right - kCorner, 1)}));
  painter.setPen(toQColor(kGrey));
  painter.drawPolyline(QPolygon({QPoint(right - kCorner, 1), QPoint(right - 1, kCorner),
                                 QPoint(right - 1, bottom)}));

  painter.setPen(toQColor(marked_ ? kRed : kBlack));
  painter.setFont(font());
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

}  // namespace kinvela
