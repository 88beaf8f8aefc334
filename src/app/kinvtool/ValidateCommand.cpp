// kinvtool validate: the findings of the data validation, one a line, in the report's order,
// and with --pdf the printout "Data-validation" as the program prints it.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolProfile.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/database/FileBytes.h"
#include "core/database/Validation.h"
#include "core/printouts/PrintJob.h"
#include "core/printouts/ReportPrintout.h"
#include "core/text/StringTable.h"
#include "core/text/Windows1252.h"
#ifdef KINVTOOL_WITH_QT
#include "app/kinvtool/ReportPdf.h"
#endif

namespace kinvela::tool {

namespace {

constexpr int kNoBadDataText = 28;  // "No bad data was found"

// The finding's text followed by the data it concerns, when it shows any.
std::string findingLine(const ValidationFinding& finding, const Database& database,
                        DateFormat format, const Today& today) {
  std::string line = text(findingTextId(finding));
  const std::string value = findingValue(finding, database, format, today);
  if (!value.empty()) line += ' ' + value;
  return line;
}

// The report of findings as a PDF file; the exit status.
int writePdf(std::vector<ValidationFinding> findings, const Database& database,
             const Profile& profile, const Today& today, const std::string& file) {
  if (findings.empty()) {
    std::fprintf(stderr, "kinvtool: %s\n", text(kNoBadDataText).c_str());
    return 0;
  }
  PrintJob job;
  job.kind = ReportKind::validation;
  job.include = Include::none;
  job.setHeadline(true);
  job.set.entries = std::move(findings);
  job.printoutFont = profile.printoutFont;
#ifdef KINVTOOL_WITH_QT
  const ReportContext context{database, profile, today, currentFolder()};
  const std::string error = writeReportPdf(job, context, file);
  return error.empty() ? 0 : failure(file, error);
#else
  (void)database;
  (void)today;
  return failure(file, "this kinvtool is built without Qt and prints no PDF");
#endif
}

}  // namespace

int runValidate(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"format", "today", "pdf"}, {});
  if (!args || args->positional.size() != 1) return usageError(kValidateUsage);
  // The profile's date format, as the program validates, unless --format gives another.
  auto loaded = toolProfile(*args);
  if (!loaded) return 1;
  Profile& profile = *loaded;
  if (const auto formatText = args->option("format")) {
    const auto number = parseNumber(*formatText, 0, kDateFormatCount - 1);
    if (!number) return usageError(kValidateUsage);
    profile.dateFormat = static_cast<DateFormat>(*number);
  }
  const DateFormat format = profile.dateFormat;
  const auto today = todayOption(*args);
  if (!today) return usageError(kValidateUsage);

  const std::string& file = args->positional[0];
  const auto pdf = args->option("pdf");
  if (pdf && isSameFile(file, *pdf)) return outputIsInput(*pdf);
  Database database;
  if (const auto error = readDatabase(database, file)) return failure(file, describe(*error));

  std::vector<ValidationFinding> findings = validationFindings(database, format, *today);
  for (const ValidationFinding& finding : findings) {
    std::printf("%d\t%u\t%s\n", finding.number, static_cast<unsigned>(finding.code),
                windows1252ToUtf8(findingLine(finding, database, format, *today)).c_str());
  }
  return pdf ? writePdf(std::move(findings), database, profile, *today, *pdf) : 0;
}

}  // namespace kinvela::tool
