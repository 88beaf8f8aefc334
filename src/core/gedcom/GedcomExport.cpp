#include "core/gedcom/GedcomExport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <memory>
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

// The next line of a text: up to a CR, a LF or a CR LF; rest is what follows the break.
std::string_view nextTextLine(std::string_view text, std::string_view& rest) {
  const char* end = findLineEnd(text.data(), text.data() + text.size());
  const auto stop = static_cast<std::size_t>(end - text.data());
  if (stop == text.size()) {
    rest = {};
    return text;
  }
  const std::size_t skip = text.compare(stop, 2, kLineEnd) == 0 ? 2 : 1;
  rest = text.substr(stop + skip);
  return text.substr(0, stop);
}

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

// The file's text, put together piece by piece in a buffer that is never filled ahead.
class TextOut {
 public:
  explicit TextOut(std::size_t expected)
      : text_(std::make_unique_for_overwrite<char[]>(expected)), size_(expected) {}

  // Room for n more bytes; then put(...) of at most n bytes in all.
  void makeRoom(std::size_t n) {
    if (used_ + n <= size_) return;
    const std::size_t size = std::max(2 * size_, used_ + n);
    auto larger = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(larger.get(), text_.get(), used_);
    text_ = std::move(larger);
    size_ = size;
  }
  void put(std::string_view piece) {
    if (piece.empty()) return;  // an empty view may have no data pointer at all
    std::memcpy(text_.get() + used_, piece.data(), piece.size());
    used_ += piece.size();
  }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(text_.get()), used_};
  }

 private:
  std::unique_ptr<char[]> text_;
  std::size_t size_;
  std::size_t used_ = 0;
};

class GedcomWriter {
 public:
  GedcomWriter(TextOut& out, const Profile& profile) : out_(out) {
    for (std::int16_t meaning = 1; meaning <= 7; ++meaning) {
      userFieldOf_[meaning] = profile.userFieldWithTag(meaning);
    }
  }

  void header(const Today& today, std::string_view fileName);
  void person(const Person& person, const std::vector<std::uint8_t>& familyMarks);
  void family(const Family& family, const std::vector<std::uint8_t>& personMarks);
  void trailer() { line("0 TRLR"); }

 private:
  void line(std::string_view text) { line(text, {}); }
  void line(std::string_view prefix, std::string_view value) {
    out_.makeRoom(prefix.size() + value.size() + kLineEnd.size());
    out_.put(prefix);
    out_.put(value);
    out_.put(kLineEnd);
  }
  // prefix + "@" + kind + number + "@" + suffix
  void pointerLine(std::string_view prefix, char kind, int number, std::string_view suffix = {});
  void nameLine(std::string_view name);
  void field(std::string_view prefix, std::string_view text);
  void longText(std::string_view prefix, std::string_view text);
  void event(const Person& person, const EventLines& lines);
  const std::string& userField(const Person& person, std::int16_t meaning) const;

  TextOut& out_;
  std::array<int, 8> userFieldOf_{};  // [meaning]: user field 1..3, or 0
};

void GedcomWriter::header(const Today& today, std::string_view fileName) {
  line("0 HEAD");
  line("1 SOUR KINVEL");
  line("2 VERS ", kVersion);
  line("1 DATE ", todayText(today));
  line("1 DEST PAF");
  line("1 CHAR ANSI");
  line("1 FILE ", upperCase(fileName));
}

void GedcomWriter::pointerLine(std::string_view prefix, char kind, int number,
                               std::string_view suffix) {
  char middle[16] = {'@', kind};
  char* end = std::to_chars(middle + 2, middle + sizeof middle - 1, number).ptr;
  *end++ = '@';
  const std::string_view pointer(middle, static_cast<std::size_t>(end - middle));
  out_.makeRoom(prefix.size() + pointer.size() + suffix.size() + kLineEnd.size());
  out_.put(prefix);
  out_.put(pointer);
  out_.put(suffix);
  out_.put(kLineEnd);
}

// "Hans Peter Jensen" as "Hans Peter/Jensen/": the last word between slashes, trailing
// spaces dropped; a name without a space before its last word stays as it is.
void GedcomWriter::nameLine(std::string_view name) {
  constexpr std::string_view kPrefix = "1 NAME ";
  const std::size_t last = name.find_last_not_of(' ');
  const std::size_t space = last == std::string_view::npos ? last : name.rfind(' ', last);
  if (space == std::string_view::npos) {
    line(kPrefix, name);
    return;
  }
  out_.makeRoom(kPrefix.size() + last + 3 + kLineEnd.size());
  out_.put(kPrefix);
  out_.put(name.substr(0, space));
  out_.put("/");
  out_.put(name.substr(space + 1, last - space));
  out_.put("/");
  out_.put(kLineEnd);
}

// A field line is written only for a text. A text of several lines (two NAME lines of an
// import make one) gives a line per text line with the same tag, so no line break can get
// into the file's structure.
void GedcomWriter::field(std::string_view prefix, std::string_view text) {
  while (!text.empty()) line(prefix, nextTextLine(text, text));
}

