#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kinvela {

// The cross-reference names of one kind of record (INDI or FAM) with the position (1-based)
// of their record in the file; the first record of a name keeps it.
//
// Nearly every program numbers its records: I1, I2, ... A name of that shape (a short
// prefix, then a number without leading zeros) with the prefix of the first such name is
// found by its number in a plain array, which is small and read in order, so lookups
// seldom miss the cache. Every other name goes to a hash table, which a file of odd names
// can only make as slow as hashing is.
//
// Every name, added or looked for, is followed by at least eight bytes that may be read:
// a name is read a word at a time.
class CrossReferenceNames {
 public:
  // What a name is looked up by, worked out where the name is read, while its bytes are
  // at hand: its first eight bytes (zeros after a shorter name), its hash, and the number
  // it ends with.
  struct Key {
    std::uint64_t head = 0;
    std::uint64_t hash = 0;
    std::uint32_t number = 0;        // 0: the name is not numbered
    std::uint32_t prefixLength = 0;  // the bytes before the number, all within head
  };
  static Key keyOf(std::string_view name);

  // For at most names names.
  explicit CrossReferenceNames(int names);

  // A name already added keeps its position. name must outlive the table.
  void add(std::string_view name, Key key, int position);
  void add(std::string_view name, int position) { add(name, keyOf(name), position); }
  // The position of name's record, 0 for a name no record has.
  int find(std::string_view name) const;

 private:
  // A name is part of a line, so its length fits the 32 bits.
  struct Slot {
    std::uint64_t head = 0;  // the first eight bytes of the name, zeros after a shorter one
    std::uint32_t length = 0;
    std::int32_t position = 0;  // 0: empty
  };

  // The index of a numbered name in byNumber_.
  std::optional<std::size_t> numberOf(Key key) const;
  void addHashed(std::string_view name, Key key, int position);
  int findHashed(std::string_view name, Key key) const;
  std::size_t firstSlot(Key key) const;
  std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
  bool holds(std::size_t i, std::string_view name, std::uint64_t head) const;

  std::size_t names_;
  // The prefix of the numbered names, from the first of them: its length, and its bytes as
  // the first bytes of a head.
  std::optional<std::pair<std::uint32_t, std::uint64_t>> prefix_;
  std::vector<std::int32_t> byNumber_;
  // Made on the first name that is not numbered, kept at most half full, so a lookup
  // seldom looks at more than one slot.
  std::vector<Slot> slots_;
  std::vector<const char*> starts_;  // where each slot's name lies, for the bytes after its head
  int shift_ = 0;
};

}  // namespace kinvela
