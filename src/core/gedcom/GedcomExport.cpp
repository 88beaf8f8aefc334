#include "core/gedcom/GedcomExport.h"

#include <array>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>

#include "core/dates/DateParser.h"
#include "core/gedcom/GedcomLines.h"
#include "core/gedcom/LineCopy.h"
#include "core/gedcom/WorkerPool.h"
#include "core/text/Windows1252.h"

namespace kinvela {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kVersion = "2.0";

// A short piece of a line ("2 DATE ", " INDI"): at most eight bytes, kept in eight so that
// it is put as one word; the room taken for a line has space for all eight.
class ShortPiece {
 public:
  static constexpr std::size_t kRoom = 8;

  template <std::size_t N>
  requires(N - 1 <= kRoom) consteval ShortPiece(const char (&text)[N]) : size_(N - 1) {
    for (std::size_t i = 0; i < size_; ++i) bytes_[i] = text[i];
  }

  std::size_t size() const { return size_; }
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
  ShortPiece tagLine;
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
  rest = afterLine(text, stop);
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

// A piece of the file's text. Room is taken for a few lines at a time, as many bytes as
// they can possibly need, and the lines are put into it through a plain pointer (a
// cursor), so the end of the text is not stored and read back for every line.
class TextOut {
 public:
  explicit TextOut(std::size_t expected) { text_.reserve(expected); }

  // A cursor at the end of the text with room for n bytes behind it. The string is made
  // longer by a step at a time, so the bytes it clears are still in the cache when the
  // lines are put into them.
  char* room(std::size_t n) {
    constexpr std::size_t kStep = 16 * 1024;
    if (text_.size() - used_ < n) text_.resize(used_ + n + kStep);
    return text_.data() + used_;
  }
  // The text now ends at end, a cursor into the room last taken.
  void endAt(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

  std::string take() && {
    text_.resize(used_);
    return std::move(text_);
  }

 private:
  std::string text_;
  std::size_t used_ = 0;
};

// What one line may take beside its text: the prefix put whole, the two slashes of a
// name, the line end.
constexpr std::size_t kLineRoom = ShortPiece::kRoom + 2 + kLineEnd.size();
constexpr std::size_t kMaxDigits = 11;  // "-2147483648"
// prefix, "@", kind, number, "@", suffix, line end
constexpr std::size_t kPointerLineRoom = 2 * ShortPiece::kRoom + 3 + kMaxDigits + kLineEnd.size();

// The most that the lines of some texts can take: any byte may be a line break that
// starts another line, and a text line may be copied with the rest of its text behind it
// before it is cut.
std::size_t roomFor(std::initializer_list<std::string_view> texts) {
  std::size_t room = 0;
  for (const std::string_view text : texts) room += text.size() + (text.size() + 1) * kLineRoom;
  return room;
}

// The puts take a cursor into room enough for what they put and give the cursor after it.
char* put(char* to, std::string_view piece) {
  if (!piece.empty()) std::memcpy(to, piece.data(), piece.size());  // else maybe no data
  return to + piece.size();
}

char* putLineEnd(char* to) { return put(to, kLineEnd); }

char* putLine(char* to, ShortPiece line) { return putLineEnd(line.putAt(to)); }

// prefix + "@" + kind + number + "@" + suffix
char* putPointerLine(char* to, ShortPiece prefix, char kind, int number, ShortPiece suffix = "") {
  to = prefix.putAt(to);
  *to++ = '@';
  *to++ = kind;
  to = std::to_chars(to, to + kMaxDigits, number).ptr;
  *to++ = '@';
  return putLineEnd(suffix.putAt(to));
}

// prefix and the first line of text as a line of the file; text becomes the rest.
char* putTextLine(char* to, ShortPiece prefix, std::string_view& text) {
  char* const value = prefix.putAt(to);
  const std::size_t length = copyFirstLine(value, text);
  text = afterLine(text, length);
  return putLineEnd(value + length);
}

// A field line is written only for a text. A text of several lines (two NAME lines of an
// import make one) gives a line per text line with the same tag, so no line break can get
// into the file's structure.
char* putField(char* to, ShortPiece prefix, std::string_view text) {
  while (!text.empty()) to = putTextLine(to, prefix, text);
  return to;
}

// The first line after the tag, every further one as a CONT line one level deeper.
char* putLongText(char* to, ShortPiece prefix, ShortPiece contPrefix, std::string_view text) {
  if (text.empty()) return to;
  to = putTextLine(to, prefix, text);
  return putField(to, contPrefix, text);
}

// "Hans Peter Jensen" as "Hans Peter/Jensen/": the last word between slashes, trailing
// spaces dropped; a name without a space before its last word stays as it is.
char* putNameLine(char* to, std::string_view name) {
  to = ShortPiece("1 NAME ").putAt(to);
  std::size_t end = name.size();  // of the last word
  while (end > 0 && name[end - 1] == ' ') --end;
  std::size_t word = end;  // where the last word begins
  while (word > 0 && name[word - 1] != ' ') --word;
  if (word == 0) return putLineEnd(put(to, name));
  to = put(to, name.substr(0, word - 1));
  *to++ = '/';
  to = put(to, name.substr(word, end - word));
  *to++ = '/';
  return putLineEnd(to);
}

// A NAME line for each line of the name; one empty NAME line for no name.
char* putNameLines(char* to, std::string_view name) {
  if (name.empty()) return putLine(to, "1 NAME ");
  while (!name.empty()) to = putNameLine(to, nextTextLine(name, name));
  return to;
}

class GedcomWriter {
 public:
  GedcomWriter(TextOut& out, const Profile& profile);

