#include "core/database/DatabaseFile.h"

#include <memory>

namespace kinvela {

namespace {

// Encodes the list into out; handOut(out) is offered the bytes after each entry.
template <class List, class HandOut>
void encodeList(ByteWriter& out, std::int16_t listType, std::int16_t itemType, const List& list,
                HandOut handOut) {
  writeCollectionHeader(
      out, listType,
      {static_cast<std::int16_t>(list.count()), static_cast<std::int16_t>(list.capacity()),
       static_cast<std::int16_t>(list.delta())});
  // Records changed since they were read keep their bytes apart on the heap: asked for a
  // few records ahead, they are there when their turn comes.
  constexpr int kFetchAhead = 4;
  for (int i = 0; i < list.count(); ++i) {
    if (const auto* ahead = list.at(i + kFetchAhead)) ahead->prefetch();
    if (const auto* entry = list.at(i)) {
      out.putInt16(itemType);
      entry->writeStored(out);
    } else {
      out.putInt16(streamType::none);
    }
    handOut(out);
  }
}

template <class HandOut>
void encodeLists(ByteWriter& out, const PersonList& persons, const FamilyList& families,
                 HandOut handOut) {
  encodeList(out, streamType::personList, streamType::person, persons, handOut);
  encodeList(out, streamType::familyList, streamType::family, families, handOut);
}

template <class List>
std::optional<StreamError> decodeList(ByteReader& in, const SharedBytes& file,
                                      std::int16_t listType, std::int16_t itemType, List& list) {
  CollectionHeader header;
  if (auto error = readCollectionHeader(in, listType, header)) return error;
  list.setShape(header.limit, header.delta);
  list.reserveEntries(header.count);
  for (int i = 0; i < header.count; ++i) {
    bool present = false;
    if (auto error = readEntryType(in, itemType, present)) return error;
    if (!present) {
      if (!list.appendAbsent()) return damagedAt(in);
      continue;
    }
    auto* record = list.appendNew();
    if (!record || !record->assignStored(in, file)) return damagedAt(in);
  }
  return std::nullopt;
}

// The list's bytes: its collection header, and a type word and the stored form of each
// entry. Summed ahead, so the buffer is never grown and copied while it fills.
template <class List>
std::size_t storedListSize(const List& list) {
  constexpr std::size_t kCollectionHeader = 8;
  std::size_t size = kCollectionHeader;
  for (const auto& entry : list) size += 2 + (entry ? entry->storedSize() : 0);
  return size;
}

}  // namespace

std::vector<std::uint8_t> encodeDatabase(const PersonList& persons, const FamilyList& families) {
  ByteWriter out;
  out.reserve(storedListSize(persons) + storedListSize(families));
  encodeLists(out, persons, families, [](const ByteWriter&) {});
  return out.take();
}

std::optional<StreamError> decodeDatabase(const SharedBytes& file, DatabaseContent& content) {
  ByteReader in(file.span());
  if (auto error =
          decodeList(in, file, streamType::personList, streamType::person, content.persons)) {
    return error;
  }
  if (auto error =
          decodeList(in, file, streamType::familyList, streamType::family, content.families)) {
    return error;
  }
  if (in.remaining() != 0) return StreamError{StreamError::Kind::trailingBytes, in.offset()};
  return std::nullopt;
}

std::optional<StreamError> decodeDatabase(std::span<const std::uint8_t> bytes,
                                          DatabaseContent& content) {
  return decodeDatabase(SharedBytes::copyOf(bytes), content);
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
  const auto bytes = readSharedFileBytes(name);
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
  // Written in pieces from one small buffer that stays in the cache, rather than made
  // whole in fresh memory first.
  constexpr std::size_t kPiece = 1024 * 1024;
  const auto write = [&](std::FILE* file) {
    ByteWriter out;
    out.reserve(2 * kPiece);
    bool written = true;
    const auto handOut = [&](ByteWriter& full) {
      if (full.bytes().size() < kPiece) return;
      written = written && std::fwrite(full.bytes().data(), 1, full.bytes().size(), file) ==
                               full.bytes().size();
      full.clear();
    };
    encodeLists(out, database.persons, database.families, handOut);
    const std::vector<std::uint8_t>& rest = out.bytes();
    return written && std::fwrite(rest.data(), 1, rest.size(), file) == rest.size();
  };
  return replaceFile(name, write, backupPath);
}

}  // namespace kinvela
