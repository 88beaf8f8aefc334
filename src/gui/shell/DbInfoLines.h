#pragma once

#include <QString>
#include <array>

namespace kinvela {

struct Database;

// The texts of the statics 101-106 of DBINFO: the counts of persons and families in use
// in 105 and 106 and, when the database has a file name, its name, folder, size and time
// of last writing in 101-104, the name and folder spelled as the file system spells
// them. Lines not filled in keep their resource placeholders; the size and time lines
// are empty when the file cannot be read.
std::array<QString, 6> dbInfoLines(const Database& database);

}  // namespace kinvela
