/*
 * Gathers one compiled-in PNG per listed size into a single icon for Qt to choose from.
 */
#include "gui/platform/ProgramIcon.h"

#include "core/installer/ProgramGroup.h"

namespace kinvela {

QIcon programIcon() {
  QIcon icon;
  for (const int size : kProgramIconSizes) {
    icon.addFile(QStringLiteral(":/icons/kinvel2-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace kinvela
