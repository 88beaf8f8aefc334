#include "core/gedcom/GedcomImport.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/gedcom/GedcomLines.h"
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

// Cross-reference names to the position (1-based) of their record in the file; the first
// record of a name keeps it. Open addressing, kept at most half full, so a lookup seldom
// looks at more than one slot. A slot holds the first eight bytes of its name, so a short
// name (I12, F345) is found without reading the name itself again.
//
// Every name, added or looked for, is followed by at least eight bytes that may be read:
// a name is read a word at a time.
class NameTable {
 public:
  explicit NameTable(int names)
      : slots_(std::bit_ceil(2 * static_cast<std::size_t>(std::max(names, 0)) + 2)),
        names_(slots_.size()),
        shift_(64 - std::countr_zero(slots_.size())) {}

  // At most as many names as the table was made for; name must outlive the table.
  void add(std::string_view name, int position) {
    const std::uint64_t head = headOf(name);
    for (std::size_t i = firstSlot(name, head);; i = next(i)) {
      Slot& slot = slots_[i];
      if (slot.position == 0) {
        slot = {head, static_cast<std::uint32_t>(name.size()), position};
        names_[i] = name.data();
        return;
      }
      if (holds(i, name, head)) return;
    }
  }
  // The position of name's record, 0 for a name no record has.
  int find(std::string_view name) const {
    const std::uint64_t head = headOf(name);
    for (std::size_t i = firstSlot(name, head);; i = next(i)) {
      if (slots_[i].position == 0 || holds(i, name, head)) return slots_[i].position;
    }
  }

 private:
  // A name is part of a line, so its length fits the 32 bits.
  struct Slot {
    std::uint64_t head = 0;  // the first eight bytes of the name, zeros after a shorter one
    std::uint32_t length = 0;
    std::int32_t position = 0;  // 0: empty
  };

  static constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;

  // The eight bytes from the start of name, those beyond its end as zeros.
  static std::uint64_t headOf(std::string_view name) {
    if (name.empty()) return 0;
    const std::uint64_t word = byteScan::word(name.data());
    if (name.size() >= 8) return word;
    const unsigned beyond = 8 * static_cast<unsigned>(8 - name.size());
    if constexpr (std::endian::native == std::endian::little) return word << beyond >> beyond;
    return word >> beyond << beyond;
  }

  // Each word of the name mixed in with a multiplication; the top bits choose the slot.
  std::size_t firstSlot(std::string_view name, std::uint64_t head) const {
    std::uint64_t hash = (head ^ name.size()) * kMix;
    for (std::size_t at = 8; at < name.size(); at += 8) {
      hash = (hash ^ headOf(name.substr(at))) * kMix;
    }
    return static_cast<std::size_t>(hash >> shift_);
  }

  std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  bool holds(std::size_t i, std::string_view name, std::uint64_t head) const {
    const Slot& slot = slots_[i];
    if (slot.head != head || slot.length != name.size()) return false;
    return name.size() <= 8 || std::string_view(names_[i], slot.length).substr(8) == name.substr(8);
  }

  std::vector<Slot> slots_;
  std::vector<const char*> names_;  // where each slot's name lies, for the bytes after its head
  int shift_;
};

int lookUp(const NameTable& table, std::string_view name, int base) {
  const int position = table.find(name);
  return position == 0 ? 0 : base + position;
}

// The INDI and FAM records in file order with their cross-reference names, as pass 1 finds
// them and pass 2 gives them their positions.
class RecordNames {
 public:
  void add(bool isPerson, bool hasName, std::string_view name) {
    text_.append(name);
    records_.push_back({isPerson, hasName, name.size()});
  }
  // Tables whose views point into this, which must outlive them.
  void learn(NameTable& persons, NameTable& families) {
    text_.append(8, '\0');  // the tables read names a word at a time
    int personsNamed = 0;
    int familiesNamed = 0;
    std::size_t start = 0;
    for (const Record& record : records_) {
      const int k = ++(record.isPerson ? personsNamed : familiesNamed);
      const std::string_view name(text_.data() + start, record.length);
      start += record.length;
      if (record.hasName) (record.isPerson ? persons : families).add(name, k);
    }
  }

 private:
  struct Record {
    bool isPerson;
    bool hasName;
    std::size_t length;
  };
  std::string text_;  // the names one after another
  std::vector<Record> records_;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Spaces, tabs and the end-of-file mark of old DOS programs only.
bool isBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return isBlank(c) || c == '\x1A'; });
}

