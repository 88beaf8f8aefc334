#include "core/gedcom/GedcomImport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gedcom/CrossReferenceNames.h"
#include "core/gedcom/GedcomLines.h"
#include "core/gedcom/WorkerPool.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kMaxRecords = PersonList::kMaxCount;

// Person codes of setField.
constexpr SetCode kSetNumber = 1;
constexpr SetCode kSetSex = 2;
constexpr SetCode kSetParentFamily = 5;
constexpr SetCode kAddMarriage = 14;
constexpr SetCode kSetName = 21;
constexpr SetCode kSetOccupation = 24;
constexpr SetCode kSetReference = 25;
constexpr SetCode kSetAddress = 26;
constexpr SetCode kSetNotes = 27;
constexpr SetCode kSetUserField = 27;  // + user field 1..3
constexpr SetCode kSetEventDate = 30;  // + event 1..4
constexpr SetCode kSetEventQuality = 34;
constexpr SetCode kSetEventPlace = 40;
constexpr SetCode kAppendAddress = 50;
constexpr SetCode kAppendNotes = 51;
constexpr SetCode kSetEventSource = 60;
constexpr SetCode kAppendEventSource = 64;

// Family codes of setField.
constexpr SetCode kSetHusband = 1;
constexpr SetCode kSetWife = 2;
constexpr SetCode kSetFamilyNumber = 4;
constexpr SetCode kAddChild = 5;
constexpr SetCode kSetMarriageDate = 30;
constexpr SetCode kSetMarriagePlace = 31;
constexpr SetCode kSetMarriageQuality = 32;
constexpr SetCode kSetMarriageSource = 33;
constexpr SetCode kAppendMarriageSource = 34;
constexpr SetCode kSetDivorceDate = 35;

// GEDCOM meanings of the user fields.
constexpr std::int16_t kCauseOfDeath = 1;

int lookUp(const CrossReferenceNames& table, std::string_view name, int base) {
  const int position = table.find(name);
  return position == 0 ? 0 : base + position;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Spaces, tabs and the end-of-file mark of old DOS programs only.
bool isBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return isBlank(c) || c == '\x1A'; });
}

// Whether a line is of level 0: after its blanks it begins with "0", and its level reads 0.
bool isLevelZero(std::string_view text, const GedcomLine& line) {
  const auto first = std::find_if_not(text.begin(), text.end(), [](char c) { return isBlank(c); });
  return first != text.end() && *first == '0' && line.level == 0;
}

// A line of level 0 that begins an INDI, FAM or HEAD record: where it lies in the lines of
// the file, and the record's cross-reference name, which lies there too.
struct RecordStart {
  std::size_t at;
  GedcomTag tag;
  bool hasName;
  std::string_view name;
  CrossReferenceNames::Key key;
};

// The record starts of the parts of the file, found side by side: each part's in order,
// the parts in file order. They are looked through part by part, never copied together.
using RecordStarts = std::vector<std::vector<RecordStart>>;

template <class Visit>
void forEachStart(const RecordStarts& starts, Visit visit) {
  for (const std::vector<RecordStart>& part : starts) {
    for (const RecordStart& start : part) visit(start);
  }
}

bool isLineStart(std::string_view lines, std::size_t at) {
  if (at == 0 || at >= lines.size()) return true;
  return lines[at - 1] == '\n' || (lines[at - 1] == '\r' && lines[at] != '\n');
}

// The first line of lines that begins at or after at.
const char* lineStartFrom(std::string_view lines, std::size_t at) {
  const char* const from = lines.data() + at;
  return isLineStart(lines, at) ? from : lineAt(from, lines.data() + lines.size()).next;
}

