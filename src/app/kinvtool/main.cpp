// kinvtool: the core without a window, for scripting, conversion and checking.

#include <cstdio>
#include <cstring>

#include "app/kinvtool/Commands.h"

namespace kinvela::tool {

namespace {

int runHelp(int, char**);

struct Subcommand {
  const char* name;
  Command run;
  const char* usage;
};

constexpr Subcommand kSubcommands[] = {
    {"help", runHelp, "help"},
};

void printUsage(std::FILE* to) {
  std::fputs("usage: kinvtool <command> ...; commands:\n", to);
  for (const auto& c : kSubcommands) std::fprintf(to, "  kinvtool %s\n", c.usage);
}

int runHelp(int, char**) {
  printUsage(stdout);
  return 0;
}

}  // namespace

}  // namespace kinvela::tool

int main(int argc, char** argv) {
  using namespace kinvela::tool;
  if (argc >= 2) {
    for (const auto& c : kSubcommands) {
      if (std::strcmp(argv[1], c.name) == 0) return c.run(argc, argv);
    }
  }
  printUsage(stderr);
  return 2;
}
