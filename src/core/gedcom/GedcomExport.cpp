#include "core/gedcom/GedcomExport.h"

#include <array>
#include <filesystem>
#include <span>

#include "core/dates/DateParser.h"
#include "core/gedcom/GedcomLines.h"
#include "core/text/Windows1252.h"

namespace kinvela {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kVersion = "2.0";

// GEDCOM meanings of the user fields and the tags written for them.
constexpr std::int16_t kCauseOfDeath = 1;
struct UserFieldLine {
  std::int16_t meaning;
  std::string_view prefix;
};
constexpr std::array<UserFieldLine, 6> kUserFieldLines = {{
    {2, "1 NATI "},
    {3, "1 RELI "},
    {4, "1 SSN "},
    {5, "1 PHON "},
    {6, "1 TITL "},
    {7, "1 EDUC "},
}};

struct EventLines {
  int event;
  std::string_view tagLine;
};
constexpr std::array<EventLines, 4> kEventLines = {{
    {Person::kBirth, "1 BIRT"},
    {Person::kChristening, "1 CHR"},
    {Person::kDeath, "1 DEAT"},
    {Person::kBurial, "1 BURI"},
}};

// About what a record of the generated databases takes, to reserve the text at once.
constexpr std::size_t kPersonBytes = 300;
constexpr std::size_t kFamilyBytes = 150;

std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool isMarked(const std::vector<std::uint8_t>& marks, int number) {
  return number >= 1 && static_cast<std::size_t>(number) <= marks.size() && marks[number - 1] != 0;
}

// The first line of text; text becomes what follows its line break.
std::string_view takeLine(std::string_view& text) {
  const std::size_t length = firstLineLength(text);
  const std::string_view line = text.substr(0, length);
  text = afterLine(text, length);
  return line;
}

// Appends the lines of the file to out.
class GedcomWriter {
 public:
  GedcomWriter(std::string& out, const Profile& profile);

  void header(const Today& today, std::string_view fileName);
  void person(const Person& person, const std::vector<std::uint8_t>& familyMarks);
  void family(const Family& family, const std::vector<std::uint8_t>& personMarks);
  void trailer() { line("0 TRLR"); }

 private:
  void line(std::string_view prefix, std::string_view text = {});
  void pointerLine(std::string_view prefix, char kind, int number, std::string_view suffix = {});
  void field(std::string_view prefix, std::string_view text);
  void longText(std::string_view prefix, std::string_view contPrefix, std::string_view text);
  void nameLine(std::string_view name);
  void event(const Person& person, const EventLines& lines);
  void personFields(const Person& person);
  void familyLinks(const Person& person, const std::vector<std::uint8_t>& familyMarks);
  void marriage(const Family& family);

