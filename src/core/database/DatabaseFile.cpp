#include "core/database/DatabaseFile.h"

#include <memory>

namespace kinvela {

namespace {

template <class Record, class List>
void encodeList(ByteWriter& out, std::int16_t listType, std::int16_t itemType, const List& list) {
  writeCollectionHeader(
      out, listType,
      {static_cast<std::int16_t>(list.count()), static_cast<std::int16_t>(list.capacity()),
       static_cast<std::int16_t>(list.delta())});
  for (const std::unique_ptr<Record>& entry : list) {
    if (!entry) {
      out.putInt16(streamType::none);
      continue;
    }
    out.putInt16(itemType);
    entry->writeStored(out);
  }
}

template <class Record, class List>
std::optional<StreamError> decodeList(ByteReader& in, std::int16_t listType, std::int16_t itemType,
                                      List& list) {
  CollectionHeader header;
  if (auto error = readCollectionHeader(in, listType, header)) return error;
  list.setShape(header.limit, header.delta);
  for (int i = 0; i < header.count; ++i) {
    bool present = false;
    if (auto error = readEntryType(in, itemType, present)) return error;
    std::unique_ptr<Record> entry;
    if (present) {
      std::optional<Record> record = Record::readStored(in);
      if (!record || !in.ok()) return damagedAt(in);
      entry = std::make_unique<Record>(std::move(*record));
    }
    list.append(std::move(entry));
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> encodeDatabase(const PersonList& persons, const FamilyList& families) {
  ByteWriter out;
  encodeList<Person>(out, streamType::personList, streamType::person, persons);
  encodeList<Family>(out, streamType::familyList, streamType::family, families);
  return out.take();
}

std::optional<StreamError> decodeDatabase(std::span<const std::uint8_t> bytes,
                                          DatabaseContent& content) {
  ByteReader in(bytes);
  if (auto error =
          decodeList<Person>(in, streamType::personList, streamType::person, content.persons)) {
    return error;
  }
  if (auto error =
          decodeList<Family>(in, streamType::familyList, streamType::family, content.families)) {
    return error;
  }
  if (in.remaining() != 0) return StreamError{StreamError::Kind::trailingBytes, in.offset()};
  return std::nullopt;
}

std::string describe(const DatabaseReadError& error) {
  if (error.kind == DatabaseReadError::Kind::cannotOpen) return "the file cannot be opened";
  if (error.where.kind == StreamError::Kind::wrongType && error.where.offset == 0) {
    return "not a database file";
  }
  return "not a readable database file: " + describe(error.where);
}

std::optional<DatabaseReadError> readDatabase(Database& database, const std::string& name) {
  // A foreign file is refused on its first type word, before all of it is loaded.
  const auto start = readFileBytes(name, 2);
  if (!start) return DatabaseReadError{};
  ByteReader head(*start);
  if (head.getInt16() != streamType::personList || !head.ok()) {
    return DatabaseReadError{DatabaseReadError::Kind::unreadable,
                             {StreamError::Kind::wrongType, 0}};
  }
  const auto bytes = readFileBytes(name);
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
  const std::vector<std::uint8_t> bytes = encodeDatabase(database.persons, database.families);
  std::optional<std::filesystem::path> backupPath;
  if (backup) backupPath = *backup;
  return replaceFile(name, bytes, backupPath);
}

}  // namespace kinvela
