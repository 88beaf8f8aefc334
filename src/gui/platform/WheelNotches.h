#pragma once

#include <QPoint>

namespace kinvela {

// Adds up a wheel's turns into whole notches, so that a fine-grained wheel moves as far
// as a notched one once its turns make a notch. Positive notches turn away from the user.
class WheelNotches {
 public:
  QPoint turn(QPoint angleDelta);

 private:
  QPoint rest_;  // the part of a notch turned so far
};

}  // namespace kinvela
