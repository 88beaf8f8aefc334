#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/database/Bytes.h"

namespace kinvela {

// Texts of persons and families are length-counted in their stored form: a 16-bit length
// that counts the terminating zero (0 = no text), so a text holds at most 65534 bytes.
constexpr std::size_t kMaxTextLength = 65534;

// text cut to at most capacity bytes.
std::string cutText(std::string_view text, std::size_t capacity = kMaxTextLength);

// 0 for an empty text, else its bytes (cut to kMaxTextLength) plus the terminating zero.
std::uint16_t storedLength(std::string_view text);

// The 6-byte slot image: the length and 4 reference bytes that mean nothing in a file.
void writeTextSlot(ByteWriter& out, std::string_view text);

// The text's bytes and its terminating zero; nothing for an empty text.
void writeTextBytes(ByteWriter& out, std::string_view text);

// A slot image: its length (the reference bytes are skipped).
std::uint16_t readTextSlot(ByteReader& in);

// length stored bytes; the text is the part before the first zero.
std::string readTextBytes(ByteReader& in, std::uint16_t length);

// old text, CR LF, and the added text; just the added text when old is empty.
std::string appendLine(std::string_view old, std::string_view added);

}  // namespace kinvela
