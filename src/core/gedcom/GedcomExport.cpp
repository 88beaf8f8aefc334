#include "core/gedcom/GedcomExport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>

#include "core/dates/DateParser.h"
#include "core/gedcom/GedcomLines.h"
#include "core/text/Windows1252.h"

namespace kinvela {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kVersion = "2.0";

// A short piece of a line ("2 DATE ", " INDI"): at most eight bytes, kept in eight so that
// it is put as one word, the slack of the text taking the bytes beyond it.
class ShortPiece {
 public:
  static constexpr std::size_t kRoom = 8;

  template <std::size_t N>
    requires(N - 1 <= kRoom)
  consteval ShortPiece(const char (&text)[N]) : size_(N - 1) {
    for (std::size_t i = 0; i < size_; ++i) bytes_[i] = text[i];
  }
  // The first kRoom bytes of text.
  explicit ShortPiece(std::string_view text) : size_(std::min(text.size(), kRoom)) {
    std::copy_n(text.begin(), size_, bytes_.begin());
  }

  std::size_t size() const { return size_; }
  char front() const { return bytes_[0]; }
  // Puts the piece at to, with room for kRoom bytes there; the end of the piece.
  char* putAt(char* to) const {
    std::memcpy(to, bytes_.data(), kRoom);
    return to + size_;
  }

 private:
  std::array<char, kRoom> bytes_{};
  std::size_t size_;
};

// GEDCOM meanings of the user fields and the tags written for them.
constexpr std::int16_t kCauseOfDeath = 1;
struct UserFieldLine {
  std::int16_t meaning;
  ShortPiece prefix;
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

// The file's text, put together line by line in a buffer that is never filled ahead.
class TextOut {
 public:
  // Beyond the bytes extended by there are always this many more: a scan may read them
  // and a short piece be put whole into them.
  static constexpr std::size_t kSlack = 16;

  explicit TextOut(std::size_t expected)
      : text_(std::make_unique_for_overwrite<char[]>(expected + kSlack)), size_(expected) {}

  // n more bytes at the end of the text, for the caller to fill.
  char* extend(std::size_t n) {
    if (used_ + n > size_) grow(used_ + n);
    char* at = text_.get() + used_;
    used_ += n;
    return at;
  }
  // The text ends at end, which lies in the bytes last extended by.
  void cutAt(const char* end) { used_ = static_cast<std::size_t>(end - text_.get()); }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(text_.get()), used_};
  }

 private:
  void grow(std::size_t needed) {
    const std::size_t size = std::max(2 * size_, needed);
    auto larger = std::make_unique_for_overwrite<char[]>(size + kSlack);
    std::memcpy(larger.get(), text_.get(), used_);
    text_ = std::move(larger);
    size_ = size;
  }

  std::unique_ptr<char[]> text_;
  std::size_t size_;
  std::size_t used_ = 0;
};

// The first CR or LF in [from, end) of the text being written, or end: sixteen bytes at a
// time, as the slack lets the last ones read past end.
const char* lineEndBefore(const char* from, const char* end) {
#if defined(__SSE2__)
  for (const char* p = from; p < end; p += 16) {
    unsigned hits = byteScan::eitherIn16(p, '\n', '\r');
    if (end - p < 16) hits &= (1u << (end - p)) - 1;
    if (hits != 0) return p + std::countr_zero(hits);
  }
  return end;
#else
  return findLineEnd(from, end);
#endif
}

static_assert(TextOut::kSlack >= ShortPiece::kRoom);

// Puts piece at to; the end of what it put.
char* put(char* to, std::string_view piece) {
  if (!piece.empty()) std::memcpy(to, piece.data(), piece.size());  // else maybe no data
  return to + piece.size();
}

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
  void trailer() { line({"0 TRLR"}); }

 private:
  // The pieces one after another and the line end: one line of the file, its room taken
  // once.
  void line(std::initializer_list<std::string_view> pieces) {
    std::size_t size = kLineEnd.size();
    for (const std::string_view piece : pieces) size += piece.size();
    char* to = out_.extend(size);
    for (const std::string_view piece : pieces) to = put(to, piece);
    put(to, kLineEnd);
  }
  // prefix + "@" + kind + number + "@" + suffix
  void pointerLine(ShortPiece prefix, char kind, int number, ShortPiece suffix = "");
  void nameLine(std::string_view name);
  void field(ShortPiece prefix, std::string_view text);
  void textLine(ShortPiece prefix, std::string_view& text);
  void longText(ShortPiece prefix, std::string_view text);
  void event(const Person& person, const EventLines& lines);
  std::string_view userField(const Person& person, std::int16_t meaning) const;

  TextOut& out_;
  std::array<int, 8> userFieldOf_{};  // [meaning]: user field 1..3, or 0
};

void GedcomWriter::header(const Today& today, std::string_view fileName) {
  line({"0 HEAD"});
  line({"1 SOUR KINVEL"});
  line({"2 VERS ", kVersion});
  line({"1 DATE ", todayText(today)});
  line({"1 DEST PAF"});
  line({"1 CHAR ANSI"});
  line({"1 FILE ", upperCase(fileName)});
}

