// kinvtool stats: the figures behind a statistics chart, for scripts and tests.

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolProfile.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/database/FileBytes.h"
#include "core/printouts/ReportPrintout.h"
#include "core/statistics/StatComputation.h"
#include "core/statistics/StatPrintouts.h"
#include "core/text/StringTable.h"
#include "core/text/Windows1252.h"
#ifdef KINVTOOL_WITH_QT
#include "app/kinvtool/ReportPdf.h"
#endif

namespace kinvela::tool {

namespace {

const std::map<std::string, StatInclude> kSelections = {
    {"all", kAllPersons}, {"ancestors", kAncestorsOf}, {"descendants", kDescendantsOf}};

// The statistic's message, as the setup shows it.
constexpr int kNoDataText = 27;
constexpr int kNoDatesText = 35;

// Prints a line per class with its label, count and percentage. The conversion overwrites the
// counts, so it works on a copy and both figures can stand side by side.
void printClasses(const StatResult& counted) {
  StatResult shown = counted;
  classesToPercentages(shown);
  // Classes are numbered from 1 to kStatClasses inclusive; index 0 is not printed.
  for (int i = 1; i <= kStatClasses; ++i) {
    const auto c = static_cast<std::size_t>(i);
    std::printf("%s\t%d\t%d\n", windows1252ToUtf8(counted.classLabel[c]).c_str(),
                counted.classCount[c], shown.classCount[c]);
  }
}

// Prints a line per person with number, birth year and death year, in the order of the list.
void printLifeLines(const StatResult& result) {
  for (const PersonListItem& item : result.lifeLineList) {
    std::printf("%d\t%d\t%d\n", item.person->number(), birthYear(*item.person),
                deathYear(*item.person));
  }
}

// The chart as the printer prints it, into a PDF file.
int printChart(const Database& database, const Profile& profile, const Today& today,
               StatResult& result, const std::string& file) {
#ifdef KINVTOOL_WITH_QT
  // Changes the caller's result in place, so the counts are gone afterwards. Life lines are drawn
  // from persons and not from classes, and are left as they are.
  if (result.statKind != kLifeLines) classesToPercentages(result);
  PrintJob job;
  // The job must be prepared from the result after the conversion, so that the chart shows
  // percentages.
  prepareStatPrint(job, result);
  job.printoutFont = profile.printoutFont;
  const ReportContext context{database, profile, today, currentFolder()};
  const std::string error = writeReportPdf(job, context, file);
  return error.empty() ? 0 : failure(file, error);
#else
  (void)database;
  (void)profile;
  (void)today;
  (void)result;
  return failure(file, "this kinvtool is built without Qt and prints no charts");
#endif
}

}  // namespace

int runStats(int argc, char** argv) {
  const auto args =
      parseArguments(argc, argv, 2, {"kind", "select", "person", "format", "today", "pdf"}, {});
  if (!args || args->positional.size() != 1) return usageError(kStatsUsage);
  const auto kindText = args->option("kind");
  // A missing --kind gives nullopt and is refused below, like a number out of range.
  const auto kind =
      kindText ? parseNumber(*kindText, kChildrenPerMarriage, kLifeLines) : std::nullopt;
  const auto selection = kSelections.find(args->option("select").value_or("all"));
  const auto personText = args->option("person");
  // 0 means that --person was not given. A given number must be at least 1, so the two can't be
  // confused.
  const auto personNumber = personText ? parseNumber(*personText, 1, 16380) : std::optional<int>(0);
  const auto formatText = args->option("format");
  // nullopt means either no --format or a bad one; the check below looks at formatText to tell
  // them apart.
  const auto format = formatText ? parseNumber(*formatText, 0, kDateFormatCount - 1) : std::nullopt;
  const auto today = todayOption(*args);
  if (!kind || selection == kSelections.end() || !personNumber || (formatText && !format) ||
      !today) {
    return usageError(kStatsUsage);
  }
  const bool needsPerson = selection->second != kAllPersons;
  // A person must be given exactly when the selection starts from one. "--select ancestors" alone
  // fails, and so does "--person 5" with the default "all".
  if (needsPerson != (*personNumber != 0)) return usageError(kStatsUsage);

  const std::string& file = args->positional[0];
  const auto pdf = args->option("pdf");
  // Refused before reading, as the chart would replace the database.
  if (pdf && isSameFile(file, *pdf)) return outputIsInput(*pdf);
  Database database;
  if (const auto error = readDatabase(database, file)) return failure(file, describe(*error));
  auto loaded = toolProfile(*args);
  if (!loaded) return 1;
  Profile& profile = *loaded;
  if (format) profile.dateFormat = static_cast<DateFormat>(*format);

  StatRequest request;
  request.kind = static_cast<std::int16_t>(*kind);
  request.include = selection->second;
  if (needsPerson) {
    request.person = database.persons.personByNumber(*personNumber);
    if (!request.person || !request.person->isInUse()) {
      return failure(file, "no person " + std::to_string(*personNumber));
    }
  }
  StatResult result;
  // Only a computed result goes on to be printed. No data and no dates end with status 1 and the
  // statistic's own message, a missing person with the usage text and status 2.
  switch (countStatistic(database, request, profile, *today, result)) {
    case StatOutcome::noData:
      return failure(file, windows1252ToUtf8(text(kNoDataText)));
    case StatOutcome::noDates:
      return failure(file, windows1252ToUtf8(text(kNoDatesText)));
    case StatOutcome::noPerson:
      return usageError(kStatsUsage);
    case StatOutcome::computed:
      break;
  }
  // Returns at once, since printChart may have turned the counts into percentages.
  if (pdf) return printChart(database, profile, *today, result, *pdf);
  if (result.statKind == kLifeLines) {
    printLifeLines(result);
  } else {
    printClasses(result);
  }
  return 0;
}

}  // namespace kinvela::tool
