#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/database/Bytes.h"

namespace kinvela {

// Texts of persons and families are length-counted in their stored form: a 16-bit length
// that counts the terminating zero (0 = no text), so a text holds at most 65534 bytes.
constexpr std::size_t kMaxTextLength = 65534;

// The stored slot image: the length and 4 reference bytes that mean nothing in a file.
constexpr std::size_t kTextSlotImageSize = 6;

// text cut to at most capacity bytes, and before its first zero byte: stored texts end
// there, so a text never holds one in memory either.
inline std::string_view cutView(std::string_view text, std::size_t capacity = kMaxTextLength) {
  text = text.substr(0, capacity);  // first, so a short field looks at no more than it keeps
  return text.substr(0, text.find('\0'));
}

// 0 for an empty text, else its bytes (cut to kMaxTextLength) plus the terminating zero.
inline std::uint16_t storedLength(std::string_view text) {
  if (text.empty()) return 0;
  return static_cast<std::uint16_t>(std::min(text.size(), kMaxTextLength) + 1);
}

// The slot image of text (its length, then zeros for the reference bytes).
inline void writeTextSlot(ByteCursor& out, std::string_view text) {
  out.putUint16(storedLength(text));
  out.putZeros(kTextSlotImageSize - 2);
}

// The text's bytes and its terminating zero (storedLength bytes); nothing for an empty text.
inline void writeTextBytes(ByteCursor& out, std::string_view text) {
  const std::uint16_t length = storedLength(text);
  if (length != 0) out.putFixedText(text, length);  // the zero-filled field ends the text
}

// A slot image: its length (the reference bytes are skipped).
inline std::uint16_t readTextSlot(ByteReader& in) {
  const std::uint16_t length = in.getUint16();
  in.skip(kTextSlotImageSize - 2);
  return length;
}

// length stored bytes as a view into the reader's bytes; the text is the part before the
// first zero.
inline std::string_view viewTextBytes(ByteReader& in, std::uint16_t length) {
  return beforeZero(in.viewBytes(length));
}

// old text, CR LF, and the added text; just the added text when old is empty.
std::string appendLine(std::string_view old, std::string_view added);

// text in the field of width bytes at at of bytes: cut to width - 1, zero-filled behind.
void putTextField(std::string& bytes, std::size_t at, std::size_t width, std::string_view text);

// Puts text (cut as stored texts are) in place of the stored text that begins at start of
// a record image, whose slot has its length word at lengthAt (before start). The result
// is how far the bytes behind it moved (negative: towards the front).
std::ptrdiff_t spliceStoredText(std::string& bytes, std::size_t lengthAt, std::size_t start,
                                std::string_view text);

}  // namespace kinvela
