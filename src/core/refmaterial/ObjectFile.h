#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/database/FileBytes.h"
#include "core/draw/Surface.h"

namespace kinvela {

// The object of one reference-material item: a file embedded whole, or a link to a file
// that stays where it is.
struct RefObject {
  enum class Kind : std::uint8_t { embedded = 1, link = 2 };
  // How the object is shown and printed: the picture itself, or its type's icon and its
  // file name.
  enum class Presentation : std::uint8_t { picture = 1, icon = 2 };

  Kind kind = Kind::embedded;
  Presentation presentation = Presentation::icon;
  Size size;                          // the presentation's size in pixels, both at least 1
  std::string fileName;               // embedded: the file's own name; link: its full path
  std::string mimeType;               // "image/png", "text/plain", ...
  std::vector<std::uint8_t> content;  // the embedded file's bytes; empty for a link

  bool operator==(const RefObject&) const = default;
};

// Why an object file gave no object; the viewer and the printout show message() with
// the item's object name.
struct ObjectFileError {
  enum class Kind {
    cannotRead,   // missing, unreadable, or it ends before its object does
    wrongFormat,  // not an object file, or one whose fields contradict each other
  };
  Kind kind = Kind::cannotRead;

  // 73 "Error, the file cannot be read : %s." or 74 "The file has wrong format : %s."
  int message() const { return kind == Kind::cannotRead ? 73 : 74; }

  bool operator==(const ObjectFileError&) const = default;
};

// The stored form of object, signature included.
std::vector<std::uint8_t> encodeObjectFile(const RefObject& object);
// The object stored in bytes, or why they hold none.
std::variant<RefObject, ObjectFileError> decodeObjectFile(std::span<const std::uint8_t> bytes);

std::variant<RefObject, ObjectFileError> readObjectFile(const std::filesystem::path& file);
// Replaces file safely: it holds either its old content or the whole new object.
std::optional<FileWriteError> writeObjectFile(const std::filesystem::path& file,
                                              const RefObject& object);

}  // namespace kinvela
