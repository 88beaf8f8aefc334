// kinvtool date: one date text parsed, checked and rewritten as the program does it.

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolProfile.h"
#include "core/dates/DateParser.h"
#include "core/shell/Profile.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

constexpr const char* kUsage =
    "usage: kinvtool date [--format 0-7] [--today YYYY-MM-DD] [--profile FILE] TEXT\n";

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// "YYYY-MM-DD", a real calendar day.
std::optional<Today> parseToday(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto digitsOnly = [&](std::size_t from, std::size_t count) {
    return text.substr(from, count).find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digitsOnly(0, 4) || !digitsOnly(5, 2) || !digitsOnly(8, 2)) return std::nullopt;
  const auto year = parseNumber(text.substr(0, 4), 1, 9999);
  const auto month = parseNumber(text.substr(5, 2), 1, 12);
  if (!year || !month) return std::nullopt;
  const auto day = parseNumber(text.substr(8, 2), 1, daysInMonth(*year, *month));
  if (!day) return std::nullopt;
  return Today{*year, static_cast<std::int16_t>(*month), static_cast<std::int16_t>(*day)};
}

Today systemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Today{local.tm_year + 1900, static_cast<std::int16_t>(local.tm_mon + 1),
               static_cast<std::int16_t>(local.tm_mday)};
}

int usageError() {
  std::fputs(kUsage, stderr);
  return 2;
}

void printRecord(const DateRecord& r) {
  std::printf("valid: %s\n", r.valid ? "yes" : "no");
  std::printf("day: %d\n", r.day);
  std::printf("month: %d\n", r.month);
  std::printf("year: %ld\n", static_cast<long>(r.year));
  std::printf("sort: %ld\n", static_cast<long>(r.sortValue));
  std::printf("text: %s\n", windows1252ToUtf8(r.outputText).c_str());
}

}  // namespace

int runDate(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"format", "today"}, {});
  if (!args || args->positional.size() != 1) return usageError();

  DateFormat format = toolProfile(*args).dateFormat;
  if (const auto text = args->option("format")) {
    const auto number = parseNumber(*text, 0, kDateFormatCount - 1);
    if (!number) return usageError();
    format = static_cast<DateFormat>(*number);
  }
  Today today = systemToday();
  if (const auto text = args->option("today")) {
    const auto given = parseToday(*text);
    if (!given) return usageError();
    today = *given;
  }

  printRecord(parseDateText(utf8ToWindows1252(args->positional.front()), format, today));
  return 0;
}

}  // namespace kinvela::tool