// The first line after the tag, every further one as a CONT line one level deeper.
void GedcomWriter::longText(std::string_view prefix, std::string_view text) {
  if (text.empty()) return;
  line(prefix, nextTextLine(text, text));
  const char cont[] = {static_cast<char>(prefix[0] + 1), ' ', 'C', 'O', 'N', 'T', ' '};
  while (!text.empty()) line(std::string_view(cont, sizeof cont), nextTextLine(text, text));
}

const std::string& GedcomWriter::userField(const Person& person, std::int16_t meaning) const {
  static const std::string none;
  const int field = userFieldOf_[meaning];
  return field == 0 ? none : person.textSlot(Person::kUserFieldSlot + field - 1);
}

void GedcomWriter::event(const Person& person, const EventLines& lines) {
  const EventRecord& event = *person.event(lines.event);
  if (event.date().empty() && event.place().empty()) return;
  line(lines.tagLine);
  field("2 DATE ", event.date());
  field("2 PLAC ", event.place());
  if (!event.source().empty()) {
    longText("2 SOUR ", event.source());
    field("2 QUAY ", event.quality());
  }
  if (lines.event == Person::kDeath) field("2 CAUS ", userField(person, kCauseOfDeath));
}

void GedcomWriter::person(const Person& person, const std::vector<std::uint8_t>& familyMarks) {
  pointerLine("0 ", 'I', person.number(), " INDI");
  std::string_view name = person.textSlot(Person::kNameSlot);
  if (name.empty()) {
    line("1 NAME ");
  } else {
    while (!name.empty()) nameLine(nextTextLine(name, name));
  }
  line(person.isMale() ? "1 SEX M" : "1 SEX F");
  for (const EventLines& lines : kEventLines) event(person, lines);
  field("1 REFN ", person.textSlot(Person::kReferenceSlot));
  field("1 OCCU ", person.textSlot(Person::kOccupationSlot));
  longText("1 ADDR ", person.textSlot(Person::kAddressSlot));
  longText("1 NOTE ", person.textSlot(Person::kNotesSlot));
  for (const UserFieldLine& userLine : kUserFieldLines) {
    field(userLine.prefix, userField(person, userLine.meaning));
  }
  for (int i = 1; i <= person.marriageCount() && i <= Person::kMaxMarriages; ++i) {
    if (isMarked(familyMarks, person.marriage(i))) pointerLine("1 FAMS ", 'F', person.marriage(i));
  }
  if (isMarked(familyMarks, person.parentFamily())) {
    pointerLine("1 FAMC ", 'F', person.parentFamily());
  }
}

void GedcomWriter::family(const Family& family, const std::vector<std::uint8_t>& personMarks) {
  pointerLine("0 ", 'F', family.number(), " FAM");
  if (isMarked(personMarks, family.husband())) pointerLine("1 HUSB ", 'I', family.husband());
  if (isMarked(personMarks, family.wife())) pointerLine("1 WIFE ", 'I', family.wife());
  for (int i = 1; i <= family.childCount() && i <= Family::kMaxChildren; ++i) {
    if (isMarked(personMarks, family.child(i))) pointerLine("1 CHIL ", 'I', family.child(i));
  }
  const EventRecord& marriage = family.event();
  if (!marriage.date().empty() || !marriage.place().empty() || !marriage.source().empty()) {
    line("1 MARR");
    field("2 DATE ", marriage.date());
    field("2 PLAC ", marriage.place());
    longText("2 SOUR ", marriage.source());
  }
  if (family.divorceDate().size() >= 2) {
    line("1 DIV");
    line("2 DATE ", family.divorceDate());
  }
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
      if (person) set.persons.push_back(person.get());
    }
    for (const auto& family : database.families) {
      if (family) set.families.push_back(family.get());
    }
    return set;
  }
  set.personMarks.assign(static_cast<std::size_t>(database.persons.count()), 0);
  set.familyMarks.assign(static_cast<std::size_t>(database.families.count()), 0);
  collectRelatives(database, includeMode, set.persons, set.families, set.personMarks,
                   set.familyMarks, *start);
  return set;
}

namespace {

// About what the generated databases need, so the buffer seldom grows.
TextOut exportText(const ExportSet& set, const Profile& profile, const Today& today,
                   std::string_view fileName) {
  TextOut out(1024 + set.persons.size() * 300 + set.families.size() * 150);
  GedcomWriter writer(out, profile);
  writer.header(today, fileName);
  for (const Person* person : set.persons) {
    if (person->isInUse()) writer.person(*person, set.familyMarks);
  }
  for (const Family* family : set.families) {
    if (family->isInUse()) writer.family(*family, set.personMarks);
  }
  writer.trailer();
  return out;
}

}  // namespace

std::string gedcomText(const ExportSet& set, const Profile& profile, const Today& today,
                       std::string_view fileName) {
  const TextOut out = exportText(set, profile, today, fileName);
  const auto bytes = out.bytes();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<FileWriteError> writeGedcom(const std::string& path, const ExportSet& set,
                                          const Profile& profile, const Today& today) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  if (ec) full = path;
  // File names are UTF-8 here; the file is Windows-1252 like its texts.
  const TextOut out = exportText(set, profile, today, utf8ToWindows1252(full.string()));
  return replaceFile(path, out.bytes());
}

}  // namespace kinvela
