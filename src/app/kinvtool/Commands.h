#pragma once

namespace kinvela::tool {

// Each subcommand gets the whole argv; its own words start at argv[2].
// It returns the exit status: 0 done, 1 a finding or failure, 2 wrong arguments.
using Command = int (*)(int argc, char** argv);

}  // namespace kinvela::tool
