#pragma once

#include <QPalette>

namespace kinvela {

// The flat grey palette of the look: light-grey windows and buttons with white and
// black edges, black text, white edit fields, navy selections.
QPalette lookPalette();

// Gives the whole application the look: Qt's "Windows" style, whose flat 3-D edges
// match the custom controls, the look's palette and the dialog font everywhere, so push
// buttons, menus and message boxes look like the rest. Needs the QApplication.
void useLookStyle();

}  // namespace kinvela
