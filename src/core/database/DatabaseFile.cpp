/*
 * Loads and saves a whole database by joining file access to the encoding of its two lists.
 * Failures come back as values that describe turns into text, and an empty optional means success.
 */
#include "core/database/DatabaseFile.h"

namespace kinvela {

std::string describe(const DatabaseReadError& error) {
  if (error.kind == DatabaseReadError::Kind::cannotOpen) return "the file cannot be opened";
  // A wrong type at offset 0 means the very first type word did not fit, so the file is taken for
  // something else rather than a damaged database.
  if (error.where.kind == StreamError::Kind::wrongType && error.where.offset == 0) {
    return "not a database file";
  }
  return "not a readable database file: " + describe(error.where);
}

std::optional<DatabaseReadError> readDatabase(Database& database, const std::string& name) {
  const auto bytes = readFileBytes(name);
  // A default-constructed error already has the kind cannotOpen.
  if (!bytes) return DatabaseReadError{};
  DatabaseContent content;
  if (auto error = decodeDatabase(*bytes, content)) {
    return DatabaseReadError{DatabaseReadError::Kind::unreadable, *error};
  }
  database.persons = std::move(content.persons);
  database.families = std::move(content.families);
  return std::nullopt;
}

std::optional<FileWriteError> writeDatabase(const Database& database, const std::string& name,
                                            const std::optional<std::string>& backup) {
  std::optional<std::filesystem::path> backupPath;
  if (backup) backupPath = *backup;
  return replaceFile(name, encodeDatabase(database.persons, database.families), backupPath);
}

}  // namespace kinvela