// Pass 1 looks only at the level-0 lines that begin an INDI or FAM record, and at the
// lines of the header (for its character set). Outside the header it goes straight to the
// next line that may be of level 0.
template <class VisitRecord, class VisitHeader>
class RecordLineFinder {
 public:
  RecordLineFinder(VisitRecord visitRecord, VisitHeader visitHeader)
      : visitRecord_(visitRecord), visitHeader_(visitHeader) {}

  void take(std::string_view lines) {
    const char* p = lines.data();
    const char* const end = p + lines.size();
    while (p != end) {
      if (!inHeader_) {
        p = findLineStartingWithZeroOrBlank(p, end);
        if (p == end) return;
      }
      const LineAt line = lineAt(p, end);
      p = line.next;
      takeLine(line.text);
    }
  }

 private:
  void takeLine(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first])) ++first;
    if (first == text.size()) return;
    if (text[first] != '0') {
      if (inHeader_) visitHeader_(parseGedcomLine(text));
      return;
    }
    const GedcomLine line = parseGedcomLine(text);
    if (line.level != 0) {
      if (inHeader_) visitHeader_(line);
      return;
    }
    inHeader_ = line.tag == GedcomTag::head && !line.malformed;
    if (line.tag == GedcomTag::indi || line.tag == GedcomTag::fam) visitRecord_(line);
  }

  VisitRecord visitRecord_;
  VisitHeader visitHeader_;
  bool inHeader_ = false;
};

