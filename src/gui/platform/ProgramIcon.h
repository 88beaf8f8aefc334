#pragma once

#include <QIcon>

namespace kinvela {

// The program's icon in every size it is drawn in (the same pictures the installer puts
// into the desktop's icon theme); the windows of all three programs show it.
QIcon programIcon();

}  // namespace kinvela
