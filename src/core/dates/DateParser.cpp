#include "core/dates/DateParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// The string table holds "xxx" and the month names "Jan" .. "Dec" as texts 0..12 and the
// qualifier words "Bef", "Abt", "Aft" as texts 13..15.
constexpr int kFirstQualifierText = 13;
constexpr int kQualifierCount = 3;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The words the parser reads and writes, taken from the string table once: the table
// never changes while the program runs, and looking a word up on every comparison cost
// more than the rest of a parse.
struct DateWords {
  std::array<std::string, 13> months;                       // "xxx", then "Jan" .. "Dec"
  std::array<std::string, 13> foldedMonths;                 // the same with a-z for A-Z
  std::array<std::string, kQualifierCount + 1> qualifiers;  // "", then "Bef", "Abt", "Aft"
};

const DateWords& dateWords() {
  static const DateWords words = [] {
    DateWords w;
    for (std::size_t m = 0; m < w.months.size(); ++m) {
      w.months[m] = text(static_cast<int>(m));
      w.foldedMonths[m] = w.months[m];
      for (char& c : w.foldedMonths[m]) c = lowerAscii(c);
    }
    for (int q = 1; q <= kQualifierCount; ++q) {
      w.qualifiers[static_cast<std::size_t>(q)] = text(kFirstQualifierText + q - 1);
    }
    return w;
  }();
  return words;
}

// The character between the fields of each format; '\0' where the format has none.
constexpr std::array<char, kDateFormatCount> kSeparator = {'\0', ' ', '-', '/',
                                                           '\0', '-', '/', '\0'};

bool isDateFormat(DateFormat format) { return format >= 0 && format < kDateFormatCount; }
bool isMonthFirst(DateFormat format) { return format >= 5 && format <= 7; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Only a-z fold: the names may hold other Windows-1252 letters, which must match exactly.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

// Blanks in front are skipped, then an optional sign and nothing but digits.
std::optional<std::int32_t> readNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i == s.size()) return std::nullopt;
  const bool negative = s[i] == '-';
  if (s[i] == '-' || s[i] == '+') ++i;
  if (i == s.size()) return std::nullopt;
  std::int32_t value = 0;
  for (; i < s.size(); ++i) {
    if (!isDigit(s[i])) return std::nullopt;
    value = value * 10 + (s[i] - '0');
  }
  return negative ? -value : value;
}

// 1..12 when word is a month's short name, else 0. The word is folded once, not again
// for each of the twelve names.
std::int16_t monthOfName(std::string_view word) {
  if (word.size() != 3) return 0;
  const std::array<char, 3> folded = {lowerAscii(word[0]), lowerAscii(word[1]),
                                      lowerAscii(word[2])};
  const auto& months = dateWords().foldedMonths;
  for (std::size_t m = 1; m < months.size(); ++m) {
    if (months[m] == std::string_view(folded.data(), folded.size())) {
      return static_cast<std::int16_t>(m);
    }
  }
  return 0;
}

// 1..3 when word is a qualifier word, else 0.
int qualifierOfWord(std::string_view word) {
  const auto& qualifiers = dateWords().qualifiers;
  for (std::size_t q = 1; q < qualifiers.size(); ++q) {
    if (equalIgnoringAsciiCase(word, qualifiers[q])) return static_cast<int>(q);
  }
  return 0;
}

// The text the parser works on: at most 20 characters, ending at a NUL like its buffer.
std::string_view cutToCapacity(std::string_view text) {
  return text.substr(0, std::min(text.find('\0'), kDateTextCapacity));
}

// The character at pos must be a digit (kept: it ends the next field) or the format's
// separator (stepped over).
bool passSeparator(std::string_view text, int& pos, DateFormat format) {
  if (isDigit(text[pos])) return true;
  const char separator = kSeparator[format];
  if (separator == '\0' || text[pos] != separator) return false;
  --pos;
  return true;
}

