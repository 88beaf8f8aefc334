#pragma once

#include "core/shell/Profile.h"

class QWidget;

namespace kinvela {

// The Profile keeps the frames of the program's windows, window k (1-based) in slot k.

// Puts window k where the Profile last kept it; an empty frame (a new or damaged profile)
// leaves the window where it is, so it never vanishes.
void placeFromProfile(QWidget& window, const Profile& profile, int k);

// Keeps the window's frame as window k's, unless it is maximized or minimized.
void storeWindowPlacement(Profile& profile, int k, const QWidget& window);

}  // namespace kinvela
