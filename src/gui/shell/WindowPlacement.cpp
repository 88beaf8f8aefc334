/*
 * Copies window frames between a widget and the numbered slots of the Profile.
 */
#include "gui/shell/WindowPlacement.h"

#include <QWidget>
#include <cstdint>

namespace kinvela {

void placeFromProfile(QWidget& window, const Profile& profile, int k) {
  // Slots count from 1, the vector from 0; a number outside it is ignored.
  if (k < 1 || k > static_cast<int>(profile.windowRects.size())) return;
  const WindowRect& r = profile.windowRects[static_cast<std::size_t>(k - 1)];
  if (r.right > r.left && r.bottom > r.top) {
    window.setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}

void storeWindowPlacement(Profile& profile, int k, const QWidget& window) {
  const QRect g = window.geometry();
  // Right and bottom are exclusive, unlike QRect::right(): left 10 and width 300 store 310, which
  // placeFromProfile turns back into 300.
  storePlacement(profile, k,
                 {static_cast<std::int16_t>(g.left()), static_cast<std::int16_t>(g.top()),
                  static_cast<std::int16_t>(g.left() + g.width()),
                  static_cast<std::int16_t>(g.top() + g.height())},
                 window.isMaximized() || window.isMinimized());
}

}  // namespace kinvela
