#pragma once

#include <string>
#include <string_view>

namespace kinvela {

// The core keeps every text as Windows-1252 bytes; these convert at the edges
// (terminal, Qt, GEDCOM files in other character sets).

// The Unicode code point of one Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
char32_t windows1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page cannot hold it.
int unicodeToWindows1252(char32_t codePoint);

std::string windows1252ToUtf8(std::string_view text);

// Characters Windows-1252 cannot hold become '?'; their number is added to
// *unrepresentable when given. Malformed UTF-8 bytes count as one such character each.
std::string utf8ToWindows1252(std::string_view text, int* unrepresentable = nullptr);

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace kinvela