// Pass 1 on the lines that begin in [from, to) of the lines of the file. It looks only at
// the lines that may be of level 0, and goes straight from one to the next.
std::vector<RecordStart> findRecordStarts(std::string_view lines, std::size_t from,
                                          std::size_t to) {
  std::vector<RecordStart> starts;
  const char* const end = lines.data() + lines.size();
  const char* const stop = lines.data() + to;
  for (const char* p = lineStartFrom(lines, from); p < stop;) {
    p = findLineStartingWithZeroOrBlank(p, stop);
    if (p == stop) break;
    const LineAt line = lineAt(p, end);
    const GedcomLine parsed = parseGedcomLine(line.text);
    const bool opens = parsed.tag == GedcomTag::indi || parsed.tag == GedcomTag::fam ||
                       parsed.tag == GedcomTag::head;
    if (opens && isLevelZero(line.text, parsed)) {
      starts.push_back({static_cast<std::size_t>(p - lines.data()), parsed.tag, parsed.hasXref,
                        parsed.xref, CrossReferenceNames::keyOf(parsed.xref)});
    }
    p = line.next;
  }
  return starts;
}

// The set the first CHAR line of a header names; ANSI when there is none. The header is
// the lines after a HEAD line up to the next line of level 0; its lines at any level
// count.
GedcomCharset headerCharset(std::string_view lines, const RecordStarts& starts) {
  const char* const end = lines.data() + lines.size();
  std::optional<GedcomCharset> named;
  forEachStart(starts, [&](const RecordStart& start) {
    if (named || start.tag != GedcomTag::head) return;
    for (const char* p = lineAt(lines.data() + start.at, end).next; p < end && !named;) {
      const LineAt line = lineAt(p, end);
      p = line.next;
      const GedcomLine parsed = parseGedcomLine(line.text);
      if (isLevelZero(line.text, parsed)) break;
      if (parsed.tag == GedcomTag::charset) named = charsetNamed(parsed.value);
    }
  });
  return named.value_or(GedcomCharset::ansi);
}

int eventOf(GedcomTag context) {
  switch (context) {
    case GedcomTag::birt:
      return Person::kBirth;
    case GedcomTag::chr:
      return Person::kChristening;
    case GedcomTag::deat:
      return Person::kDeath;
    case GedcomTag::buri:
      return Person::kBurial;
    default:
      return 0;
  }
}

// The slashes around the surname part: "Hans Peter/Jensen/" and "Hans Peter /Jensen/" both
// give "Hans Peter Jensen". A "/" becomes a space, except beside a space or at an end of
// the name, where it would double the space; "_" becomes a space. Trailing spaces go, but
// the first character always stays. Into name, whose room is kept from line to line.
void importedName(std::string_view value, std::string& name) {
  name.resize(value.size());  // never longer than the value
  char* const first = name.data();
  char* end = first;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '_') {
      *end++ = ' ';
    } else if (c != '/') {
      *end++ = c;
    } else if (end != first && end[-1] != ' ' && i + 1 < value.size() && value[i + 1] != ' ') {
      *end++ = ' ';
    }
  }
  while (end - first > 1 && end[-1] == ' ') --end;
  name.resize(static_cast<std::size_t>(end - first));
}

std::int16_t number16(int n) { return static_cast<std::int16_t>(n); }

// A part of the file that pass 3 takes on a thread of its own: whole records, from the
// start of the file or of an INDI or FAM record to the start of another or the end.
struct FilePart {
  std::size_t begin = 0;
  std::size_t end = 0;
  int personsBefore = 0;  // the INDI and FAM records before the part
  int familiesBefore = 0;
  int persons = 0;  // ... and in it
  int families = 0;
};

// What pass 3 makes of a part of the file: its records, and what the result learns.
struct PartResult {
  PersonList persons;
  FamilyList families;
  std::vector<std::string> notHandled;
  int unrepresentable = 0;
  std::optional<std::string> sentBy;  // a submitter's NAME in the part
};

// Pass 3: takes the lines of a part of the file into the new persons and families.
class RecordFiller {
 public:
  struct Tables {
    const CrossReferenceNames& personIds;
    const CrossReferenceNames& familyIds;
    int personBase;
    int familyBase;
    int total;
  };

