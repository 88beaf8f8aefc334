#pragma once

#include <QKeyEvent>

namespace kinvela {

// Alt with a character is a command, never typing: when no enabled control has it as
// its accelerator, a text field must not insert the character. Ctrl+Alt is AltGr on
// some keyboards and still types.
inline bool isAcceleratorKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const QString text = event.text();
  return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !text.isEmpty() &&
         text.front().isPrint();
}

}  // namespace kinvela
