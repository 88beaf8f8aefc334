#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/database/Bytes.h"

namespace kinvela {

// The typed-object stream of the database and profile files: every stored object is a
// 16-bit little-endian type number followed by the object's own data.
namespace streamType {
constexpr std::int16_t none = 0;  // no object, no data
constexpr std::int16_t person = 1000;
constexpr std::int16_t family = 1001;
constexpr std::int16_t profile = 1002;
constexpr std::int16_t personList = 1004;
constexpr std::int16_t familyList = 1005;
}  // namespace streamType

// A collection's capacity never exceeds this many entries.
constexpr std::int16_t kCollectionLimit = 16380;
// The growth step of a new collection, and of one whose stored step is no step at all.
constexpr std::int16_t kCollectionDelta = 5;

// What follows a collection's type number, before its entries.
struct CollectionHeader {
  std::int16_t count = 0;
  std::int16_t limit = 0;  // capacity at the time of writing
  std::int16_t delta = 0;  // growth step
};

// Why a stream could not be read, and where.
struct StreamError {
  enum class Kind {
    wrongType,      // a type number that does not belong here, or none at all
    badCollection,  // a count no collection can hold, or more entries than bytes left
    damaged,        // an object's data ends early or contradicts itself
  };
  Kind kind = Kind::damaged;
  std::size_t offset = 0;  // byte offset in the stream

  bool operator==(const StreamError&) const = default;
};

// "damaged at byte 12" and the like.
std::string describe(const StreamError& error);

void writeCollectionHeader(ByteWriter& out, std::int16_t type, const CollectionHeader& header);

// Reads the type number and the header. A type other than type, a negative count or one
// above kCollectionLimit fails; so does a count that cannot fit in the bytes left (every
// entry takes at least its type word). The shape is corrected as a collection takes it:
// the limit is kept within count..kCollectionLimit, and a delta below 1 becomes
// kCollectionDelta.
std::optional<StreamError> readCollectionHeader(ByteReader& in, std::int16_t type,
                                                CollectionHeader& header);

// Reads an entry's type number: present is false for an absent entry (type 0) and true
// for itemType; any other number (or no type word) is the error.
std::optional<StreamError> readEntryType(ByteReader& in, std::int16_t itemType, bool& present);

// The error of a reader that failed inside an object.
StreamError damagedAt(const ByteReader& in);

}  // namespace kinvela
