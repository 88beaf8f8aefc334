#pragma once

#include <optional>

#include "app/kinvtool/Arguments.h"
#include "core/shell/Profile.h"

namespace kinvela::tool {

// The profile kinvtool works with, as the program finds its own: the file given with
// --profile, else knv2prof.dat in the current folder; the installation values when
// knv2prof.dat is missing or not a profile file, and when the file named with --profile
// does not exist (so "--profile none" asks for them). A file named with --profile that
// is there but is not a profile file is a mistake: the failure is printed, the result is
// nullopt.
std::optional<Profile> toolProfile(const Arguments& args);

}  // namespace kinvela::tool
