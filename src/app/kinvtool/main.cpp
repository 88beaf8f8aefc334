// kinvtool: the core without a window, for scripting, conversion and checking.

#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/kinvtool/Commands.h"

namespace kinvela::tool {

namespace {

// Declared ahead of its body because the table below refers to it, while the body prints that same
// table.
int runHelp(int, char**);

// Ties the word typed on the command line to the function that handles it and to the usage line
// shown for it.
struct Subcommand {
  const char* name;
  Command run;
  const char* usage;
};

// Serves both dispatch and help, so a command added here becomes callable and listed at once. The
// order is that of the printed help. Names must differ, because the first match wins.
constexpr Subcommand kSubcommands[] = {
    {"help", runHelp, "help"},
    {"date", runDate, "date [--format 0-7] [--today YYYY-MM-DD] TEXT"},
    {"convert-dates", runConvertDates, "convert-dates IN.gen OUT.gen --from 0-7 --to 1-7 [--today YYYY-MM-DD]"},
    {"new", runNew, "new OUT.gen"},
    {"info", runInfo, "info FILE.gen"},
    {"check", runCheck, "check [--clean] FILE.gen"},
    {"copy", runCopy, "copy IN.gen OUT.gen"},
    {"generate", runGenerate, "generate OUT.gen [--persons 1-16380] [--seed N] [--format 1-7]"},
    {"compress", runCompress, "compress IN OUT"},
    {"expand", runExpand, "expand IN OUT"},
    {"import", runImport, "import FILE.ged OUT.gen | import FILE.ged --into DB.gen  [--list]"},
    {"export", runExport, "export IN.gen OUT.ged [--mode 1-6] [--person N] [--today YYYY-MM-DD]"},
    {"persons", runPersons,
     "persons DB.gen [--sort 1-5] [--ids] [--format 0-7] [--today YYYY-MM-DD]"},
    {"tree", runTree,
     "tree DB.gen --person N --kind 1-6 [--output poster|book [--index]] [--generations G] "
     "[--format 0-7] [--today YYYY-MM-DD] --layout | --png FILE | --pdf FILE"},
    {"validate", runValidate, "validate DB.gen [--format 0-7] [--today YYYY-MM-DD] [--pdf FILE]"},
    {"search", runSearch,
     "search DB.gen TEXT [--families] [--fields names,dates,places,sources,addresses,notes,other]"},
    {"stats", runStats,
     "stats DB.gen --kind 1-5 [--select all|ancestors|descendants --person N] [--format 0-7] "
     "[--today YYYY-MM-DD] [--pdf FILE]"},
    {"report", runReport,
     "report DB.gen --kind 1-9 [--person N] [--select one|ancestors|descendants|all] "
     "[--sort 0-5] [--data LIST|all|none] [--no-headline] [--format 0-7] [--today YYYY-MM-DD] "
     "(--pdf FILE | --text FILE)"},
};

// The caller picks the stream: requested help goes to standard output, while the complaint about a
// missing or unknown command goes to standard error and stays out of piped results.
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
  // A file-size limit then makes a write fail (EFBIG), reported and cleaned up, instead of
  // killing the program midway through a save.
  std::signal(SIGXFSZ, SIG_IGN);
  using namespace kinvela::tool;
  if (argc >= 2) {
    for (const auto& c : kSubcommands) {
      // The name must match exactly, including case. The handler gets the full argument list, so
      // its own arguments begin at index 2, and its result becomes the exit status.
      if (std::strcmp(argv[1], c.name) == 0) return c.run(argc, argv);
    }
  }
  // Reached with no command or an unknown one; status 2 sets this apart from the help command,
  // which prints the same text and returns 0.
  printUsage(stderr);
  return 2;
}
