#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kinvela {

// Texts of persons and families are length-counted in their stored form: a 16-bit length
// that counts the terminating zero (0 = no text), so a text holds at most 65534 bytes.
constexpr std::size_t kMaxTextLength = 65534;

// text as a stored text can hold it: the part before its first zero byte (stored texts end
// there), cut to at most capacity bytes.
std::string_view storableText(std::string_view text, std::size_t capacity = kMaxTextLength);


// One length-counted text of a record. A file may hold a text stored empty (its zero
// alone, length 1) as well as no text at all (length 0); storedEmpty tells them apart, so
// a record read and written again keeps what it had.
struct TextSlot {
  std::string text;
  bool storedEmpty = false;  // meaningful only while text is empty

  TextSlot() = default;
  // value made storable; an empty value is no text, or a text stored empty when keepEmpty.
  explicit TextSlot(std::string_view value, bool keepEmpty = false)
      : text(storableText(value)), storedEmpty(keepEmpty && text.empty()) {}

  // A new line (CR LF) and added behind the text; just added when the text is empty. Cut
  // as stored texts are. In place: an import appends every continuation line.
  void appendLine(std::string_view added);

  // Whether the record stores a text here, even an empty one.
  bool isStored() const { return !text.empty() || storedEmpty; }
  // The stored bytes of the text: none for no text, else the text and its terminating
  // zero. A text read from a damaged file may be longer than a text can hold (the
  // integrity check finds it); it is stored cut.
  std::string_view storedText() const { return std::string_view(text).substr(0, kMaxTextLength); }
  std::uint16_t storedLength() const {
    return isStored() ? static_cast<std::uint16_t>(storedText().size() + 1) : 0;
  }

  bool operator==(const TextSlot&) const = default;
};

}  // namespace kinvela
