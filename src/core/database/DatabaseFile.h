#pragma once

#include <optional>
#include <string>

#include "core/database/Database.h"
#include "core/database/DatabaseFormat.h"
#include "core/database/FileBytes.h"
#include "core/database/ObjectStream.h"

namespace kinvela {

struct DatabaseReadError {
  enum class Kind { cannotOpen, unreadable };
  Kind kind = Kind::cannotOpen;
  StreamError where;  // for unreadable: what was wrong and at which byte

  bool operator==(const DatabaseReadError&) const = default;
};

std::string describe(const DatabaseReadError& error);

// Reads file name into fresh lists and, only when the whole file was read, puts them in
// place of the database's lists. On an error the database is as it was. The names and
// flags of the database are the caller's.
std::optional<DatabaseReadError> readDatabase(Database& database, const std::string& name);

// The database's lists to file name, replacing it only once the new file is complete
// (see replaceFile; backup keeps the old file). The database itself does not change.
std::optional<FileWriteError> writeDatabase(const Database& database, const std::string& name,
                                            const std::optional<std::string>& backup = {});

}  // namespace kinvela
