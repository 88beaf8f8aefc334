#include "core/gedcom/RecordFiller.h"

#include <algorithm>
#include <cstdint>

#include "core/database/EventRecord.h"

namespace kinvela {

namespace {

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

// The number of the record named name, 0 for a name no record of the file has.
int lookUp(const CrossReferenceNames& names, std::string_view name, int base) {
  const auto found = names.find(name);
  return found == names.end() ? 0 : base + found->second;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Spaces, tabs and the end-of-file mark of old DOS programs only.
bool isBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return isBlank(c) || c == '\x1A'; });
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

}  // namespace

RecordFiller::RecordFiller(const Profile& profile, const Tables& tables, GedcomCharset charset,
                           PersonList& persons, FamilyList& families, ImportResult& result,
                           const ImportProgress& progress)
    : profile_(profile),
      tables_(tables),
      persons_(persons),
      families_(families),
      charset_(charset),
      result_(result),
      progress_(progress) {}

void RecordFiller::take(std::string_view text, bool cut) {
  ++order_;
  text_ = text;
  const GedcomLine line = parseGedcomLine(text);
  if (!line.hasLevel) {
    // Lines without a level carry nothing; blank ones are not even worth listing.
    if (!isBlank(text)) notHandled(text, order_);
    return;
  }
  // A malformed line has the tag unknown. A record begins with no context: its deeper
  // lines never belong to the last event of the record before.
  if (line.level == 0) {
    recordKind_ = line.tag;
    context_ = GedcomTag::none;
  }
  if (line.level == 1) context_ = line.tag;
  if (line.level <= 1) skippingEvent_ = false;
  // A cut line still opens its record, but its value is not taken half.
  const bool handled =
      !line.malformed && !skippingEvent_ && (line.level == 0 || !cut) && interpret(line);
  remember(line.level, line.tag, handled);
  if (lost_ != 0) {
    // Characters lost in converting count only when the value was taken.
    if (handled) result_.unrepresentable += lost_;
    lost_ = 0;
  }
  if (!handled) notHandled(text, order_);
}

void RecordFiller::finish() {
  const std::vector<bool> twoSided = twoSidedLinks(claims_);
  const auto isMale = [this](int number) {
    const Person* person = persons_.at(number - tables_.personBase - 1);
    return person && person->isMale();
  };
  const std::vector<std::optional<LinkClaim>> completed =
      completedLinks(claims_, twoSided, isMale);
  for (std::size_t i = 0; i < claims_.size(); ++i) {
    if (twoSided[i] || completed[i]) {
      makeLink(claims_[i]);
      if (completed[i]) makeLink(*completed[i]);
    } else {
      notHandled(claims_[i].line, claims_[i].order);
    }
  }
  std::stable_sort(listed_.begin(), listed_.end(),
                   [](const Listed& a, const Listed& b) { return a.order < b.order; });
  result_.notHandled.reserve(listed_.size());
  for (Listed& listed : listed_) result_.notHandled.push_back(std::move(listed.text));
  listed_.clear();
}

