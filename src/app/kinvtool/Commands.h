#pragma once

namespace kinvela::tool {

// Each subcommand gets the whole argv; its own words start at argv[2].
// It returns the exit status: 0 done, 1 a finding or failure, 2 wrong arguments.
using Command = int (*)(int argc, char** argv);

int runDate(int argc, char** argv);
int runConvertDates(int argc, char** argv);
int runNew(int argc, char** argv);
int runInfo(int argc, char** argv);
int runCheck(int argc, char** argv);
int runCopy(int argc, char** argv);
int runGenerate(int argc, char** argv);
int runCompress(int argc, char** argv);
int runExpand(int argc, char** argv);
int runImport(int argc, char** argv);
int runExport(int argc, char** argv);
int runPersons(int argc, char** argv);
int runTree(int argc, char** argv);
int runValidate(int argc, char** argv);
int runSearch(int argc, char** argv);
int runStats(int argc, char** argv);
int runReport(int argc, char** argv);

}  // namespace kinvela::tool