template <class VisitRecord, class VisitHeader>
bool forEachRecordLine(GedcomLineReader& reader, VisitRecord visitRecord, VisitHeader visitHeader) {
  if (!reader.rewind()) return false;
  RecordLineFinder<VisitRecord, VisitHeader> finder(visitRecord, visitHeader);
  std::string_view lines;
  while (reader.nextLines(lines)) finder.take(lines);
  return !reader.failed();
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

// Pass 3: takes the file line by line into the new persons and families.
class RecordFiller {
 public:
  struct Tables {
    const NameTable& personIds;
    const NameTable& familyIds;
    int personBase;
    int familyBase;
    int total;
  };

  RecordFiller(const Profile& profile, const Tables& tables, std::vector<Person>& persons,
               std::vector<Family>& families, GedcomCharset charset, ImportResult& result,
               const ImportProgress& progress)
      : profile_(profile),
        tables_(tables),
        persons_(persons),
        families_(families),
        charset_(charset),
        result_(result),
        progress_(progress) {}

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
  std::vector<Person>& persons_;
  std::vector<Family>& families_;
  const GedcomCharset charset_;
  ImportResult& result_;
  const ImportProgress& progress_;

  GedcomTag recordKind_ = GedcomTag::none;
  GedcomTag context_ = GedcomTag::none;
  std::array<Parent, kTrackedLevels + 2> parents_{};
  int personsSeen_ = 0;
  int familiesSeen_ = 0;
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
  // A malformed line has the tag unknown.
  if (line.level == 0) recordKind_ = line.tag;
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

// The k-th record of a kind (1-based), made when its first line is read, so it is still
// in the cache while the lines after fill it; nullptr beyond the count of pass 1.
template <class Record>
Record* madeRecord(std::vector<Record>& records, int k) {
  if (k > static_cast<int>(records.size())) return nullptr;
  return &records[k - 1];
}

// The k-th INDI record of the file is the k-th new person, whatever its name says, so two
// records that share a name stay two persons.
bool RecordFiller::startPerson() {
  ++personsSeen_;
  family_ = nullptr;
  person_ = madeRecord(persons_, personsSeen_);
  recordDone();
  return person_ && person_->setField(kSetNumber, number16(tables_.personBase + personsSeen_));
}

bool RecordFiller::startFamily() {
  ++familiesSeen_;
  person_ = nullptr;
  family_ = madeRecord(families_, familiesSeen_);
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
      result_.sentBy = std::string(value(line));
      return true;
    case GedcomTag::addr:
    case GedcomTag::subm:
      return true;
    default:
      return false;
  }
}

// level is at least 1.
RecordFiller::Parent RecordFiller::parentOf(int level) const {
  return parents_[std::min(level, kTrackedLevels + 1) - 1];
}

void RecordFiller::remember(int level, GedcomTag tag, bool handled) {
  const int at = std::min(level, kTrackedLevels);
  parents_[at] = level < kTrackedLevels ? Parent{tag, handled} : Parent{};
  // A line that skips a level has no parent of its own.
  parents_[at + 1] = {};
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
  if (progress_) progress_(personsSeen_ + familiesSeen_, tables_.total);
}

void RecordFiller::notHandled(std::string_view text) {
  ++result_.linesNotHandled;
  result_.notHandled.push_back(toWindows1252(charset_, text));
}

std::optional<ImportFailure> checkRoom(ImportFailure::Kind kind, int inFile, int inDatabase) {
  if (inDatabase + inFile <= kMaxRecords) return std::nullopt;
  return ImportFailure{kind, inFile, inDatabase, kMaxRecords};
}

ImportOutcome failed(ImportFailure failure) { return ImportOutcome{failure, {}}; }

ImportOutcome failed(ImportFailure::Kind kind) { return failed(ImportFailure{kind}); }

// Reads the whole file into fresh persons and families; the database is changed only
// once this has worked.
ImportOutcome readAndImport(std::FILE* file, const std::string& path, Database& database,
                            const Profile& profile, const ImportOptions& options,
                            const ImportProgress& progress) {
  char start[128];
  if (std::fseek(file, 0, SEEK_SET) != 0) return failed(ImportFailure::Kind::cannotRead);
  const std::size_t got = std::fread(start, 1, sizeof start, file);
  if (!looksLikeGedcom(std::string_view(start, got))) return failed(ImportFailure::Kind::notGedcom);

  GedcomLineReader reader(file);
  int personCount = 0;
  int familyCount = 0;
  // The whole file is in the set its header names, also the header lines before CHAR.
  GedcomCharset charset = GedcomCharset::ansi;
  bool charsetNamedYet = false;
  // The records' names are kept for pass 2, which then need not read the file again.
  RecordNames names;
  const bool counted = forEachRecordLine(
      reader,
      [&](const GedcomLine& line) {
        const bool isPerson = line.tag == GedcomTag::indi;
        ++(isPerson ? personCount : familyCount);
        names.add(isPerson, line.hasXref, line.xref);
      },
      [&](const GedcomLine& line) {
        if (line.tag != GedcomTag::charset || charsetNamedYet) return;
        charset = charsetNamed(line.value);
        charsetNamedYet = true;
      });
  if (!counted) return failed(ImportFailure::Kind::cannotRead);

  const int personBase = options.createNewDatabase ? 0 : database.persons.count();
  const int familyBase = options.createNewDatabase ? 0 : database.families.count();
  if (auto full = checkRoom(ImportFailure::Kind::tooManyPersons, personCount, personBase)) {
    return failed(*full);
  }
  if (auto full = checkRoom(ImportFailure::Kind::tooManyFamilies, familyCount, familyBase)) {
    return failed(*full);
  }
  if (progress) progress(0, personCount + familyCount);

  NameTable personIds(personCount);
  NameTable familyIds(familyCount);
  names.learn(personIds, familyIds);

  std::vector<Person> persons(static_cast<std::size_t>(personCount));
  std::vector<Family> families(static_cast<std::size_t>(familyCount));

  ImportOutcome outcome;
  ImportResult& result = outcome.result;
  if (!reader.rewind()) return failed(ImportFailure::Kind::cannotRead);
  const RecordFiller::Tables tables{personIds, familyIds, personBase, familyBase,
                                    personCount + familyCount};
  // A byte-order mark leaves no doubt, whatever the header says.
  if (reader.hadByteOrderMark()) charset = GedcomCharset::utf8;
  result.charset = charset;
  RecordFiller filler(profile, tables, persons, families, charset, result, progress);
  std::string_view lines;
  while (reader.nextLines(lines)) {
    forEachLine(lines, [&](std::string_view text, bool cut) { filler.take(text, cut); });
  }
  if (reader.failed()) return failed(ImportFailure::Kind::cannotRead);
  // Records pass 3 did not come to (the file was shortened meanwhile) stay new and empty.
  if (options.createNewDatabase) {
    database.persons.clear();
    database.families.clear();
  }
  for (Person& person : persons) database.persons.append(std::move(person));
  for (Family& family : families) database.families.append(std::move(family));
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
