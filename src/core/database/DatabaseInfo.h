#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/database/Database.h"

namespace kinvela {

// The six lines of the database information: file name, folder, size, time of the last
// save, persons in use, families in use. The first two spell the file as the file system
// does (their own words are ASCII), the others are Windows-1252. A line without a value is
// nullopt (the dialog keeps its placeholder there); without a file name only the two
// counts are given, and size and time are "" when the file cannot be read.
std::array<std::optional<std::string>, 6> databaseInfoLines(const Database& database);

// How many of those lines, from the first, spell a file name as the file system does.
inline constexpr std::size_t kFileNameInfoLines = 2;

}  // namespace kinvela
