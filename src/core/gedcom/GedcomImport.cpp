#include "core/gedcom/GedcomImport.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gedcom/CharacterSets.h"
#include "core/gedcom/GedcomLines.h"
#include "core/gedcom/RecordFiller.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kMaxRecords = PersonList::kMaxCount;

// A record's cross-reference name and its position (from 1) among the records of its kind.
using NamedRecord = std::pair<std::string_view, int>;

// What the first pass learns of the file: its INDI and FAM records, counted and named in
// file order, and the character set the first CHAR line of a header names.
struct FileSurvey {
  int persons = 0;
  int families = 0;
  // Gathered first, so that each table is made at its full size at once.
  std::vector<NamedRecord> personNames;
  std::vector<NamedRecord> familyNames;
  std::optional<GedcomCharset> named;
  bool trailer = false;  // a TRLR record ends the file's records
};

void countRecord(int& count, std::vector<NamedRecord>& names, const GedcomLine& line) {
  ++count;
  if (line.hasXref) names.emplace_back(line.xref, count);
}

// The first record of a name keeps it. The table's entries are made in entries.
CrossReferenceNames tableOf(const std::vector<NamedRecord>& names,
                            std::pmr::memory_resource& entries) {
  CrossReferenceNames table(&entries);
  table.reserve(names.size());
  for (const auto& [name, position] : names) table.try_emplace(std::string(name), position);
  return table;
}

// Whether the line begins with "0" after its blanks: a line of level 0 does.
bool startsWithZero(std::string_view line) {
  const auto first =
      std::find_if(line.begin(), line.end(), [](char c) { return c != ' ' && c != '\t'; });
  return first != line.end() && *first == '0';
}

// A header is the lines after a HEAD line up to the next line of level 0; its lines at any
// level count.
FileSurvey surveyOf(const std::vector<FileLine>& lines) {
  FileSurvey survey;
  bool inHeader = false;
  for (const FileLine& fileLine : lines) {
    const std::string_view text = fileLine.text;
    // Outside a header only the lines of level 0 count: the others are not taken apart.
    if (!inHeader && !startsWithZero(text)) continue;
    const GedcomLine line = parseGedcomLine(text);
    if (!line.hasLevel) continue;
    if (line.level == 0) {
      inHeader = line.tag == GedcomTag::head;
      if (line.tag == GedcomTag::indi) countRecord(survey.persons, survey.personNames, line);
      if (line.tag == GedcomTag::fam) countRecord(survey.families, survey.familyNames, line);
      if (line.tag == GedcomTag::trlr) survey.trailer = true;
    } else if (inHeader && !survey.named && line.tag == GedcomTag::charset) {
      survey.named = charsetNamed(line.value);
    }
  }
  return survey;
}

// A byte-order mark (or UTF-16, read as UTF-8) leaves no doubt, whatever the header says.
// Otherwise the whole file is in the set its header names, also the header lines before
// CHAR; a file that names none is in UTF-8 when it reads as UTF-8, else in ANSI.
GedcomCharset charsetOf(const GedcomFileText& text, const FileSurvey& survey) {
  if (text.hadByteOrderMark() || text.wasUtf16()) return GedcomCharset::utf8;
  if (survey.named) return *survey.named;
  return isUtf8WithLetters(text.lines()) ? GedcomCharset::utf8 : GedcomCharset::ansi;
}

std::optional<ImportFailure> checkRoom(ImportFailure::Kind kind, int inFile, int inDatabase) {
  if (inDatabase + inFile <= kMaxRecords) return std::nullopt;
  return ImportFailure{kind, inFile, inDatabase, kMaxRecords};
}

ImportOutcome failed(ImportFailure failure) { return ImportOutcome{failure, {}}; }

ImportOutcome failed(ImportFailure::Kind kind) { return failed(ImportFailure{kind}); }

// The new records take the place of the database's, in a list of the same shape, or go
// after them.
template <class List>
void putRecords(List& records, List& into, bool replace) {
  if (replace) {
    into = std::move(records);
  } else {
    into.appendAll(std::move(records));
  }
}

