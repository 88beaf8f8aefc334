#pragma once

namespace kinvela {

// The hour-glass (on) or the arrow (off), at once. Calls do not nest: one "off" after
// several "on" gives the arrow.
void setWaitCursor(bool on);

}  // namespace kinvela
