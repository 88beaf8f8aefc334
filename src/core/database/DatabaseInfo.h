#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/database/Database.h"

namespace kinvela {

// The six lines of the database information, in Windows-1252: file name, folder, size,
// time of the last save, persons in use, families in use. A line without a value is
// nullopt (the dialog keeps its placeholder there); without a file name only the two
// counts are given, and size and time are "" when the file cannot be read.
std::array<std::optional<std::string>, 6> databaseInfoLines(const Database& database);

}  // namespace kinvela