  // progress, when given, hears of each record the part begins.
  RecordFiller(const Profile& profile, const Tables& tables, GedcomCharset charset,
               const FilePart& part, PartResult& result, const ImportProgress* progress)
      : profile_(profile),
        tables_(tables),
        persons_(result.persons),
        families_(result.families),
        personsBefore_(part.personsBefore),
        familiesBefore_(part.familiesBefore),
        charset_(charset),
        result_(result),
        progress_(progress),
        personsSeen_(part.personsBefore),
        familiesSeen_(part.familiesBefore) {}

  void take(std::string_view text, bool cut);

 private:
  // What the line above at each level was, so a line knows what it belongs to.
  struct Parent {
    GedcomTag tag = GedcomTag::none;
    bool handled = false;
  };
  // Deeper lines have no parent. Two more entries: the one after the last tracked level
  // stays empty, the last takes what deeper lines would leave, so no level needs a test.
  static constexpr int kTrackedLevels = 64;

  bool interpret(const GedcomLine& line);
  bool startPerson();
  bool startFamily();
  bool personLine(const GedcomLine& line);
  bool familyLine(const GedcomLine& line);
  bool headerLine(const GedcomLine& line);
  bool submitterLine(const GedcomLine& line);

  Parent parentOf(int level) const;
  void remember(int level, GedcomTag tag, bool handled);
  std::string_view value(const GedcomLine& line);
  bool setText(Person& person, SetCode code, const GedcomLine& line);
  bool setText(Family& family, SetCode code, const GedcomLine& line);
  bool setUserField(Person& person, std::int16_t meaning, const GedcomLine& line);
  bool addMarriage(Person& person, const GedcomLine& line);
  bool setParentFamily(Person& person, const GedcomLine& line);
  bool setSpouse(Family& family, SetCode code, const GedcomLine& line);
  bool addChild(Family& family, const GedcomLine& line);
  void recordDone();
  void notHandled(std::string_view text);

  const Profile& profile_;
  const Tables& tables_;
  PersonList& persons_;  // the part's, from the first INDI record in it on
  FamilyList& families_;
  const int personsBefore_;
  const int familiesBefore_;
  const GedcomCharset charset_;
  PartResult& result_;
  const ImportProgress* progress_;

  GedcomTag recordKind_ = GedcomTag::none;
  GedcomTag context_ = GedcomTag::none;
  std::array<Parent, kTrackedLevels + 2> parents_{};
  int lastLevel_ = 0;  // of the line before; the parents deeper than it are gone
  int personsSeen_;
  int familiesSeen_;
  Person* person_ = nullptr;
  Family* family_ = nullptr;
  std::string converted_;
  std::string name_;
  int lost_ = 0;
};

void RecordFiller::take(std::string_view text, bool cut) {
  const GedcomLine line = parseGedcomLine(text);
  if (!line.hasLevel) {
    // Lines without a level carry nothing; blank ones are not even worth listing.
    if (!isBlank(text)) notHandled(text);
    return;
  }
  // A malformed line has the tag unknown. A record begins with no context: its deeper
  // lines never belong to the last event of the record before.
  if (line.level == 0) {
    recordKind_ = line.tag;
    context_ = GedcomTag::none;
  }
  if (line.level == 1) context_ = line.tag;
  // A cut line still opens its record, but its value is not taken half.
  const bool handled = !line.malformed && (line.level == 0 || !cut) && interpret(line);
  remember(line.level, line.tag, handled);
  if (lost_ != 0) {
    // Characters lost in converting count only when the value was taken.
    if (handled) result_.unrepresentable += lost_;
    lost_ = 0;
  }
  if (!handled) notHandled(text);
}

