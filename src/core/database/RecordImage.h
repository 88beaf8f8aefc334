#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/database/SharedBytes.h"

namespace kinvela {

// Stored bytes of one record, kept as they are: a view into the file the record was read
// from (or into a constant image), until the record changes and takes a copy of its own.
// Opening a database then costs no allocation or copy per record.
class RecordImage {
 public:
  RecordImage() = default;
  // A constant image that outlives every record (a new record's empty fields).
  explicit RecordImage(std::string_view constant) : view_(constant) {}

  // Becomes part, which lies within file.
  void share(const SharedBytes& file, std::string_view part) {
    file_ = file.owner();
    view_ = part;
    own_.clear();
  }

  // Becomes a copy of bytes (which lie outside this image) of its own.
  void copy(std::string_view bytes) {
    file_.reset();
    view_ = {};
    own_.assign(bytes);
  }

  // A copy of its own (no file) is held once it has bytes; until then the view.
  std::string_view bytes() const { return own_.empty() ? view_ : std::string_view(own_); }
  std::size_t size() const { return bytes().size(); }

  // Asks the processor for the bytes ahead of their use, for a pass over many records: a
  // record changed since it was read keeps its bytes apart on the heap.
  void prefetch() const {
    const std::string_view at = bytes();
    constexpr std::size_t kLine = 64, kAhead = 5 * kLine;
    for (std::size_t offset = 0; offset < std::min(at.size(), kAhead); offset += kLine) {
      __builtin_prefetch(at.data() + offset);
    }
  }

  // The bytes to change; the first call copies them, so the file's stay as read. The
  // copy has room for the texts a record typically gains, so filling a new record field
  // by field (an import) does not grow it again and again.
  std::string& own() {
    if (own_.empty() && !view_.empty()) {
      constexpr std::size_t kRoomToGrow = 256;
      own_.reserve(view_.size() + kRoomToGrow);
      own_.assign(view_);
      view_ = {};
      file_.reset();
    }
    return own_;
  }

 private:
  std::shared_ptr<const void> file_;  // keeps the viewed file bytes alive
  std::string_view view_;
  std::string own_;
};

}  // namespace kinvela
