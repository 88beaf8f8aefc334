#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace kinvela {

// The bytes of a file held in memory once and shared by the records read from it, which
// keep them alive.
class SharedBytes {
 public:
  SharedBytes() = default;
  // size bytes whose values are not set: the reader of a file fills them before they
  // are shared, so they are not zeroed first.
  static SharedBytes unfilled(std::size_t size) {
    SharedBytes bytes;
    bytes.data_ = std::make_shared_for_overwrite<std::uint8_t[]>(size);
    bytes.size_ = size;
    return bytes;
  }
  static SharedBytes copyOf(std::span<const std::uint8_t> from) {
    SharedBytes bytes = unfilled(from.size());
    std::copy(from.begin(), from.end(), bytes.data_.get());
    return bytes;
  }

  std::span<const std::uint8_t> span() const { return {data_.get(), size_}; }
  // What keeps the bytes alive, for a record that views them.
  std::shared_ptr<const void> owner() const { return data_; }
  // For the filling reader only.
  std::uint8_t* data() { return data_.get(); }
  // Keeps the first size bytes (a file that turned out shorter than measured).
  void cut(std::size_t size) { size_ = std::min(size, size_); }

 private:
  std::shared_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
};

}  // namespace kinvela
