/*
 * Frames the objects of a typed stream: a type word comes first, then the object's data.
 * readCollectionHeader must run before the entries are read, and readEntryType then tells for each
 * entry whether an object follows. Failures come back as a StreamError with a byte offset, and an
 * empty optional means success.
 */
#include "core/database/ObjectStream.h"

#include <algorithm>

namespace kinvela {

namespace {

constexpr std::size_t kTypeWordSize = 2;

const char* kindText(StreamError::Kind kind) {
  switch (kind) {
    case StreamError::Kind::wrongType:
      return "unexpected object type";
    case StreamError::Kind::badCollection:
      return "impossible collection size";
    case StreamError::Kind::damaged:
      return "damaged";
  }
  return "damaged";
}

}  // namespace

std::string describe(const StreamError& error) {
  return std::string(kindText(error.kind)) + " at byte " + std::to_string(error.offset);
}

void writeCollectionHeader(ByteWriter& out, std::int16_t type, const CollectionHeader& header) {
  out.putInt16(type);
  out.putInt16(header.count);
  out.putInt16(header.limit);
  out.putInt16(header.delta);
}

std::optional<StreamError> readCollectionHeader(ByteReader& in, std::int16_t type,
                                                CollectionHeader& header) {
  const std::size_t start = in.offset();
  // A stream too short for the type word also counts as wrongType, reported at the offset where
  // the word should begin.
  if (in.getInt16() != type || !in.ok()) return StreamError{StreamError::Kind::wrongType, start};
  header.count = in.getInt16();
  header.limit = in.getInt16();
  header.delta = in.getInt16();
  if (!in.ok()) return damagedAt(in);
  // With 19 bytes left, 19 / 2 allows at most 9 entries, so a count of 10 fails before an entry is
  // read.
  const bool possible = header.count >= 0 && header.count <= kCollectionLimit &&
                        static_cast<std::size_t>(header.count) <= in.remaining() / kTypeWordSize;
  if (!possible) return StreamError{StreamError::Kind::badCollection, start};
  // std::clamp needs its low bound not above its high one; the count check above ensures that.
  header.limit = std::clamp(header.limit, header.count, kCollectionLimit);
  if (header.delta < 1) header.delta = kCollectionDelta;
  return std::nullopt;
}

std::optional<StreamError> readEntryType(ByteReader& in, std::int16_t itemType, bool& present) {
  const std::size_t start = in.offset();
  const std::int16_t type = in.getInt16();
  if (!in.ok()) return damagedAt(in);
  if (type != itemType && type != streamType::none) {
    return StreamError{StreamError::Kind::wrongType, start};
  }
  present = type == itemType;
  return std::nullopt;
}

StreamError damagedAt(const ByteReader& in) {
  return StreamError{StreamError::Kind::damaged, in.failOffset()};
}

}  // namespace kinvela
