/*
 * Paints a framed square whose fill shows an on/off state held in the widget.
 */
#include "gui/look/ColourBox.h"

#include <QPaintEvent>
#include <QPainter>

#include "gui/look/ControlHost.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/PainterSurface.h"

namespace kinvela {

namespace {
constexpr int kOffColour = 12;
}  // namespace

ColourBox::ColourBox(int onColour, QWidget* parent) : QWidget(parent), onColour_(onColour) {}

void ColourBox::setOn(bool on) {
  on_ = on;
  // repaint draws at once, so a change shows even while the caller keeps the event loop waiting.
  repaint();
}

void ColourBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PainterSurface surface(painter, event->rect());
  const Rect client{0, 0, width(), height()};
  const int id = controlId(*this);
  // The control id doubles as the frame style; a box without an id gets the sunken frame.
  drawFrame(surface, client, id == 0 ? kFrameSunken : id);
  surface.fillRect(client.inset(1, 1), paletteBrush(on_ ? onColour_ : kOffColour));
}

}  // namespace kinvela
