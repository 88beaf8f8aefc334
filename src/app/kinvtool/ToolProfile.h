#pragma once

#include "app/kinvtool/Arguments.h"
#include "core/shell/Profile.h"

namespace kinvela::tool {

// The profile kinvtool works with, as the program finds its own: the file given with
// --profile, else knv2prof.dat in the current folder; the installation values when
// there is no such file or it is not a profile file.
Profile toolProfile(const Arguments& args);

}  // namespace kinvela::tool
