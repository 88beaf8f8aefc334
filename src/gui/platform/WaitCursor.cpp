#include "gui/platform/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace kinvela {

void setWaitCursor(bool on) {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  if (on) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

}  // namespace kinvela