bool RecordFiller::interpret(const GedcomLine& line) {
  switch (recordKind_) {
    case GedcomTag::indi:
      return line.level == 0 ? startPerson() : personLine(line);
    case GedcomTag::fam:
      return line.level == 0 ? startFamily() : familyLine(line);
    case GedcomTag::head:
      return headerLine(line);
    case GedcomTag::subm:
      return submitterLine(line);
    case GedcomTag::trlr:
      return true;
    default:
      return false;
  }
}

// The k-th INDI record of the file is the k-th new person, whatever its name says, so two
// records that share a name stay two persons.
bool RecordFiller::startPerson() {
  ++personsSeen_;
  family_ = nullptr;
  person_ = persons_.at(personsSeen_ - personsBefore_ - 1);
  recordDone();
  return person_ && person_->setField(kSetNumber, number16(tables_.personBase + personsSeen_));
}

bool RecordFiller::startFamily() {
  ++familiesSeen_;
  person_ = nullptr;
  family_ = families_.at(familiesSeen_ - familiesBefore_ - 1);
  recordDone();
  return family_ &&
         family_->setField(kSetFamilyNumber, number16(tables_.familyBase + familiesSeen_));
}

bool RecordFiller::personLine(const GedcomLine& line) {
  if (!person_) return false;
  Person& person = *person_;
  const int event = eventOf(context_);
  // Event details belong to the event line right above them; deeper lines (the date of a
  // source's entry, a note's continuation) are not the event's.
  const bool eventDetail = event != 0 && line.level == 2;
  const Parent parent = parentOf(line.level);
  switch (line.tag) {
    case GedcomTag::name:
      if (line.hasPointer) return false;
      importedName(value(line), name_);
      return person.setField(kSetName, name_);
    case GedcomTag::occu:
      return setText(person, kSetOccupation, line);
    case GedcomTag::sex: {
      const std::string_view sex = value(line);
      return !line.hasPointer &&
             person.setField(kSetSex,
                             number16(sex.empty() ? 0 : static_cast<unsigned char>(sex[0])));
    }
    case GedcomTag::refn:
      return setText(person, kSetReference, line);
    case GedcomTag::birt:
    case GedcomTag::chr:
    case GedcomTag::deat:
    case GedcomTag::buri:
      return true;
    case GedcomTag::date:
      return eventDetail && setText(person, kSetEventDate + event, line);
    case GedcomTag::plac:
      return eventDetail && setText(person, kSetEventPlace + event, line);
    case GedcomTag::sour:
      return eventDetail && setText(person, kSetEventSource + event, line);
    case GedcomTag::quay: {
      const bool underSource = event != 0 && line.level == 3 && parent.tag == GedcomTag::sour;
      return (eventDetail || underSource) && setText(person, kSetEventQuality + event, line);
    }
    case GedcomTag::cont:
      if (!parent.handled) return false;
      if (parent.tag == GedcomTag::sour && event != 0 && line.level == 3) {
        return setText(person, kAppendEventSource + event, line);
      }
      if (parent.tag == GedcomTag::addr) return setText(person, kAppendAddress, line);
      if (parent.tag == GedcomTag::note) return setText(person, kAppendNotes, line);
      return false;
    case GedcomTag::addr:
      return setText(person, kSetAddress, line);
    case GedcomTag::note:
      return setText(person, kSetNotes, line);
    case GedcomTag::fams:
      return addMarriage(person, line);
    // A FAMC inside an event (ADOP, BIRT) names that event's family, not the parents.
    case GedcomTag::famc:
      return line.level == 1 && setParentFamily(person, line);
    case GedcomTag::phon:
      return setUserField(person, 5, line);
    case GedcomTag::titl:
      return setUserField(person, 6, line);
    case GedcomTag::ssn:
      return setUserField(person, 4, line);
    case GedcomTag::educ:
      return setUserField(person, 7, line);
    case GedcomTag::nati:
      return setUserField(person, 2, line);
    case GedcomTag::reli:
      return setUserField(person, 3, line);
    case GedcomTag::caus:
      return event == Person::kDeath && line.level == 2 &&
             setUserField(person, kCauseOfDeath, line);
    default:
      return false;
  }
}

