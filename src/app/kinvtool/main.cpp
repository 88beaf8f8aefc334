// kinvtool: the core without a window, for scripting, conversion and checking.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"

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

constexpr Subcommand kSubcommands[] = {
    {"help", runHelp, kHelpUsage},
    {"date", runDate, kDateUsage},
    {"convert-dates", runConvertDates, kConvertDatesUsage},
    {"new", runNew, kNewUsage},
    {"info", runInfo, kInfoUsage},
    {"check", runCheck, kCheckUsage},
    {"copy", runCopy, kCopyUsage},
    {"generate", runGenerate, kGenerateUsage},
    {"compress", runCompress, kCompressUsage},
    {"expand", runExpand, kExpandUsage},
    {"import", runImport, kImportUsage},
    {"export", runExport, kExportUsage},
    {"persons", runPersons, kPersonsUsage},
    {"tree", runTree, kTreeUsage},
    {"validate", runValidate, kValidateUsage},
    {"search", runSearch, kSearchUsage},
    {"stats", runStats, kStatsUsage},
    {"report", runReport, kReportUsage},
};

// What the command printed may still sit in the buffer; a full disk or a closed pipe
// that took none of it makes the run a failure, which a script must be told.
int withOutputWritten(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  std::fprintf(stderr, "kinvtool: standard output: %s\n", std::strerror(errno));
  return status == 0 ? 1 : status;
}

int runHelp(int argc, char**) {
  if (argc != 2) return usageError(kHelpUsage);
  std::puts("usage: kinvtool <command> ...; commands:");
  for (const auto& c : kSubcommands) std::printf("  kinvtool %s\n", c.usage);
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
      if (std::strcmp(argv[1], c.name) == 0) return withOutputWritten(c.run(argc, argv));
    }
  }
  if (argc < 2) {
    std::fputs("usage: kinvtool <command> ...; \"kinvtool help\" lists the commands\n", stderr);
  } else {
    std::fprintf(stderr, "kinvtool: %s: no such command; \"kinvtool help\" lists the commands\n",
                 argv[1]);
  }
  return 2;
}
