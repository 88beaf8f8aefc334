/*
 * Banks wheel angles until they make whole notches.
 */
#include "gui/platform/WheelNotches.h"

#include <QWheelEvent>

namespace kinvela {

QPoint WheelNotches::turn(QPoint angleDelta) {
  constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
  rest_ += angleDelta;
  // Integer division drops the fraction: turns of 100 and then 50 give 0, then 1 with 30 kept.
  const QPoint notches(rest_.x() / kNotch, rest_.y() / kNotch);
  rest_ -= notches * kNotch;
  return notches;
}

}  // namespace kinvela