bool RecordFiller::familyLine(const GedcomLine& line) {
  if (!family_) return false;
  Family& family = *family_;
  const bool marriage = context_ == GedcomTag::marr;
  const bool marriageDetail = marriage && line.level == 2;
  const Parent parent = parentOf(line.level);
  switch (line.tag) {
    case GedcomTag::husb:
      return setSpouse(family, kSetHusband, line);
    case GedcomTag::wife:
      return setSpouse(family, kSetWife, line);
    case GedcomTag::chil:
      return addChild(family, line);
    case GedcomTag::marr:
    case GedcomTag::div:
      return true;
    case GedcomTag::date:
      if (line.level != 2) return false;
      if (marriage) return setText(family, kSetMarriageDate, line);
      return context_ == GedcomTag::div && setText(family, kSetDivorceDate, line);
    case GedcomTag::plac:
      return marriageDetail && setText(family, kSetMarriagePlace, line);
    case GedcomTag::sour:
      return marriageDetail && setText(family, kSetMarriageSource, line);
    case GedcomTag::quay: {
      const bool underSource = marriage && line.level == 3 && parent.tag == GedcomTag::sour;
      return (marriageDetail || underSource) && setText(family, kSetMarriageQuality, line);
    }
    case GedcomTag::cont:
      return marriage && line.level == 3 && parent.tag == GedcomTag::sour && parent.handled &&
             setText(family, kAppendMarriageSource, line);
    default:
      return false;
  }
}

bool RecordFiller::headerLine(const GedcomLine& line) {
  switch (line.tag) {
    case GedcomTag::date:
    case GedcomTag::head:
    case GedcomTag::sour:
    case GedcomTag::vers:
    case GedcomTag::dest:
    case GedcomTag::file:
      return true;
    case GedcomTag::charset:
      return true;  // read with the first pass
    default:
      return false;
  }
}

bool RecordFiller::submitterLine(const GedcomLine& line) {
  switch (line.tag) {
    case GedcomTag::name:
      result_.sentBy.emplace(value(line));
      return true;
    case GedcomTag::addr:
    case GedcomTag::subm:
      return true;
    default:
      return false;
  }
}

// level is at least 1. A line that skips a level has no parent of its own.
RecordFiller::Parent RecordFiller::parentOf(int level) const {
  if (level - 1 > lastLevel_) return {};
  return parents_[std::min(level, kTrackedLevels + 1) - 1];
}

void RecordFiller::remember(int level, GedcomTag tag, bool handled) {
  parents_[std::min(level, kTrackedLevels)] =
      level < kTrackedLevels ? Parent{tag, handled} : Parent{};
  lastLevel_ = level;
}

std::string_view RecordFiller::value(const GedcomLine& line) {
  if (charset_ == GedcomCharset::ansi || isPlainAscii(line.value)) return line.value;
  toWindows1252(charset_, line.value, converted_, &lost_);
  return converted_;
}

// A text tag whose value is a pointer to another record (a SOUR or NOTE record) has
// nothing this program can hold.
bool RecordFiller::setText(Person& person, SetCode code, const GedcomLine& line) {
  return !line.hasPointer && person.setField(code, value(line));
}

bool RecordFiller::setText(Family& family, SetCode code, const GedcomLine& line) {
  return !line.hasPointer && family.setField(code, value(line));
}

bool RecordFiller::setUserField(Person& person, std::int16_t meaning, const GedcomLine& line) {
  const int field = profile_.userFieldWithTag(meaning);
  return field != 0 && setText(person, kSetUserField + field, line);
}

// A marriage that names no record of the file, a seventh one or one already listed cannot
// be stored.
bool RecordFiller::addMarriage(Person& person, const GedcomLine& line) {
  if (!line.hasPointer) return false;
  const int family = lookUp(tables_.familyIds, line.pointer, tables_.familyBase);
  if (family == 0 || person.marriageCount() >= Person::kMaxMarriages) return false;
  for (int i = 1; i <= person.marriageCount(); ++i) {
    if (person.marriage(i) == family) return false;
  }
  return person.setField(kAddMarriage, number16(family));
}

