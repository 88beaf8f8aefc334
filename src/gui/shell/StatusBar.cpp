/*
 * Keeps a row of text cells and draws them on a strip that clings to the lower edge of its owner.
 * Cell positions are fixed when a cell is added, using the measuring surface, so painting only has
 * to draw them. An event filter on the owner moves the strip at each resize.
 */
#include "gui/shell/StatusBar.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela {

namespace {

constexpr int kFirstCellX = 10;

Surface& withStockFont(Surface& surface) {
  surface.setFont(stockVariableFont());
  return surface;
}

}  // namespace

// The initializers depend on the order of the members: screen_ must exist before measuring_ refers
// to it, and the stock font must be selected there before height_ measures "G".
StatusBar::StatusBar(QWidget* owner, Surface* measuring)
    : QWidget(owner),
      screen_(measuring ? nullptr : std::make_unique<PainterSurface>()),
      measuring_(withStockFont(measuring ? *measuring : *screen_)),
      height_(measuring_.textExtent("G").height + 8) {
  setObjectName(QStringLiteral("StatusBar"));
  if (owner != nullptr) owner->installEventFilter(this);
  followOwner();
}

StatusBar::~StatusBar() = default;

void StatusBar::clear() {
  nextX_ = kFirstCellX;
  cells_.clear();
  update();
}

// With a text 30 wide, the first cell runs from 10 to 52 and the next one starts at 66: 12 of room
// inside the cell, then a gap of 14.
void StatusBar::addCell(std::string_view text) {
  const int width = measuring_.textWidth(text);
  cells_.push_back({std::string(text), nextX_, nextX_ + width + 12});
  nextX_ += width + 26;
  update();
}

void StatusBar::paint(Surface& surface, int width) const {
  const Rect strip{0, 0, width, height_};
  surface.fillRect(strip, Brush::solid(kLightGrey));
  surface.setPen({});
  surface.line({strip.left, strip.top}, {strip.right, strip.top});
  drawFrame(surface, {strip.left, strip.top + 1, strip.right, strip.bottom}, kFrameRaised);
  // Below the black line at the top and inside the raised frame; at a height of 21 the cells run
  // from 3 to 19.
  const int innerTop = strip.top + 1 + 2;
  const int innerBottom = strip.bottom - 2;
  surface.setFont(stockVariableFont());
  surface.setBackgroundMode(BackgroundMode::transparent);
  surface.setTextColour(kBlack);
  for (const Cell& cell : cells_) {
    const Rect box{cell.left, innerTop, cell.right, innerBottom};
    drawFrame(surface, box, kFrameSunken);
    surface.drawText(box, cell.text, kTextCentre | kTextTop | kTextSingleLine | kTextNoClip);
  }
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) followOwner();
  return QWidget::eventFilter(watched, event);
}

void StatusBar::followOwner() {
  const QWidget* owner = parentWidget();
  if (owner == nullptr) return;
  setGeometry(0, owner->height() - height_, owner->width(), height_);
  // Keeps the strip above the owner's other children, which may reach under it.
  raise();
}

void StatusBar::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PainterSurface surface(painter, event->rect());
  paint(surface, width());
}

}  // namespace kinvela