  // A user field the profile gives one of the meanings 2..7: its line and its text slot.
  struct UserSlotLine {
    std::string_view prefix;
    int slot;
  };
  std::string& out_;
  int causeOfDeathSlot_ = 0;  // 0: no user field is the cause of death
  std::vector<UserSlotLine> userLines_;
};

GedcomWriter::GedcomWriter(std::string& out, const Profile& profile) : out_(out) {
  const auto slotOf = [&](std::int16_t meaning) {
    const int field = profile.userFieldWithTag(meaning);
    return field == 0 ? 0 : Person::kUserFieldSlot + field - 1;
  };
  causeOfDeathSlot_ = slotOf(kCauseOfDeath);
  for (const UserFieldLine& line : kUserFieldLines) {
    if (const int slot = slotOf(line.meaning); slot != 0) userLines_.push_back({line.prefix, slot});
  }
}

// text is a value: its "@" are doubled.
void GedcomWriter::line(std::string_view prefix, std::string_view text) {
  out_ += prefix;
  appendDoubledAts(out_, text);
  out_ += kLineEnd;
}

// prefix + "@" + kind + number + "@" + suffix
void GedcomWriter::pointerLine(std::string_view prefix, char kind, int number,
                               std::string_view suffix) {
  out_ += prefix;
  out_ += '@';
  out_ += kind;
  out_ += std::to_string(number);
  out_ += '@';
  line(suffix);
}

// A field line is written only for a text. A text of several lines (two NAME lines of an
// import make one) gives a line per text line with the same tag, so no line break can get
// into the file's structure.
void GedcomWriter::field(std::string_view prefix, std::string_view text) {
  while (!text.empty()) line(prefix, takeLine(text));
}

// The first line after the tag, every further one as a CONT line one level deeper.
void GedcomWriter::longText(std::string_view prefix, std::string_view contPrefix,
                            std::string_view text) {
  if (text.empty()) return;
  line(prefix, takeLine(text));
  field(contPrefix, text);
}

// "Hans Peter Jensen" as "Hans Peter/Jensen/": the last word between slashes, trailing
// spaces dropped; a name without a space before its last word stays as it is.
void GedcomWriter::nameLine(std::string_view name) {
  std::size_t end = name.size();  // of the last word
  while (end > 0 && name[end - 1] == ' ') --end;
  std::size_t word = end;  // where the last word begins
  while (word > 0 && name[word - 1] != ' ') --word;
  if (word == 0) return line("1 NAME ", name);
  out_ += "1 NAME ";
  appendDoubledAts(out_, name.substr(0, word - 1));
  out_ += '/';
  appendDoubledAts(out_, name.substr(word, end - word));
  line("/");
}

void GedcomWriter::header(const Today& today, std::string_view fileName) {
  line("0 HEAD");
  line("1 SOUR KINVEL");
  line("2 VERS ", kVersion);
  line("1 DATE ", todayText(today));
  line("1 DEST PAF");
  line("1 CHAR ANSI");
  line("1 FILE ", upperCase(fileName));
}

void GedcomWriter::event(const Person& person, const EventLines& lines) {
  const auto event = person.event(lines.event);
  const std::string_view date = event->date();
  const std::string_view place = event->place();
  // A cause of death is written in a death block of its own when there is no date or place.
  const bool deathWithCause = lines.event == Person::kDeath && causeOfDeathSlot_ != 0 &&
                              !person.textSlot(causeOfDeathSlot_).empty();
  if (date.empty() && place.empty() && !deathWithCause) return;
  const std::string_view source = event->source();
  line(lines.tagLine);
  field("2 DATE ", date);
  field("2 PLAC ", place);
  if (!source.empty()) {
    longText("2 SOUR ", "3 CONT ", source);
    field("2 QUAY ", event->quality());
  }
  if (deathWithCause) field("2 CAUS ", person.textSlot(causeOfDeathSlot_));
}

void GedcomWriter::personFields(const Person& person) {
  field("1 REFN ", person.textSlot(Person::kReferenceSlot));
  field("1 OCCU ", person.textSlot(Person::kOccupationSlot));
  longText("1 ADDR ", "2 CONT ", person.textSlot(Person::kAddressSlot));
  longText("1 NOTE ", "2 CONT ", person.textSlot(Person::kNotesSlot));
  for (const UserSlotLine& user : userLines_) field(user.prefix, person.textSlot(user.slot));
}

void GedcomWriter::familyLinks(const Person& person, const std::vector<std::uint8_t>& familyMarks) {
  for (int i = 1; i <= person.marriageCount() && i <= Person::kMaxMarriages; ++i) {
    if (isMarked(familyMarks, person.marriage(i))) pointerLine("1 FAMS ", 'F', person.marriage(i));
  }
  if (isMarked(familyMarks, person.parentFamily())) {
    pointerLine("1 FAMC ", 'F', person.parentFamily());
  }
}

void GedcomWriter::person(const Person& person, const std::vector<std::uint8_t>& familyMarks) {
  pointerLine("0 ", 'I', person.number(), " INDI");
  // A NAME line for each line of the name; one empty NAME line for no name.
  std::string_view name = person.textSlot(Person::kNameSlot);
  if (name.empty()) line("1 NAME ");
  while (!name.empty()) nameLine(takeLine(name));
  line(person.isMale() ? "1 SEX M" : "1 SEX F");
  for (const EventLines& lines : kEventLines) event(person, lines);
  personFields(person);
  familyLinks(person, familyMarks);
}

void GedcomWriter::marriage(const Family& family) {
  const std::string_view date = family.event().date();
  const std::string_view place = family.event().place();
  const std::string_view source = family.event().source();
  // A place or source stored empty (the marriage dialog stores one) still says that the
  // couple married, and is written as an empty line.
  const bool hasPlace = family.hasMarriagePlace();
  const bool hasSource = family.hasMarriageSource();
  if (!date.empty() || hasPlace || hasSource) {
    line("1 MARR");
    field("2 DATE ", date);
    if (hasPlace && place.empty()) line("2 PLAC ");
    field("2 PLAC ", place);
    if (hasSource && source.empty()) line("2 SOUR ");
    longText("2 SOUR ", "3 CONT ", source);
  }
  const std::string_view divorce = family.divorceDate();
  if (divorce.size() >= 2) {
    line("1 DIV");
    line("2 DATE ", divorce);
  }
}

void GedcomWriter::family(const Family& family, const std::vector<std::uint8_t>& personMarks) {
  pointerLine("0 ", 'F', family.number(), " FAM");
  if (isMarked(personMarks, family.husband())) pointerLine("1 HUSB ", 'I', family.husband());
  if (isMarked(personMarks, family.wife())) pointerLine("1 WIFE ", 'I', family.wife());
  for (int i = 1; i <= family.childCount() && i <= Family::kMaxChildren; ++i) {
    if (isMarked(personMarks, family.child(i))) pointerLine("1 CHIL ", 'I', family.child(i));
  }
  marriage(family);
}

// Marks for every number the lists hold, so no number is beyond them.
void markAll(std::vector<std::uint8_t>& marks, int count) {
  marks.assign(static_cast<std::size_t>(count), 1);
}

}  // namespace

