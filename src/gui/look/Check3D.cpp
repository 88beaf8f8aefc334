#include "gui/look/Check3D.h"

namespace kinvela {

// Cells of the box by state, and the 44 characters of text drawn.
Check3D::Check3D(const QString& text, QWidget* parent)
    : ThreeStateButton(text, {{8, 21, 34}, 44}, parent) {}

void Check3D::toggle() {
  if (getCheck() == 2) return;
  setCheck(getCheck() == 1 ? 0 : 1);
}

}  // namespace kinvela
