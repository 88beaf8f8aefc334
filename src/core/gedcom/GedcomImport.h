#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "core/database/Database.h"
#include "core/gedcom/ImportResult.h"
#include "core/shell/Profile.h"

namespace kinvela {

struct ImportOptions {
  // true: the file's persons and families replace the database and it takes its name from
  // the file; false: they are added after the persons and families it holds.
  bool createNewDatabase = true;
};

// Called with the INDI and FAM records read so far and their total: first with 0 once the
// total is known, then as each record begins.
using ImportProgress = std::function<void(int done, int total)>;

struct ImportOutcome {
  std::optional<ImportFailure> failure;  // set: nothing was imported
  ImportResult result;
};

// Reads a GEDCOM file, once and whole, and goes over its lines twice: to count the records
// and learn their cross-reference names, then to fill the persons and families. The
// database changes only when the whole file was read; it is then marked changed and, as a
// new database, named after the file (see importedDatabaseName). A file in UTF-16 is read
// as UTF-8.
ImportOutcome importGedcom(const std::string& path, Database& database, const Profile& profile,
                           const ImportOptions& options, const ImportProgress& progress = {});

// The same on an open file (read from its start; it must be able to seek back there);
// path gives the name of a new database.
ImportOutcome importGedcom(std::FILE* file, const std::string& path, Database& database,
                           const Profile& profile, const ImportOptions& options,
                           const ImportProgress& progress = {});

// The database file name of an import as a new database: path with its last character
// replaced by "N", or "n" for a small letter (C:\DATA\SMITH.GED gives C:\DATA\SMITH.GEN,
// smith.ged smith.gen).
std::string importedDatabaseName(const std::string& path);

}  // namespace kinvela