// A person has one parent family: a later FAMC (an adoptive family, say) is listed instead
// of silently replacing it.
bool RecordFiller::setParentFamily(Person& person, const GedcomLine& line) {
  if (!line.hasPointer || person.parentFamily() != 0) return false;
  const int family = lookUp(tables_.familyIds, line.pointer, tables_.familyBase);
  return family != 0 && person.setField(kSetParentFamily, number16(family));
}

bool RecordFiller::setSpouse(Family& family, SetCode code, const GedcomLine& line) {
  if (!line.hasPointer) return false;
  const int person = lookUp(tables_.personIds, line.pointer, tables_.personBase);
  return person != 0 && family.setField(code, number16(person));
}

bool RecordFiller::addChild(Family& family, const GedcomLine& line) {
  if (!line.hasPointer) return false;
  const int person = lookUp(tables_.personIds, line.pointer, tables_.personBase);
  if (person == 0 || family.childCount() >= Family::kMaxChildren) return false;
  for (int i = 1; i <= family.childCount(); ++i) {
    if (family.child(i) == person) return false;
  }
  return family.setField(kAddChild, number16(person));
}

void RecordFiller::recordDone() {
  if (progress_ && *progress_) (*progress_)(personsSeen_ + familiesSeen_, tables_.total);
}

void RecordFiller::notHandled(std::string_view text) {
  result_.notHandled.push_back(toWindows1252(charset_, text));
}

std::optional<ImportFailure> checkRoom(ImportFailure::Kind kind, int inFile, int inDatabase) {
  if (inDatabase + inFile <= kMaxRecords) return std::nullopt;
  return ImportFailure{kind, inFile, inDatabase, kMaxRecords};
}

ImportOutcome failed(ImportFailure failure) { return ImportOutcome{failure, {}}; }

ImportOutcome failed(ImportFailure::Kind kind) { return failed(ImportFailure{kind}); }

// Parts of the file smaller than this are not worth a thread.
constexpr std::size_t kLeastPartBytes = 64 * 1024;

std::size_t partsFor(std::size_t bytes, std::size_t most) {
  return std::clamp<std::size_t>(bytes / kLeastPartBytes, 1, most);
}

// Pass 1 on the part-th of parts parts of the lines.
std::vector<RecordStart> recordStartsInPart(std::string_view lines, std::size_t part,
                                            std::size_t parts) {
  return findRecordStarts(lines, lines.size() * part / parts, lines.size() * (part + 1) / parts);
}

// Pass 1 over the whole file, in parts side by side.
RecordStarts recordStartsOf(std::string_view lines, WorkerPool& pool) {
  const std::size_t parts = partsFor(lines.size(), 4 * std::max<std::size_t>(pool.threads(), 1));
  return pool.makeAll(
      parts, [&](std::size_t i) { return recordStartsInPart(lines, i, parts); },
      [](std::size_t) {});
}

// The file read whole with its record starts. A large file is read in parts side by side,
// and then looked through in parts side by side.
std::optional<std::pair<GedcomFileText, RecordStarts>> readWithStarts(std::FILE* file,
                                                                      WorkerPool& pool) {
  if (auto inParts = GedcomFileText::readInParts(file, pool, recordStartsInPart)) return inParts;
  std::optional<GedcomFileText> text = GedcomFileText::read(file);
  if (!text) return std::nullopt;
  RecordStarts starts = recordStartsOf(text->lines(), pool);
  return std::pair{std::move(*text), std::move(starts)};
}

