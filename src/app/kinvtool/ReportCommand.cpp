// kinvtool report: any printout off screen, as a PDF or as the text "Write to file" writes.

#include <array>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolProfile.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/database/FileBytes.h"
#include "core/draw/RecordingSurface.h"
#include "core/printouts/PrintSetup.h"
#include "core/printouts/ReportRun.h"
#include "core/printouts/SetupRules.h"
#ifdef KINVTOOL_WITH_QT
#include "app/kinvtool/ReportPdf.h"
#endif

namespace kinvela::tool {

namespace {

// The names --data takes, in the order of the data choices.
constexpr std::array<std::string_view, kDataChoiceCount> kDataNames = {
    "sex",        "birth",     "christening", "death",   "burial",  "birthname",
    "occupation", "reference", "user1",       "user2",   "user3",   "marriage",
    "ancno",      "refmat",    "id",          "sources", "picture", "age"};

struct SelectName {
  std::string_view name;
  Include include;
};
constexpr std::array<SelectName, 4> kSelectNames = {{
    {"one", Include::onePerson},
    {"ancestors", Include::ancestors},
    {"descendants", Include::descendants},
    {"all", Include::allPersons},
}};

// The choices named in a comma-separated list, "all" or "none"; nullopt for an unknown name.
std::optional<std::array<bool, kDataChoiceCount>> parseData(const std::string& list) {
  // Starts with all choices false, which is already the answer for "none". An empty list names
  // nothing and ends the same way.
  std::array<bool, kDataChoiceCount> chosen{};
  if (list == "all") chosen.fill(true);
  if (list == "all" || list == "none") return chosen;
  std::istringstream names(list);
  // Names must match exactly, without spaces. "sex,,birth" fails on the empty name in the middle,
  // while "sex," passes, since getline finds nothing after the last comma.
  for (std::string name; std::getline(names, name, ',');) {
    bool known = false;
    for (std::size_t i = 0; i < kDataNames.size(); ++i) {
      // The index in kDataNames is the index of the choice, so the order of that table must follow
      // DataChoice.
      if (kDataNames[i] == name) chosen[i] = known = true;
    }
    if (!known) return std::nullopt;
  }
  return chosen;
}

std::optional<Include> parseSelect(const std::string& name) {
  for (const SelectName& select : kSelectNames) {
    if (select.name == name) return select.include;
  }
  return std::nullopt;
}

// Whom a kind prints when no --select is given: the person dialog's print one person, the
// descendant chart the person's descendants, every other kind everybody.
Include defaultInclude(ReportKind kind) {
  if (kind == ReportKind::personData) return Include::onePerson;
  if (kind == ReportKind::descendantChart) return Include::descendants;
  return Include::allPersons;
}

// The data choices the kind offers, as the setup greys the others; kind 1 prints all
// but "Anc. #", like the person dialog's print.
void setDataChoices(PrintJob& job, const std::array<bool, kDataChoiceCount>& chosen) {
  // A null rule stands for a kind without a setup of its own; its choices are then decided by the
  // fallback below.
  const SetupRule* rule = setupRule(job.kind);
  for (int i = 0; i < kDataChoiceCount; ++i) {
    const auto choice = static_cast<DataChoice>(i);
    bool offered = rule != nullptr ? rule->offers(choice) : choice != DataChoice::ancestorNumber;
    if (choice == DataChoice::ancestorNumber && rule != nullptr) {
      // Whether the ancestor number is offered depends on the selection too, so job.include must
      // be final before this function runs.
      offered = offered && offersAncestorNumber(job.kind, job.include);
    }
    // A choice that was asked for but is not offered is switched off without a message. With the
    // default "all", each kind thus gets just what it offers.
    job.setChoice(choice, offered && chosen[static_cast<std::size_t>(i)]);
  }
}

// Writes the one output that was asked for and gives the exit status. Exactly one of pdf and text
// holds a value, which runReport has checked; that is why *pdf is read below without a test.
int writeOutput(PrintJob& job, const ReportContext& context, const std::optional<std::string>& pdf,
                const std::optional<std::string>& text) {
  if (text) {
    RecordingSurface measuring;
    const auto error = writeReportFile(*text, job, context, measuring);
    if (!error) return 0;
    // Must be sorted out first: the failure after it reads error->write, which is there for a
    // write that failed.
    if (error->kind == ReportFileError::Kind::noTextForm) {
      return failure(*text, "this printout has no text form (worksheets are ruled to the bottom)");
    }
    return failure(*text, describe(*error->write));
  }
#ifdef KINVTOOL_WITH_QT
  const std::string error = writeReportPdf(job, context, *pdf);
  return error.empty() ? 0 : failure(*pdf, error);
#else
  return failure(*pdf, "this kinvtool is built without Qt and prints no PDF");
#endif
}

}  // namespace

int runReport(int argc, char** argv) {
  const auto args = parseArguments(
      argc, argv, 2, {"kind", "person", "select", "sort", "data", "format", "today", "pdf", "text"},
      {"no-headline"});
  if (!args || args->positional.size() != 1) return usageError(kReportUsage);
  const auto pdf = args->option("pdf");
  const auto text = args->option("text");
  const auto kindText = args->option("kind");
  // Equal has_value() results mean both outputs or neither, and both cases are refused.
  if (pdf.has_value() == text.has_value() || !kindText) return usageError(kReportUsage);
  const auto kind = parseNumber(*kindText, 1, 9);
  // 0 stands for no person, so "--person 0" is the same as leaving the option out.
  const auto person = parseNumber(args->option("person").value_or("0"), 0, 32767);
  const auto sort = parseNumber(args->option("sort").value_or("0"), 0, 5);
  const auto data = parseData(args->option("data").value_or("all"));
  const auto today = todayOption(*args);
  const auto format = args->option("format");
  // Without --format this holds 0 only to pass the check below. The value is used further down
  // only if the option was given, so the profile's own format is kept otherwise.
  const auto formatNumber = format ? parseNumber(*format, 0, kDateFormatCount - 1) : 0;
  if (!kind || !person || !sort || !data || !today || !formatNumber) return usageError(kReportUsage);

  PrintJob job;
  job.kind = static_cast<ReportKind>(*kind);
  job.include = defaultInclude(job.kind);
  // Replaces the kind's default selection, and has to do so before setDataChoices reads it.
  if (const auto select = args->option("select")) {
    const auto include = parseSelect(*select);
    if (!include) return usageError(kReportUsage);
    job.include = *include;
  }
  job.sortKey = static_cast<std::int16_t>(*sort);
  // Blank worksheets get no headline, whatever the options say.
  job.setHeadline(!args->flag("no-headline") && job.kind != ReportKind::blankWorksheets);
  setDataChoices(job, *data);

  const std::string& file = args->positional[0];
  const std::string& out = pdf ? *pdf : *text;
  // Compared before anything is read or written, since the output would take the place of the
  // database.
  if (isSameFile(file, out)) return outputIsInput(out);
  Database database;
  if (const auto error = readDatabase(database, file)) return failure(file, describe(*error));
  // As the program names an opened database: its reference material is found by it.
  database.fileName = file;
  database.hasFileName = true;
  auto loaded = toolProfile(*args);
  // toolProfile has already printed the reason, so only the status is left to give.
  if (!loaded) return 1;
  Profile& profile = *loaded;
  if (format) profile.dateFormat = static_cast<DateFormat>(*formatNumber);
  if (*person != 0) {
    const Person* chosen = database.persons.personByNumber(*person);
    // A number can lead to a record that is not in use; it is treated like a number with no record
    // at all.
    if (chosen == nullptr || !chosen->isInUse()) {
      return failure(file, "no person " + std::to_string(*person));
    }
    job.person = chosen;
  }
  // Needs the kind, selection, sort key and person set above. For example, "--select ancestors"
  // without --person leaves job.person unset, and a false result here is reported as a missing
  // person.
  if (!collectPrintSet(job, database, profile, *today)) {
    return failure(file, "this selection needs a person: give --person N");
  }
  // An empty set is a failure of its own, so no output file is made for it.
  if (job.set.empty()) return failure(file, "there are no persons to print");
  job.printoutFont = profile.printoutFont;

  const ReportContext context{database, profile, *today, currentFolder()};
  return writeOutput(job, context, pdf, text);
}

}  // namespace kinvela::tool
