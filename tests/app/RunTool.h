#pragma once

#include <string>
#include <vector>

namespace kinvela::test {

struct ToolRun {
  int exitCode = -1;  // -1 when it could not be started or did not exit normally
  std::string out;
  std::string err;
};

// Runs the built kinvtool with these arguments (no shell in between) and collects what
// it writes to standard output and standard error.
ToolRun runKinvtool(const std::vector<std::string>& arguments);

}  // namespace kinvela::test
