#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/database/Database.h"
#include "core/database/FamilyList.h"
#include "core/database/FileBytes.h"
#include "core/database/ObjectStream.h"
#include "core/database/PersonList.h"

namespace kinvela {

// The two collections a .GEN file holds.
struct DatabaseContent {
  PersonList persons;
  FamilyList families;
};

// The whole file image: the person list (type 1004, persons of type 1000), then the
// family list (type 1005, families of type 1001), nothing before, between or after.
std::vector<std::uint8_t> encodeDatabase(const PersonList& persons, const FamilyList& families);

// Reads a whole file image into content (which should be fresh). On an error content
// holds whatever was read before and must be thrown away.
std::optional<StreamError> decodeDatabase(std::span<const std::uint8_t> bytes,
                                          DatabaseContent& content);
// The same for a file's bytes, which the persons read then share.
std::optional<StreamError> decodeDatabase(const SharedBytes& file, DatabaseContent& content);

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
