/*
 * Draws a label or frame through paintControl3D and lets a label's mnemonic pass the focus on.
 * setText keeps the grabbed shortcut in step with the text, and event handles the key when it
 * comes.
 */
#include "gui/look/Static3D.h"

#include <QPaintEvent>
#include <QPainter>
#include <QShortcutEvent>

#include "gui/look/ControlHost.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"

namespace kinvela {

Static3D::Static3D(const QString& text, std::uint32_t style, QWidget* parent)
    : QWidget(parent), style_(style) {
  setText(text);
}

void Static3D::setText(const QString& text) {
  text_ = text;
  // Without this the old text's key would stay active.
  if (shortcut_ != 0) releaseShortcut(shortcut_);
  const QKeySequence mnemonic = mnemonicOf(text);
  shortcut_ = mnemonic.isEmpty() ? 0 : grabShortcut(mnemonic);
  update();
}

bool Static3D::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    // The focus chain is a ring, so the search ends back here if no widget accepts Tab focus; the
    // shortcut is consumed either way.
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
      if (next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)) {
        next->setFocus(Qt::ShortcutFocusReason);
        break;
      }
    }
    return true;
  }
  return QWidget::event(event);
}

void Static3D::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PainterSurface surface(painter, event->rect());
  surface.setQFont(font());
  paintControl3D(surface, {0, 0, width(), height()},
                 {ControlClass::staticText, controlId(*this), style_, toWindows1252(text_)});
}

}  // namespace kinvela
