#include "core/database/DatabaseFile.h"

#include <memory>

namespace kinvela {

namespace {

// Asks for the record's memory ahead of its turn: records live apart on the heap, where
// the processor cannot guess the next one, and writing waits on memory more than on work.
template <class Record>
void prefetchRecord(const Record* record) {
  if (!record) return;
  const auto* bytes = reinterpret_cast<const char*>(record);
  constexpr std::size_t kLine = 64;
  for (std::size_t at = 0; at < sizeof(Record); at += kLine) __builtin_prefetch(bytes + at);
}

template <class Record, class List>
void encodeList(ByteWriter& out, std::int16_t listType, std::int16_t itemType, const List& list) {
  writeCollectionHeader(
      out, listType,
      {static_cast<std::int16_t>(list.count()), static_cast<std::int16_t>(list.capacity()),
       static_cast<std::int16_t>(list.delta())});
  for (int i = 0; i < list.count(); ++i) {
    prefetchRecord(list.at(i + 1));
    const Record* entry = list.at(i);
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
  list.reserveEntries(header.count);
  for (int i = 0; i < header.count; ++i) {
    bool present = false;
    if (auto error = readEntryType(in, itemType, present)) return error;
    std::unique_ptr<Record> entry;
    if (present) {
      entry = std::make_unique<Record>();
      if (!entry->assignStored(in)) return damagedAt(in);
    }
    list.append(std::move(entry));
  }
  return std::nullopt;
}

// Room for the list's bytes: twice the fixed part of its records, which a typical
// database's texts stay within. Guessed from the count alone, as a pass over every record
// just to measure them costs nearly as much as writing them; more is simply grown.
std::size_t estimatedSize(int count, std::size_t fixedRecordSize) {
  return 8 + static_cast<std::size_t>(count) * (2 + 2 * fixedRecordSize);
}

}  // namespace

std::vector<std::uint8_t> encodeDatabase(const PersonList& persons, const FamilyList& families) {
  ByteWriter out;
  out.reserve(estimatedSize(persons.count(), Person().storedSize()) +
              estimatedSize(families.count(), Family().storedSize()));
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
