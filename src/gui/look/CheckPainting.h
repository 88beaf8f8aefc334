#pragma once

#include <string_view>

#include "core/draw/Surface.h"

namespace kinvela {

// The box drawing that check boxes and radio buttons share: the box image, a cell of
// "custcbit1" chosen by cellLeft, beside the text, both centred on the control's height.
struct CheckBoxPicture {
  int cellLeft = 8;       // x of the 13 x 13 cell in the bitmap
  std::string_view text;  // Windows-1252, already cut to the control's length
  bool focused = false;   // a dotted rectangle around the text
};

// Paints in the surface's current font (the dialog's); height is the control's.
void paintCheckBox(Surface& surface, const Rect& area, int height, const CheckBoxPicture& picture);

}  // namespace kinvela