// Pass 2: the names of the INDI and FAM records, each kind counted in file order.
void learnNames(const RecordStarts& starts, CrossReferenceNames& persons,
                CrossReferenceNames& families) {
  int personsNamed = 0;
  int familiesNamed = 0;
  forEachStart(starts, [&](const RecordStart& start) {
    if (start.tag == GedcomTag::head) return;
    const bool isPerson = start.tag == GedcomTag::indi;
    const int k = ++(isPerson ? personsNamed : familiesNamed);
    if (start.hasName) (isPerson ? persons : families).add(start.name, start.key, k);
  });
}

// The file cut at INDI and FAM records into parts for threads threads. The parts shrink
// towards the end: each is about a 2 * threads-th of what is left, so those taken up last,
// when the threads run out of work, hold up little. Without threads, one part.
std::vector<FilePart> filePartsOf(std::size_t size, const RecordStarts& starts,
                                  std::size_t threads) {
  constexpr std::size_t kLeastPart = 16 * 1024;
  const auto nextCut = [&](std::size_t begin) {
    return threads == 0 ? size : begin + std::max((size - begin) / (2 * threads), kLeastPart);
  };
  std::vector<FilePart> cut(1);
  int persons = 0;
  int families = 0;
  std::size_t at = nextCut(0);
  forEachStart(starts, [&](const RecordStart& start) {
    if (start.tag == GedcomTag::head) return;
    if (start.at >= at && start.at > cut.back().begin) {
      at = nextCut(start.at);
      cut.back().end = start.at;
      cut.push_back({start.at, 0, persons, families});
    }
    FilePart& part = cut.back();
    ++(start.tag == GedcomTag::indi ? part.persons : part.families);
    ++(start.tag == GedcomTag::indi ? persons : families);
  });
  cut.back().end = size;
  return cut;
}

void addPart(ImportResult& result, PartResult&& part) {
  result.linesNotHandled += static_cast<int>(part.notHandled.size());
  result.notHandled.insert(result.notHandled.end(),
                           std::make_move_iterator(part.notHandled.begin()),
                           std::make_move_iterator(part.notHandled.end()));
  result.unrepresentable += part.unrepresentable;
  if (part.sentBy) result.sentBy = std::move(*part.sentBy);
}

template <class Record>
void appendNew(RecordList<Record>& records, int count) {
  records.reserveEntries(count);
  for (int i = 0; i < count; ++i) records.appendNew();
}

// The records of a part of the file, taken in its lines.
PartResult fillPart(std::string_view lines, const FilePart& part, const Profile& profile,
                    const RecordFiller::Tables& tables, GedcomCharset charset,
                    const ImportProgress* progress) {
  PartResult result;
  appendNew(result.persons, part.persons);
  appendNew(result.families, part.families);
  RecordFiller filler(profile, tables, charset, part, result, progress);
  forEachLine(lines.substr(part.begin, part.end - part.begin),
              [&](std::string_view line, bool cut) { filler.take(line, cut); });
  return result;
}

// Pass 3 over the file in parts side by side, the parts' results in file order.
std::vector<PartResult> fillParts(std::string_view lines, const RecordStarts& starts,
                                  const Profile& profile, const RecordFiller::Tables& tables,
                                  GedcomCharset charset, WorkerPool& pool,
                                  const ImportProgress& progress) {
  const std::vector<FilePart> parts = filePartsOf(lines.size(), starts, pool.threads());
  // One part tells of every record; several tell of the parts made now and then.
  const ImportProgress* perRecord = parts.size() == 1 ? &progress : nullptr;
  const auto recordsBefore = [&](std::size_t part) {
    if (part == parts.size()) return tables.total;
    return parts[part].personsBefore + parts[part].familiesBefore;
  };
  std::vector<PartResult> filled = pool.makeAll(
      parts.size(),
      [&](std::size_t i) { return fillPart(lines, parts[i], profile, tables, charset, perRecord); },
      [&](std::size_t made) {
        if (progress) progress(recordsBefore(made), tables.total);
      });
  if (progress && !perRecord) progress(tables.total, tables.total);
  return filled;
}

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

