/*
 * Paints a captioned frame by handing its text and font to paintControl3D, while staying beneath
 * its sibling controls.
 */
#include "gui/look/GroupBox3D.h"

#include <QPaintEvent>
#include <QPainter>

#include "gui/look/DialogLook.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {
constexpr int kMaxGroupText = 49;
}  // namespace

GroupBox3D::GroupBox3D(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  lower();  // the grouped controls lie over it
  // Mouse events go to whatever lies beneath, as if the box were not there.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupBox3D::setText(const QString& text) {
  text_ = text;
  update();
}

void GroupBox3D::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PainterSurface surface(painter, event->rect());
  surface.setQFont(font());
  paintControl3D(surface, {0, 0, width(), height()},
                 {ControlClass::button, kFrameGroup, 0, toWindows1252(text_.left(kMaxGroupText))});
}

}  // namespace kinvela
