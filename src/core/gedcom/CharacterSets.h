#pragma once

#include <string>
#include <string_view>

namespace kinvela {

// The character sets a GEDCOM file may be written in. The database holds Windows-1252;
// ansi (and ASCII, a subset of it) is taken unchanged, the others are converted.
enum class GedcomCharset {
  ansi,
  ibmpc,  // the OEM set of a western-European PC: code page 850
  utf8,
  ansel,  // ANSI Z39.47 with the GEDCOM additions; diacritics stand before their letter
};

// The set a header "CHAR" value names: IBMPC, UTF-8 (or UTF8, or UNICODE), ANSEL, in any
// case of the letters; anything else (ANSI, ASCII, unknown names) is ansi.
GedcomCharset charsetNamed(std::string_view value);

// true when text holds characters above 127 and every one of them is well-formed UTF-8:
// a file that names no set but reads so is in UTF-8 (Windows-1252 letters almost never
// form such sequences).
bool isUtf8WithLetters(std::string_view text);

// Text of UTF-16 code units, two bytes each, as UTF-8. A unit without its pair of a
// surrogate pair becomes U+FFFD; an odd last byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian);

// The Unicode code point of one code-page-850 byte.
char32_t cp850ToUnicode(unsigned char byte);

// true when text is the same in every set: bytes 1..127 only (ANSEL has no character 0).
// Most values of most files are, and need no conversion.
bool isPlainAscii(std::string_view text);

// text in the given set as Windows-1252. A character Windows-1252 cannot hold (a letter
// with a diacritic it has no precomposed form for counts as one character together with
// its diacritics) becomes '?' and adds one to *unrepresentable when given.
std::string toWindows1252(GedcomCharset charset, std::string_view text,
                          int* unrepresentable = nullptr);
// The same into out, which it replaces, for a caller that converts value after value in
// one buffer.
void toWindows1252(GedcomCharset charset, std::string_view text, std::string& out,
                   int* unrepresentable = nullptr);

}  // namespace kinvela
