#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace kinvela {

// A growable array of records, numbered from 1 by position. It keeps the capacity
// (limit) and growth step (delta) of its stored collection form: an insert that finds
// the list full grows the capacity by delta, never beyond kMaxCount. An entry may be
// absent (nullptr), as a stored collection can hold "no object".
//
// The records sit in blocks of kBlockSize, so opening a database costs a few dozen
// allocations instead of one per record, and a record never moves while it is listed.
template <class Record>
class RecordList {
 public:
  static constexpr int kMaxCount = 16380;
  static constexpr int kStartCapacity = 10;
  static constexpr int kStartDelta = 5;

  RecordList() = default;
  RecordList(RecordList&&) noexcept = default;
  RecordList& operator=(RecordList&&) noexcept = default;
  RecordList(const RecordList& other) { copyFrom(other); }
  RecordList& operator=(const RecordList& other) {
    if (this != &other) {
      RecordList copy(other);
      *this = std::move(copy);
    }
    return *this;
  }

  int count() const { return static_cast<int>(entries_.size()); }
  int capacity() const { return capacity_; }
  int delta() const { return delta_; }
  bool isFull() const { return count() >= kMaxCount; }

  // Entry at position 0..count-1; nullptr when out of range or absent.
  Record* at(int position) {
    return position >= 0 && position < count() ? entries_[position] : nullptr;
  }
  const Record* at(int position) const {
    return position >= 0 && position < count() ? entries_[position] : nullptr;
  }
  // Entry of number n (position n - 1): none when n is 0, negative or beyond the count.
  Record* byNumber(int n) { return at(n - 1); }
  const Record* byNumber(int n) const { return at(n - 1); }

  // Appends a new default record and gives it; nullptr and nothing changes when full.
  Record* appendNew() {
    if (!makeRoom()) return nullptr;
    Record* record = freshRecord();
    entries_.push_back(record);
    return record;
  }
  // Appends a copy of record; false when full.
  bool append(Record record) {
    Record* added = appendNew();
    if (added) *added = std::move(record);
    return added != nullptr;
  }
  // Appends the entries of other, whose records keep their place in memory; false and
  // nothing changes when the list would pass kMaxCount. The capacity grows as it would
  // with one append after another.
  bool appendAll(RecordList&& other) {
    if (count() + other.count() > kMaxCount) return false;
    const int total = count() + other.count();
    while (capacity_ < total) growCapacity();
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
    if (!other.blocks_.empty()) {
      blocks_.insert(blocks_.end(), std::make_move_iterator(other.blocks_.begin()),
                     std::make_move_iterator(other.blocks_.end()));
      usedInLastBlock_ = other.usedInLastBlock_;
    }
    other.clear();
    return true;
  }
  // Appends an absent entry; false when full.
  bool appendAbsent() {
    if (!makeRoom()) return false;
    entries_.push_back(nullptr);
    return true;
  }
  // Room for count entries, so a reader that knows how many follow appends without
  // moving the list; the capacity of the stored form is not touched.
  void reserveEntries(int count) { entries_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
  // Puts record at position, in place of what was there; false when out of range.
  bool replace(int position, Record record) {
    if (position < 0 || position >= count()) return false;
    if (!entries_[position]) entries_[position] = freshRecord();
    *entries_[position] = std::move(record);
    return true;
  }
  // Makes the entry at position absent; false when out of range.
  bool makeAbsent(int position) {
    if (position < 0 || position >= count()) return false;
    entries_[position] = nullptr;
    return true;
  }
  // Frees every entry; capacity and delta stay.
  void clear() {
    entries_.clear();
    blocks_.clear();
    usedInLastBlock_ = kBlockSize;
  }
  // The shape read from a stored collection: capacity is kept within count..kMaxCount.
  void setShape(int capacity, int delta) {
    capacity_ = std::clamp(capacity, count(), kMaxCount);
    delta_ = delta;
  }

  // Iteration gives the records in position order as pointers; absent entries are nullptr.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return ConstIterator{entries_.begin()}; }
  auto end() const { return ConstIterator{entries_.end()}; }

 private:
  static constexpr int kBlockSize = 256;

  // Gives const Record* from the pointer array, so a const list hands out const records.
  struct ConstIterator {
    typename std::vector<Record*>::const_iterator at;
    const Record* operator*() const { return *at; }
    ConstIterator& operator++() {
      ++at;
      return *this;
    }
    bool operator==(const ConstIterator&) const = default;
  };

  bool makeRoom() {
    if (isFull()) return false;
    if (count() >= capacity_) growCapacity();
    return true;
  }
  // By delta (at least by one), never past kMaxCount.
  void growCapacity() { capacity_ = std::min(kMaxCount, capacity_ + std::max(delta_, 1)); }

  Record* freshRecord() {
    if (usedInLastBlock_ == kBlockSize) {
      blocks_.push_back(std::make_unique<Record[]>(kBlockSize));
      usedInLastBlock_ = 0;
    }
    return &blocks_.back()[usedInLastBlock_++];
  }

  void copyFrom(const RecordList& other) {
    capacity_ = other.capacity_;
    delta_ = other.delta_;
    entries_.reserve(other.entries_.size());
    for (const Record* record : other.entries_) {
      entries_.push_back(record ? &(*freshRecord() = *record) : nullptr);
    }
  }

  std::vector<Record*> entries_;
  std::vector<std::unique_ptr<Record[]>> blocks_;
  int usedInLastBlock_ = kBlockSize;
  int capacity_ = kStartCapacity;
  int delta_ = kStartDelta;
};

}  // namespace kinvela
