/*
 * Gives the kinvtool commands their error messages with exit statuses, the current folder and the
 * date that counts as today. Commands return what usageError and failure give: 2 for a wrong
 * command line, 1 for a run that failed. todayOption chooses between parseToday, which checks a
 * given text step by step, and systemToday.
 */
#include "app/kinvtool/ToolSupport.h"

#include <cstdio>
#include <ctime>

namespace kinvela::tool {

namespace {

// By the Gregorian rule 2000 is a leap year and 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

int usageError(const char* usage) {
  std::fprintf(stderr, "usage: kinvtool %s\n", usage);
  return 2;
}

int failure(const std::string& file, const std::string& what) {
  std::fprintf(stderr, "kinvtool: %s: %s\n", file.c_str(), what.c_str());
  return 1;
}

int outputIsInput(const std::string& output) {
  return failure(output, "is the file being read; give another name");
}

std::filesystem::path currentFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : folder;
}

Today systemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 become January 2024.
  return Today{local.tm_year + 1900, static_cast<std::int16_t>(local.tm_mon + 1),
               static_cast<std::int16_t>(local.tm_mday)};
}

std::optional<Today> parseToday(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto digitsOnly = [&](std::size_t from, std::size_t count) {
    return text.substr(from, count).find_first_not_of("0123456789") == std::string::npos;
  };
  // Stops signs and spaces, such as "+1" for a month, before parseNumber sees them.
  if (!digitsOnly(0, 4) || !digitsOnly(5, 2) || !digitsOnly(8, 2)) return std::nullopt;
  const auto year = parseNumber(text.substr(0, 4), 1, 9999);
  const auto month = parseNumber(text.substr(5, 2), 1, 12);
  if (!year || !month) return std::nullopt;
  // The month must be checked by now, as it indexes the table of days. 2023-02-29 fails here
  // against 28.
  const auto day = parseNumber(text.substr(8, 2), 1, daysInMonth(*year, *month));
  if (!day) return std::nullopt;
  return Today{*year, static_cast<std::int16_t>(*month), static_cast<std::int16_t>(*day)};
}

std::optional<Today> todayOption(const Arguments& args) {
  const auto text = args.option("today");
  return text ? parseToday(*text) : systemToday();
}

}  // namespace kinvela::tool