// Reads the month (or day) field ending at pos; its first character goes to first.
std::optional<std::int16_t> readFieldEndingAt(std::string_view text, int pos, DateFormat format,
                                              int& first) {
  if (format == 1 && isLetter(text[pos])) {
    first = pos - 2;
    if (first < 0) return std::nullopt;
    const std::int16_t month = monthOfName(text.substr(first, 3));
    if (month == 0) return std::nullopt;
    return month;
  }
  first = pos - 1;
  const auto value = readNumber(text.substr(first, 2));
  if (!value) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

// Fields are read two characters wide, so a field of one digit at the very start of the
// date ("8 Jul 1678", as other programs' GEDCOM files write days) would be lost: it is read
// on its own. Not after a leading month name, which is a field itself.
void readDigitAtStart(std::string_view text, int pos, int start, bool fieldAtStart,
                      std::int16_t& field) {
  if (fieldAtStart && pos == start && isDigit(text[pos])) {
    field = static_cast<std::int16_t>(text[pos] - '0');
  }
}

// The fields in front of the year, read from the right. The field next to the year is
// the month (the day in the month-first formats), the one before it the day (the month).
// fieldAtStart: a field may begin at start (no leading month name).
bool readFieldsBeforeYear(DateRecord& r, std::string_view text, int start, bool fieldAtStart,
                          int yearPos) {
  std::int16_t& nearField = isMonthFirst(r.inFormat) ? r.day : r.month;
  std::int16_t& farField = isMonthFirst(r.inFormat) ? r.month : r.day;
  int pos = yearPos - 1;
  if (!passSeparator(text, pos, r.inFormat)) return false;
  if (pos <= start) {
    readDigitAtStart(text, pos, start, fieldAtStart, nearField);
    return true;
  }
  int first = 0;
  const auto nearValue = readFieldEndingAt(text, pos, r.inFormat, first);
  if (!nearValue) return false;
  nearField = *nearValue;
  pos = first;
  if (pos <= start) return true;
  --pos;
  if (!passSeparator(text, pos, r.inFormat)) return false;
  if (pos <= start) {
    readDigitAtStart(text, pos, start, fieldAtStart, farField);
    return true;
  }
  const auto farValue = readNumber(text.substr(pos - 1, 2));
  if (!farValue) return false;
  farField = static_cast<std::int16_t>(*farValue);
  return true;
}

// Splits the text into qualifier, day, month and year; false when it is not a date.
bool splitDate(std::string_view text, DateRecord& r, int& qualifier) {
  if (text.size() < 3) return false;
  int start = 0;
  if (isLetter(text[0])) {
    // A leading month name or qualifier word: its first three letters count, and the
    // character after them is skipped whatever it is.
    const std::string_view word = text.substr(0, 3);
    r.month = monthOfName(word);
    qualifier = qualifierOfWord(word);
    if (r.month == 0 && qualifier == 0) return false;
    start = 4;
  }
  const int length = static_cast<int>(text.size());
  const int remaining = length - start;
  if (remaining < 3) return false;
  const int yearPos = length - std::min(remaining, 4);
  const auto year = readNumber(text.substr(yearPos));
  if (!year) return false;
  r.year = *year;
  const bool leadingMonthName = r.month != 0;
  return yearPos <= start || readFieldsBeforeYear(r, text, start, !leadingMonthName, yearPos);
}

// Day 0 and month 0 stand for a partial date; the day is not checked against the month.
bool inRange(const DateRecord& r, const Today& today) {
  return r.month >= 0 && r.month <= 12 && r.day >= 0 && r.day <= 31 && r.year >= 0 &&
         r.year <= today.year;
}

// value (never negative here: the range check comes first) in decimal, with leading
// zeros up to width digits.
void appendDigits(std::string& out, std::int32_t value, std::size_t width) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  if (length < width) out.append(width - length, '0');
  out.append(digits, length);
}

// Writes the accepted date into out in r.outFormat.
void formatDate(const DateRecord& r, int qualifier, std::string& out) {
  out.clear();
  if (qualifier > 0) {
    out += qualifierWord(qualifier);
    out += ' ';
  }
  const char separator = kSeparator[r.outFormat];
  const auto endField = [&] {
    if (separator != '\0') out += separator;
  };
  if (isMonthFirst(r.outFormat)) {
    appendDigits(out, r.month, 2);
    endField();
    appendDigits(out, r.day, 2);
    endField();
  } else {
    if (r.day > 0) {
      appendDigits(out, r.day, 2);
      endField();
    }
    if (r.month > 0) {
      if (r.outFormat == 1) {
        out += monthName(r.month);
      } else {
        appendDigits(out, r.month, 2);
      }
      endField();
    }
  }
  appendDigits(out, r.year, 4);
  if (out.size() > kDateTextCapacity) out.resize(kDateTextCapacity);
}

// Reads the value of text (already cut) into r: day, month, year, sortValue and valid.
// The texts of r are left alone.
bool readDate(std::string_view text, DateRecord& r, int& qualifier, const Today& today) {
  r.day = 0;
  r.month = 0;
  r.year = 0;
  r.sortValue = 0;
  r.valid = r.inFormat == kFreeFormat || text.empty();
  if (r.valid) return true;
  if (!isDateFormat(r.inFormat) || !splitDate(text, r, qualifier) || !inRange(r, today)) {
    return false;
  }
  r.sortValue = r.year * 10000 + r.month * 100 + r.day;
  r.valid = true;
  return true;
}

}  // namespace

bool parseDate(DateRecord& record, const Today& today) {
  record.inputText.resize(cutToCapacity(record.inputText).size());
  record.outputText = record.inputText;
  int qualifier = 0;
  if (!readDate(record.inputText, record, qualifier, today)) return false;
  const bool tested = record.inFormat != kFreeFormat && !record.inputText.empty();
  if (tested && isDateFormat(record.outFormat) && record.outFormat != kFreeFormat) {
    formatDate(record, qualifier, record.outputText);
  }
  return true;
}

DateRecord parseDateText(std::string_view text, DateFormat format, const Today& today) {
  DateRecord record;
  record.inFormat = format;
  record.outFormat = format;
  record.inputText.assign(text.substr(0, kDateTextCapacity));
  parseDate(record, today);
  return record;
}

DateRecord parseDateValue(std::string_view text, DateFormat format, const Today& today) {
  DateRecord record;
  record.inFormat = format;
  record.outFormat = kFreeFormat;
  int qualifier = 0;
  readDate(cutToCapacity(text), record, qualifier, today);
  return record;
}

std::string todayText(const Today& today) {
  return std::to_string(today.day) + ' ' + monthName(today.month) + ' ' +
         std::to_string(today.year);
}

const std::string& monthName(int month) {
  static const std::string none;
  return month >= 0 && month <= 12 ? dateWords().months[static_cast<std::size_t>(month)] : none;
}

const std::string& qualifierWord(int qualifier) {
  static const std::string none;
  return qualifier >= 1 && qualifier <= kQualifierCount
             ? dateWords().qualifiers[static_cast<std::size_t>(qualifier)]
             : none;
}

}  // namespace kinvela
