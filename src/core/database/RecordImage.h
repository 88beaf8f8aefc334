#pragma once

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

  // Becomes part, which lies within *file.
  void share(const SharedBytes& file, std::string_view part) {
    file_ = file;
    view_ = part;
    own_.clear();
    owned_ = false;
  }

  std::string_view bytes() const { return owned_ ? std::string_view(own_) : view_; }
  std::size_t size() const { return bytes().size(); }

  // The bytes to change; the first call copies them, so the file's stay as read. The
  // copy has room for the texts a record typically gains, so filling a new record field
  // by field (an import) does not grow it again and again.
  std::string& own() {
    if (!owned_) {
      constexpr std::size_t kRoomToGrow = 256;
      own_.reserve(view_.size() + kRoomToGrow);
      own_.assign(view_);
      owned_ = true;
      view_ = {};
      file_ = SharedBytes();
    }
    return own_;
  }

 private:
  SharedBytes file_;
  std::string_view view_;
  std::string own_;
  bool owned_ = false;
};

}  // namespace kinvela