void GedcomWriter::pointerLine(ShortPiece prefix, char kind, int number, ShortPiece suffix) {
  char digits[TextOut::kSlack] = {};  // put whole, as the slack allows
  const auto count =
      static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
  char* to = prefix.putAt(
      out_.extend(prefix.size() + 2 + count + 1 + suffix.size() + kLineEnd.size()));
  *to++ = '@';
  *to++ = kind;
  std::memcpy(to, digits, sizeof digits);
  to += count;
  *to++ = '@';
  put(suffix.putAt(to), kLineEnd);
}

// "Hans Peter Jensen" as "Hans Peter/Jensen/": the last word between slashes, trailing
// spaces dropped; a name without a space before its last word stays as it is.
void GedcomWriter::nameLine(std::string_view name) {
  constexpr std::string_view kPrefix = "1 NAME ";
  const std::size_t last = name.find_last_not_of(' ');
  const std::size_t space = last == std::string_view::npos ? last : name.rfind(' ', last);
  if (space == std::string_view::npos) {
    line({kPrefix, name});
    return;
  }
  line({kPrefix, name.substr(0, space), "/", name.substr(space + 1, last - space), "/"});
}

// A field line is written only for a text. A text of several lines (two NAME lines of an
// import make one) gives a line per text line with the same tag, so no line break can get
// into the file's structure.
void GedcomWriter::field(ShortPiece prefix, std::string_view text) {
  while (!text.empty()) textLine(prefix, text);
}

// prefix and the first line of text as a line of the file; text becomes the rest. Copied
// whole first, the text is looked through for a line break where it has just been put.
void GedcomWriter::textLine(ShortPiece prefix, std::string_view& text) {
  char* const value = prefix.putAt(out_.extend(prefix.size() + text.size() + kLineEnd.size()));
  char* const end = put(value, text);
  const char* stop = lineEndBefore(value, end);
  if (stop == end) {
    put(end, kLineEnd);
    text = {};
    return;
  }
  const auto length = static_cast<std::size_t>(stop - value);
  const std::size_t skip = text.compare(length, 2, kLineEnd) == 0 ? 2 : 1;
  text.remove_prefix(length + skip);
  out_.cutAt(put(value + length, kLineEnd));
}

// The first line after the tag, every further one as a CONT line one level deeper.
void GedcomWriter::longText(ShortPiece prefix, std::string_view text) {
  if (text.empty()) return;
  textLine(prefix, text);
  const char cont[] = {static_cast<char>(prefix.front() + 1), ' ', 'C', 'O', 'N', 'T', ' '};
  const ShortPiece contPrefix(std::string_view(cont, sizeof cont));
  while (!text.empty()) textLine(contPrefix, text);
}

std::string_view GedcomWriter::userField(const Person& person, std::int16_t meaning) const {
  const int field = userFieldOf_[meaning];
  return field == 0 ? std::string_view() : person.textSlot(Person::kUserFieldSlot + field - 1);
}

void GedcomWriter::event(const Person& person, const EventLines& lines) {
  const Person::ConstEvent event = person.event(lines.event);
  if (event->date().empty() && event->place().empty()) return;
  line({lines.tagLine});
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
    line({"1 NAME "});
  } else {
    while (!name.empty()) nameLine(nextTextLine(name, name));
  }
  line({person.isMale() ? "1 SEX M" : "1 SEX F"});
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
  const Family::ConstEvent marriage = family.event();
  if (!marriage.date().empty() || !marriage.place().empty() || !marriage.source().empty()) {
    line({"1 MARR"});
    field("2 DATE ", marriage.date());
    field("2 PLAC ", marriage.place());
    longText("2 SOUR ", marriage.source());
  }
  if (family.divorceDate().size() >= 2) {
    line({"1 DIV"});
    line({"2 DATE ", family.divorceDate()});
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
      if (person) set.persons.push_back(person);
    }
    for (const auto& family : database.families) {
      if (family) set.families.push_back(family);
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

// The records lie wherever they were made, so the writer would wait for the memory of
// each one; asking for a record a few ahead while writing this one hides that wait.
constexpr std::size_t kFetchAhead = 4;

template <class Record>
void prefetch(const Record* record) {
  const auto* bytes = reinterpret_cast<const char*>(record);
  for (std::size_t at = 0; at < sizeof(Record); at += 64) __builtin_prefetch(bytes + at);
}

// About what the generated databases need, so the buffer seldom grows.
TextOut exportText(const ExportSet& set, const Profile& profile, const Today& today,
                   std::string_view fileName) {
  TextOut out(1024 + set.persons.size() * 300 + set.families.size() * 150);
  GedcomWriter writer(out, profile);
  writer.header(today, fileName);
  for (std::size_t i = 0; i < set.persons.size(); ++i) {
    if (i + kFetchAhead < set.persons.size()) prefetch(set.persons[i + kFetchAhead]);
    const Person& person = *set.persons[i];
    if (person.isInUse()) writer.person(person, set.familyMarks);
  }
  for (std::size_t i = 0; i < set.families.size(); ++i) {
    if (i + kFetchAhead < set.families.size()) prefetch(set.families[i + kFetchAhead]);
    const Family& family = *set.families[i];
    if (family.isInUse()) writer.family(family, set.personMarks);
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
