#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "core/dates/Today.h"

namespace kinvela::tool {

// Prints "usage: kinvtool <usage>" to standard error; gives the exit status 2.
int usageError(const char* usage);

// Prints "kinvtool: <file>: <what>" to standard error; gives the exit status 1.
int failure(const std::string& file, const std::string& what);

// Prints that output names the file being read, which the result would replace; gives 1.
int outputIsInput(const std::string& output);

// The current folder, where printouts find the files that records name; "." when it is
// gone (deleted while the tool runs in it): no such file is found then, nothing fails.
std::filesystem::path currentFolder();

// Today by the system clock (the program reads it once at start, as kinvtool does here).
Today systemToday();

// "YYYY-MM-DD", a real calendar day.
std::optional<Today> parseToday(const std::string& text);

// The --today option, or the system date without it; nullopt when --today is not a date.
std::optional<Today> todayOption(const Arguments& args);

}  // namespace kinvela::tool
