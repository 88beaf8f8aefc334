#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kinvela {

// A growable array of owned records, numbered from 1 by position. It keeps the capacity
// (limit) and growth step (delta) of its stored collection form: an insert that finds
// the list full grows the capacity by delta, never beyond kMaxCount. An entry may be
// absent (nullptr), as a stored collection can hold "no object".
template <class Record>
class RecordList {
 public:
  static constexpr int kMaxCount = 16380;
  static constexpr int kStartCapacity = 10;
  static constexpr int kStartDelta = 5;

  RecordList() = default;

  int count() const { return static_cast<int>(entries_.size()); }
  int capacity() const { return capacity_; }
  int delta() const { return delta_; }
  bool isFull() const { return count() >= kMaxCount; }

  // Entry at position 0..count-1; nullptr when out of range or absent.
  Record* at(int position) {
    return position >= 0 && position < count() ? entries_[position].get() : nullptr;
  }
  const Record* at(int position) const {
    return position >= 0 && position < count() ? entries_[position].get() : nullptr;
  }
  // Entry of number n (position n - 1): none when n is 0, negative or beyond the count.
  Record* byNumber(int n) { return at(n - 1); }
  const Record* byNumber(int n) const { return at(n - 1); }

  // Appends entry (nullptr = an absent entry); false and nothing changes when full.
  bool append(std::unique_ptr<Record> entry) {
    if (isFull()) return false;
    if (count() >= capacity_) capacity_ = std::min(kMaxCount, capacity_ + std::max(delta_, 1));
    entries_.push_back(std::move(entry));
    return true;
  }
  // Room for count entries in memory, so a reader that knows how many follow appends
  // without moving the list; the capacity of the stored form is not touched.
  void reserveEntries(int count) { entries_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
  // Puts entry at position; false when the position is out of range.
  bool replace(int position, std::unique_ptr<Record> entry) {
    if (position < 0 || position >= count()) return false;
    entries_[position] = std::move(entry);
    return true;
  }
  // Frees every entry; capacity and delta stay.
  void clear() { entries_.clear(); }
  // The shape read from a stored collection: capacity is kept within count..kMaxCount.
  void setShape(int capacity, int delta) {
    capacity_ = std::clamp(capacity, count(), kMaxCount);
    delta_ = delta;
  }

  // Iteration gives the owning pointers in position order; absent entries are nullptr.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::unique_ptr<Record>> entries_;
  int capacity_ = kStartCapacity;
  int delta_ = kStartDelta;
};

}  // namespace kinvela
