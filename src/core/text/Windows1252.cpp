/*
 * Converts text between Windows-1252 bytes and UTF-8, passing through one Unicode code point at a
 * time. A single table covers the bytes where the code page and Latin-1 differ; it is indexed
 * going out and searched coming back. Malformed UTF-8 and characters without a byte meet in one
 * negative value, which becomes a question mark.
 */
#include "core/text/Windows1252.h"

#include <array>

namespace kinvela {

namespace {

// 0x80..0x9F are the only bytes whose code point differs from Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Decodes one UTF-8 sequence at text[pos]; advances pos. Returns -1 on malformed input
// (pos then advances by one byte).
long decodeUtf8(std::string_view text, std::size_t& pos) {
  // The caller guarantees pos < text.size(). Every path moves pos forward by at least one, so the
  // caller's loop ends.
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++pos;
    return -1;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes would be read.
  if (pos + extra >= text.size()) {
    ++pos;
    return -1;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + i]);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return -1;
    }
    // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms such as C0 80 for zero, values beyond Unicode, and UTF-16 surrogates.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return -1;
  }
  pos += extra + 1;
  return static_cast<long>(cp);
}

}  // namespace

char32_t windows1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

int unicodeToWindows1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<int>(codePoint);
  }
  // U+0081 is in the table and so returns to byte 0x81; U+0080 is not and gives -1.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint) return static_cast<int>(0x80 + i);
  }
  return -1;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  // Where char is signed, bytes from 0x80 up are negative until this cast.
  for (const char c : text) appendUtf8(out, windows1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToWindows1252(std::string_view text, int* unrepresentable) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const long cp = decodeUtf8(text, pos);
    const int byte = cp < 0 ? -1 : unicodeToWindows1252(static_cast<char32_t>(cp));
    // A text ending in E2 82 gives two question marks, as each byte fails on its own.
    if (byte < 0) {
      out += '?';
      if (unrepresentable) ++*unrepresentable;
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

}  // namespace kinvela