// The file's lines go into fresh persons and families; the database is changed only once
// they are made.
ImportOutcome importFileText(const GedcomFileText& text, const std::string& path,
                             Database& database, const Profile& profile,
                             const ImportOptions& options, const ImportProgress& progress) {
  const std::vector<FileLine> lines = splitLines(text.lines());
  const FileSurvey survey = surveyOf(lines);
  const int personBase = options.createNewDatabase ? 0 : database.persons.count();
  const int familyBase = options.createNewDatabase ? 0 : database.families.count();
  if (auto full = checkRoom(ImportFailure::Kind::tooManyPersons, survey.persons, personBase)) {
    return failed(*full);
  }
  if (auto full = checkRoom(ImportFailure::Kind::tooManyFamilies, survey.families, familyBase)) {
    return failed(*full);
  }
  const int total = survey.persons + survey.families;
  if (progress) progress(0, total);

  PersonList persons;
  FamilyList families;
  if (options.createNewDatabase) {
    persons.setShape(database.persons.capacity(), database.persons.delta());
    families.setShape(database.families.capacity(), database.families.delta());
  }
  // The records themselves are made as the filler meets them, so each is filled while its
  // memory is still at hand.
  persons.reserveEntries(survey.persons);
  families.reserveEntries(survey.families);

  ImportOutcome outcome;
  ImportResult& result = outcome.result;
  result.charset = charsetOf(text, survey);
  // The entries of both tables lie side by side in a few blocks, taken as they are added and
  // given back all at once at the end.
  std::pmr::monotonic_buffer_resource entries;
  const CrossReferenceNames personIds = tableOf(survey.personNames, entries);
  const CrossReferenceNames familyIds = tableOf(survey.familyNames, entries);
  const RecordFiller::Tables tables{personIds, familyIds, personBase, familyBase, total};
  RecordFiller filler(profile, tables, result.charset, persons, families, result, progress);
  for (const FileLine& line : lines) filler.take(line.text, line.cut);
  filler.finish();

  putRecords(persons, database.persons, options.createNewDatabase);
  putRecords(families, database.families, options.createNewDatabase);
  database.databaseChanged = true;
  if (options.createNewDatabase) {
    database.fileName = importedDatabaseName(path);
    database.hasFileName = true;
  }
  result.persons = survey.persons;
  result.families = survey.families;
  result.linesNotHandled = static_cast<int>(result.notHandled.size());
  result.mayBeIncomplete = !survey.trailer;
  result.personsInDatabase = database.persons.count();
  result.familiesInDatabase = database.families.count();
  return outcome;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string describe(const ImportFailure& failure) {
  switch (failure.kind) {
    case ImportFailure::Kind::cannotOpen:
      return text(20);
    case ImportFailure::Kind::notGedcom:
      return text(32);
    case ImportFailure::Kind::tooManyPersons:
    case ImportFailure::Kind::tooManyFamilies: {
      const bool persons = failure.kind == ImportFailure::Kind::tooManyPersons;
      const std::string what = persons ? "persons" : "families";
      return "The file holds " + std::to_string(failure.inFile) + " " + what +
             " and the database " + std::to_string(failure.inDatabase) + "; it can hold " +
             std::to_string(failure.limit) + " " + what + ". Nothing was imported.";
    }
    case ImportFailure::Kind::cannotRead:
      return "The file cannot be read to its end";
  }
  return {};
}

std::string importedDatabaseName(const std::string& path) {
  if (path.empty()) return path;
  std::string name = path;
  // In the case of the letter it replaces: smith.ged gives smith.gen, SMITH.GED SMITH.GEN.
  name.back() = name.back() >= 'a' && name.back() <= 'z' ? 'n' : 'N';
  return name;
}

ImportOutcome importGedcom(std::FILE* file, const std::string& path, Database& database,
                           const Profile& profile, const ImportOptions& options,
                           const ImportProgress& progress) {
  char start[128];
  if (std::fseek(file, 0, SEEK_SET) != 0) return failed(ImportFailure::Kind::cannotRead);
  const std::size_t got = std::fread(start, 1, sizeof start, file);
  // Only a file in UTF-16 is read whole before the format test: it is tested as UTF-8.
  const bool utf16 = looksLikeUtf16(std::string_view(start, got));
  if (!utf16 && !looksLikeGedcom(std::string_view(start, got))) {
    return failed(ImportFailure::Kind::notGedcom);
  }
  const std::optional<GedcomFileText> text = GedcomFileText::read(file);
  if (!text) return failed(ImportFailure::Kind::cannotRead);
  if (utf16 && !looksLikeGedcom(text->start())) return failed(ImportFailure::Kind::notGedcom);
  return importFileText(*text, path, database, profile, options, progress);
}

ImportOutcome importGedcom(const std::string& path, Database& database, const Profile& profile,
                           const ImportOptions& options, const ImportProgress& progress) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return failed(ImportFailure::Kind::cannotOpen);
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return failed(ImportFailure::Kind::cannotOpen);
  return importGedcom(file.get(), path, database, profile, options, progress);
}

}  // namespace kinvela