bool RecordFiller::interpret(const GedcomLine& line) {
  switch (recordKind_) {
    case GedcomTag::indi:
      return line.level == 0 ? startPerson(line) : personLine(line);
    case GedcomTag::fam:
      return line.level == 0 ? startFamily(line) : familyLine(line);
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
// records that share a name stay two persons. The person is made here, as its record
// begins; the links, which may name records further on, wait for finish.
bool RecordFiller::startPerson(const GedcomLine& line) {
  ++personsSeen_;
  startRecord(line);
  family_ = nullptr;
  person_ = persons_.appendNew();
  recordDone();
  return person_ && person_->setField(kSetNumber, number16(tables_.personBase + personsSeen_));
}

bool RecordFiller::startFamily(const GedcomLine& line) {
  ++familiesSeen_;
  startRecord(line);
  person_ = nullptr;
  family_ = families_.appendNew();
  recordDone();
  return family_ &&
         family_->setField(kSetFamilyNumber, number16(tables_.familyBase + familiesSeen_));
}

void RecordFiller::startRecord(const GedcomLine& line) {
  recordXref_ = line.hasXref ? line.xref : std::string_view();
  eventsSeen_ = 0;
  recordClaims_ = claims_.size();
}

// A record has one birth, one marriage and so on: a later line of the same event, and the
// lines below it, are listed rather than replacing what the first one gave.
bool RecordFiller::firstOfEvent(GedcomTag tag) {
  const std::uint64_t bit = std::uint64_t{1} << static_cast<int>(tag);
  if ((eventsSeen_ & bit) != 0) {
    skippingEvent_ = true;
    context_ = GedcomTag::none;
    return false;
  }
  eventsSeen_ |= bit;
  return true;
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
      return line.level != 1 || firstOfEvent(line.tag);
    case GedcomTag::date:
      return eventDetail &&
             setText(person, kSetEventDate + event, line, EventRecord::kDateCapacity);
    case GedcomTag::plac:
      return eventDetail && setText(person, kSetEventPlace + event, line);
    case GedcomTag::sour:
      return eventDetail && setText(person, kSetEventSource + event, line);
    case GedcomTag::quay: {
      const bool underSource = event != 0 && line.level == 3 && parent.tag == GedcomTag::sour;
      return (eventDetail || underSource) &&
             setText(person, kSetEventQuality + event, line, EventRecord::kQualityCapacity);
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
      return line.level != 1 || firstOfEvent(line.tag);
    case GedcomTag::date:
      if (line.level != 2) return false;
      if (marriage) return setText(family, kSetMarriageDate, line, EventRecord::kDateCapacity);
      return context_ == GedcomTag::div &&
             setText(family, kSetDivorceDate, line, EventRecord::kDateCapacity);
    case GedcomTag::plac:
      return marriageDetail && setText(family, kSetMarriagePlace, line);
    case GedcomTag::sour:
      return marriageDetail && setText(family, kSetMarriageSource, line);
    case GedcomTag::quay: {
      const bool underSource = marriage && line.level == 3 && parent.tag == GedcomTag::sour;
      return (marriageDetail || underSource) &&
             setText(family, kSetMarriageQuality, line, EventRecord::kQualityCapacity);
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
      result_.sentBy = value(line);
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

// "@" is the same byte in every character set read, so "@@" is undone before converting.
std::string_view RecordFiller::value(const GedcomLine& line) {
  const std::string_view text = undoubledAts(line.value, undoubled_);
  if (charset_ == GedcomCharset::ansi || isPlainAscii(text)) return text;
  toWindows1252(charset_, text, converted_, &lost_);
  return converted_;
}

// A text tag whose value is a pointer to another record (a SOUR or NOTE record) has
// nothing this program can hold.
template <class Record>
bool RecordFiller::setText(Record& record, SetCode code, const GedcomLine& line,
                           std::size_t capacity) {
  if (line.hasPointer) return false;
  const std::string_view text = value(line);
  if (storableText(text, capacity).size() < text.size()) {
    result_.cutValues.push_back(recordLabel() + toWindows1252(charset_, text_));
  }
  return record.setField(code, text);
}

// "Person 12 (@I5@): ", by the number the record has in the database.
std::string RecordFiller::recordLabel() const {
  std::string label = person_ ? "Person " + std::to_string(person_->number())
                              : "Family " + std::to_string(family_ ? family_->number() : 0);
  if (!recordXref_.empty()) {
    label += " (@";
    label += recordXref_;
    label += "@)";
  }
  return label + ": ";
}

bool RecordFiller::setUserField(Person& person, std::int16_t meaning, const GedcomLine& line) {
  const int field = profile_.userFieldWithTag(meaning);
  return field != 0 && setText(person, kSetUserField + field, line);
}

int RecordFiller::claimsOfRecord(LinkClaim::Kind kind, int number) const {
  const auto begin = claims_.begin() + static_cast<std::ptrdiff_t>(recordClaims_);
  return static_cast<int>(std::count_if(begin, claims_.end(), [&](const LinkClaim& c) {
    const int named = kind == LinkClaim::Kind::marriage || kind == LinkClaim::Kind::parentFamily
                          ? c.family
                          : c.person;
    return c.kind == kind && (number == 0 || named == number);
  }));
}

bool RecordFiller::claim(LinkClaim::Kind kind, int person, int family) {
  claims_.push_back({kind, person, family, order_, text_});
  return true;
}

// A marriage that names no record of the file, a seventh one or one already listed cannot
// be stored.
bool RecordFiller::addMarriage(Person& person, const GedcomLine& line) {
  if (!line.hasPointer) return false;
  const int family = lookUp(tables_.familyIds, line.pointer, tables_.familyBase);
  constexpr auto kind = LinkClaim::Kind::marriage;
  if (family == 0 || claimsOfRecord(kind) >= Person::kMaxMarriages ||
      claimsOfRecord(kind, family) != 0) {
    return false;
  }
  return claim(kind, person.number(), family);
}

// A person has one parent family: a later FAMC (an adoptive family, say) is listed instead
// of silently replacing it.
bool RecordFiller::setParentFamily(Person& person, const GedcomLine& line) {
  constexpr auto kind = LinkClaim::Kind::parentFamily;
  if (!line.hasPointer || claimsOfRecord(kind) != 0) return false;
  const int family = lookUp(tables_.familyIds, line.pointer, tables_.familyBase);
  return family != 0 && claim(kind, person.number(), family);
}

// The first HUSB (WIFE) of a family is its husband (wife); a later one is listed.
bool RecordFiller::setSpouse(Family& family, SetCode code, const GedcomLine& line) {
  const auto kind = code == kSetHusband ? LinkClaim::Kind::husband : LinkClaim::Kind::wife;
  if (!line.hasPointer || claimsOfRecord(kind) != 0) return false;
  const int person = lookUp(tables_.personIds, line.pointer, tables_.personBase);
  return person != 0 && claim(kind, person, family.number());
}

bool RecordFiller::addChild(Family& family, const GedcomLine& line) {
  if (!line.hasPointer) return false;
  const int person = lookUp(tables_.personIds, line.pointer, tables_.personBase);
  constexpr auto kind = LinkClaim::Kind::child;
  if (person == 0 || claimsOfRecord(kind) >= Family::kMaxChildren ||
      claimsOfRecord(kind, person) != 0) {
    return false;
  }
  return claim(kind, person, family.number());
}

void RecordFiller::makeLink(const LinkClaim& link) {
  Person* person = persons_.at(link.person - tables_.personBase - 1);
  Family* family = families_.at(link.family - tables_.familyBase - 1);
  if (!person || !family) return;
  switch (link.kind) {
    case LinkClaim::Kind::marriage:
      person->setField(kAddMarriage, number16(link.family));
      break;
    case LinkClaim::Kind::parentFamily:
      person->setField(kSetParentFamily, number16(link.family));
      break;
    case LinkClaim::Kind::husband:
      family->setField(kSetHusband, number16(link.person));
      break;
    case LinkClaim::Kind::wife:
      family->setField(kSetWife, number16(link.person));
      break;
    case LinkClaim::Kind::child:
      family->setField(kAddChild, number16(link.person));
      break;
  }
}

void RecordFiller::recordDone() {
  if (progress_) progress_(personsSeen_ + familiesSeen_, tables_.total);
}

void RecordFiller::notHandled(std::string_view text, std::size_t order) {
  listed_.push_back({order, toWindows1252(charset_, text)});
}

}  // namespace kinvela