// The file, read whole, goes into fresh persons and families; the database is changed only
// once they are made.
ImportOutcome readAndImport(std::FILE* file, const std::string& path, Database& database,
                            const Profile& profile, const ImportOptions& options,
                            const ImportProgress& progress) {
  char start[128];
  if (std::fseek(file, 0, SEEK_SET) != 0) return failed(ImportFailure::Kind::cannotRead);
  const std::size_t got = std::fread(start, 1, sizeof start, file);
  if (!looksLikeGedcom(std::string_view(start, got))) return failed(ImportFailure::Kind::notGedcom);
  // A small file is not worth the program's threads.
  WorkerPool inTurn(0);
  WorkerPool& pool = GedcomFileText::measure(file).value_or(0) / kLeastPartBytes >= 2
                         ? WorkerPool::shared()
                         : inTurn;
  const auto read = readWithStarts(file, pool);
  if (!read) return failed(ImportFailure::Kind::cannotRead);
  const GedcomFileText& text = read->first;
  const std::string_view lines = text.lines();
  const RecordStarts& starts = read->second;
  const auto countOf = [&](GedcomTag tag) {
    int count = 0;
    forEachStart(starts, [&](const RecordStart& start) { count += start.tag == tag; });
    return count;
  };
  const int personCount = countOf(GedcomTag::indi);
  const int familyCount = countOf(GedcomTag::fam);
  const int personBase = options.createNewDatabase ? 0 : database.persons.count();
  const int familyBase = options.createNewDatabase ? 0 : database.families.count();
  if (auto full = checkRoom(ImportFailure::Kind::tooManyPersons, personCount, personBase)) {
    return failed(*full);
  }
  if (auto full = checkRoom(ImportFailure::Kind::tooManyFamilies, familyCount, familyBase)) {
    return failed(*full);
  }
  const int total = personCount + familyCount;
  if (progress) progress(0, total);

  CrossReferenceNames personIds(personCount);
  CrossReferenceNames familyIds(familyCount);
  learnNames(starts, personIds, familyIds);

  PersonList persons;
  FamilyList families;
  if (options.createNewDatabase) {
    persons.setShape(database.persons.capacity(), database.persons.delta());
    families.setShape(database.families.capacity(), database.families.delta());
  }

  ImportOutcome outcome;
  ImportResult& result = outcome.result;
  // A byte-order mark leaves no doubt, whatever the header says. The whole file is in
  // the set its header names, also the header lines before CHAR.
  const GedcomCharset charset =
      text.hadByteOrderMark() ? GedcomCharset::utf8 : headerCharset(lines, starts);
  result.charset = charset;
  const RecordFiller::Tables tables{personIds, familyIds, personBase, familyBase, total};
  for (PartResult& part : fillParts(lines, starts, profile, tables, charset, pool, progress)) {
    persons.appendAll(std::move(part.persons));
    families.appendAll(std::move(part.families));
    addPart(result, std::move(part));
  }

  putRecords(persons, database.persons, options.createNewDatabase);
  putRecords(families, database.families, options.createNewDatabase);
  database.databaseChanged = true;
  if (options.createNewDatabase) {
    database.fileName = importedDatabaseName(path);
    database.hasFileName = true;
  }
  result.persons = personCount;
  result.families = familyCount;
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
  name.back() = 'N';
  return name;
}

ImportOutcome importGedcom(std::FILE* file, const std::string& path, Database& database,
                           const Profile& profile, const ImportOptions& options,
                           const ImportProgress& progress) {
  return readAndImport(file, path, database, profile, options, progress);
}

ImportOutcome importGedcom(const std::string& path, Database& database, const Profile& profile,
                           const ImportOptions& options, const ImportProgress& progress) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return failed(ImportFailure::Kind::cannotOpen);
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return failed(ImportFailure::Kind::cannotOpen);
  return readAndImport(file.get(), path, database, profile, options, progress);
}

}  // namespace kinvela