std::optional<ExportSet> collectExportSet(Database& database, int includeMode, Person* start) {
  if (includeMode < kIncludeAllPersons || includeMode > kIncludeFamily) return std::nullopt;
  if (includeMode != kIncludeAllPersons && !start) return std::nullopt;
  for (const auto& person : database.persons) {
    if (person) person->visited = false;
  }
  for (const auto& family : database.families) {
    if (family) family->visited = false;
  }
  ExportSet set;
  if (includeMode == kIncludeAllPersons) {
    markAll(set.personMarks, database.persons.count());
    markAll(set.familyMarks, database.families.count());
    for (const auto& person : database.persons) {
      if (person) set.persons.push_back(&*person);
    }
    for (const auto& family : database.families) {
      if (family) set.families.push_back(&*family);
    }
    return set;
  }
  set.personMarks.assign(static_cast<std::size_t>(database.persons.count()), 0);
  set.familyMarks.assign(static_cast<std::size_t>(database.families.count()), 0);
  collectRelatives(database, includeMode, set.persons, set.families, set.personMarks,
                   set.familyMarks, *start);
  return set;
}

std::string gedcomText(const ExportSet& set, const Profile& profile, const Today& today,
                       std::string_view fileName) {
  std::string text;
  text.reserve(set.persons.size() * kPersonBytes + set.families.size() * kFamilyBytes);
  GedcomWriter writer(text, profile);
  writer.header(today, fileName);
  for (const Person* person : set.persons) {
    if (person->isInUse()) writer.person(*person, set.familyMarks);
  }
  for (const Family* family : set.families) {
    if (family->isInUse()) writer.family(*family, set.personMarks);
  }
  writer.trailer();
  return text;
}

std::optional<FileWriteError> writeGedcom(const std::string& path, const ExportSet& set,
                                          const Profile& profile, const Today& today) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  if (ec) full = path;
  // File names are UTF-8 here; the file is Windows-1252 like its texts.
  const std::string text = gedcomText(set, profile, today, utf8ToWindows1252(full.string()));
  return replaceFile(path,
                     std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kinvela