  void header(const Today& today, std::string_view fileName);
  void person(const Person& person, const std::vector<std::uint8_t>& familyMarks);
  void family(const Family& family, const std::vector<std::uint8_t>& personMarks);
  void trailer() { out_.endAt(putLine(out_.room(kLineRoom), "0 TRLR")); }

 private:
  // The pieces one after another and the line end: one line of the file.
  void line(std::initializer_list<std::string_view> pieces) {
    std::size_t size = kLineEnd.size();
    for (const std::string_view piece : pieces) size += piece.size();
    char* to = out_.room(size);
    for (const std::string_view piece : pieces) to = put(to, piece);
    out_.endAt(putLineEnd(to));
  }
  void event(const Person& person, const EventLines& lines);
  void personFields(const Person& person);
  void familyLinks(const Person& person, const std::vector<std::uint8_t>& familyMarks);
  void marriage(const Family& family);

  // A user field the profile gives one of the meanings 2..7: its line and its text slot.
  struct UserSlotLine {
    const UserFieldLine* line;
    int slot;
  };
  TextOut& out_;
  int causeOfDeathSlot_ = 0;  // 0: no user field is the cause of death
  std::array<UserSlotLine, kUserFieldLines.size()> userLines_{};
  std::size_t userLineCount_ = 0;
};

GedcomWriter::GedcomWriter(TextOut& out, const Profile& profile) : out_(out) {
  const auto slotOf = [&](std::int16_t meaning) {
    const int field = profile.userFieldWithTag(meaning);
    return field == 0 ? 0 : Person::kUserFieldSlot + field - 1;
  };
  causeOfDeathSlot_ = slotOf(kCauseOfDeath);
  for (const UserFieldLine& line : kUserFieldLines) {
    if (const int slot = slotOf(line.meaning); slot != 0) {
      userLines_[userLineCount_++] = {&line, slot};
    }
  }
}

void GedcomWriter::header(const Today& today, std::string_view fileName) {
  line({"0 HEAD"});
  line({"1 SOUR KINVEL"});
  line({"2 VERS ", kVersion});
  line({"1 DATE ", todayText(today)});
  line({"1 DEST PAF"});
  line({"1 CHAR ANSI"});
  line({"1 FILE ", upperCase(fileName)});
}

void GedcomWriter::event(const Person& person, const EventLines& lines) {
  const auto event = person.event(lines.event);
  const std::string_view date = event->date();
  const std::string_view place = event->place();
  if (date.empty() && place.empty()) return;
  const std::string_view source = event->source();
  const std::string_view quality = source.empty() ? std::string_view() : event->quality();
  const std::string_view cause = lines.event == Person::kDeath && causeOfDeathSlot_ != 0
                                     ? person.textSlot(causeOfDeathSlot_)
                                     : std::string_view();
  char* to = out_.room(kLineRoom + roomFor({date, place, source, quality, cause}));
  to = putLine(to, lines.tagLine);
  to = putField(to, "2 DATE ", date);
  to = putField(to, "2 PLAC ", place);
  if (!source.empty()) {
    to = putLongText(to, "2 SOUR ", "3 CONT ", source);
    to = putField(to, "2 QUAY ", quality);
  }
  out_.endAt(putField(to, "2 CAUS ", cause));
}

void GedcomWriter::personFields(const Person& person) {
  const std::string_view reference = person.textSlot(Person::kReferenceSlot);
  const std::string_view occupation = person.textSlot(Person::kOccupationSlot);
  const std::string_view address = person.textSlot(Person::kAddressSlot);
  const std::string_view notes = person.textSlot(Person::kNotesSlot);
  char* to = out_.room(roomFor({reference, occupation, address, notes}));
  to = putField(to, "1 REFN ", reference);
  to = putField(to, "1 OCCU ", occupation);
  to = putLongText(to, "1 ADDR ", "2 CONT ", address);
  out_.endAt(putLongText(to, "1 NOTE ", "2 CONT ", notes));
  for (std::size_t i = 0; i < userLineCount_; ++i) {
    const std::string_view text = person.textSlot(userLines_[i].slot);
    out_.endAt(putField(out_.room(roomFor({text})), userLines_[i].line->prefix, text));
  }
}

void GedcomWriter::familyLinks(const Person& person, const std::vector<std::uint8_t>& familyMarks) {
  char* to = out_.room((Person::kMaxMarriages + 1) * kPointerLineRoom);
  for (int i = 1; i <= person.marriageCount() && i <= Person::kMaxMarriages; ++i) {
    if (isMarked(familyMarks, person.marriage(i))) {
      to = putPointerLine(to, "1 FAMS ", 'F', person.marriage(i));
    }
  }
  if (isMarked(familyMarks, person.parentFamily())) {
    to = putPointerLine(to, "1 FAMC ", 'F', person.parentFamily());
  }
  out_.endAt(to);
}

void GedcomWriter::person(const Person& person, const std::vector<std::uint8_t>& familyMarks) {
  const std::string_view name = person.textSlot(Person::kNameSlot);
  char* to = out_.room(kPointerLineRoom + roomFor({name}) + kLineRoom);
  to = putPointerLine(to, "0 ", 'I', person.number(), " INDI");
  to = putNameLines(to, name);
  out_.endAt(putLine(to, person.isMale() ? ShortPiece("1 SEX M") : ShortPiece("1 SEX F")));
  for (const EventLines& lines : kEventLines) event(person, lines);
  personFields(person);
  familyLinks(person, familyMarks);
}

void GedcomWriter::marriage(const Family& family) {
  const std::string_view date = family.event().date();
  const std::string_view place = family.event().place();
  const std::string_view source = family.event().source();
  const std::string_view divorce = family.divorceDate();
  char* to = out_.room(2 * kLineRoom + roomFor({date, place, source, divorce}));
  if (!date.empty() || !place.empty() || !source.empty()) {
    to = putLine(to, "1 MARR");
    to = putField(to, "2 DATE ", date);
    to = putField(to, "2 PLAC ", place);
    to = putLongText(to, "2 SOUR ", "3 CONT ", source);
  }
  if (divorce.size() >= 2) {
    to = putLine(to, "1 DIV");
    to = putLineEnd(put(ShortPiece("2 DATE ").putAt(to), divorce));
  }
  out_.endAt(to);
}

void GedcomWriter::family(const Family& family, const std::vector<std::uint8_t>& personMarks) {
  char* to = out_.room((3 + Family::kMaxChildren) * kPointerLineRoom);
  to = putPointerLine(to, "0 ", 'F', family.number(), " FAM");
  if (isMarked(personMarks, family.husband()))
    to = putPointerLine(to, "1 HUSB ", 'I', family.husband());
  if (isMarked(personMarks, family.wife())) to = putPointerLine(to, "1 WIFE ", 'I', family.wife());
  for (int i = 1; i <= family.childCount() && i <= Family::kMaxChildren; ++i) {
    if (isMarked(personMarks, family.child(i)))
      to = putPointerLine(to, "1 CHIL ", 'I', family.child(i));
  }
  out_.endAt(to);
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

namespace {

// The records of one piece of the text, made on a thread of its own.
constexpr std::size_t kRecordsPerPiece = 512;
// About what a record of the generated databases needs, so a piece seldom grows.
constexpr std::size_t kPersonBytes = 300;
constexpr std::size_t kFamilyBytes = 150;

template <class Record>
using RecordWrite = void (GedcomWriter::*)(const Record&, const std::vector<std::uint8_t>&);

// The text of the piece-th piece (0-based) of records; marks are those of the records
// they point to.
template <class Record>
std::string recordsText(const std::vector<Record*>& records, std::size_t piece,
                        std::size_t bytesEach, const Profile& profile, RecordWrite<Record> write,
                        const std::vector<std::uint8_t>& marks) {
  const std::size_t first = piece * kRecordsPerPiece;
  const std::size_t end = std::min(first + kRecordsPerPiece, records.size());
  TextOut out((end - first) * bytesEach);
  GedcomWriter writer(out, profile);
  for (std::size_t i = first; i < end; ++i) {
    if (records[i]->isInUse()) (writer.*write)(*records[i], marks);
  }
  return std::move(out).take();
}

std::size_t piecesFor(std::size_t records) {
  return (records + kRecordsPerPiece - 1) / kRecordsPerPiece;
}

// The text in pieces, made side by side and handed to take in the order of the file:
// the header, the persons, the families and the trailer.
template <class Take>
void exportText(const ExportSet& set, const Profile& profile, const Today& today,
                std::string_view fileName, Take take) {
  const std::size_t personPieces = piecesFor(set.persons.size());
  const std::size_t pieces = 2 + personPieces + piecesFor(set.families.size());
  const auto make = [&](std::size_t piece) {
    if (piece == 0 || piece == pieces - 1) {
      TextOut out(1024);
      GedcomWriter writer(out, profile);
      if (piece == 0) {
        writer.header(today, fileName);
      } else {
        writer.trailer();
      }
      return std::move(out).take();
    }
    if (piece <= personPieces) {
      return recordsText(set.persons, piece - 1, kPersonBytes, profile, &GedcomWriter::person,
                         set.familyMarks);
    }
    return recordsText(set.families, piece - 1 - personPieces, kFamilyBytes, profile,
                       &GedcomWriter::family, set.personMarks);
  };
  WorkerPool inTurn(0);
  WorkerPool& pool = pieces > 3 ? WorkerPool::shared() : inTurn;
  pool.makeInOrder(pieces, make, [&](std::size_t, const std::string& text) { take(text); });
}

}  // namespace

std::string gedcomText(const ExportSet& set, const Profile& profile, const Today& today,
                       std::string_view fileName) {
  std::string text;
  exportText(set, profile, today, fileName, [&](const std::string& piece) { text += piece; });
  return text;
}

std::optional<FileWriteError> writeGedcom(const std::string& path, const ExportSet& set,
                                          const Profile& profile, const Today& today) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  if (ec) full = path;
  // File names are UTF-8 here; the file is Windows-1252 like its texts.
  const std::string fileName = utf8ToWindows1252(full.string());
  return replaceFile(path, [&](std::FILE* file) {
    bool written = true;
    exportText(set, profile, today, fileName, [&](const std::string& piece) {
      written = written && std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    });
    return written;
  });
}

}  // namespace kinvela
