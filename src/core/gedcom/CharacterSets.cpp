#include "core/gedcom/CharacterSets.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/text/Windows1252.h"

namespace kinvela {

namespace {

// Code page 850, bytes 0x80..0xFF.
constexpr std::array<char32_t, 128> kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// ANSEL bytes 0xA0..0xFF; 0 = not defined. 0xE0.. are the diacritics, as combining marks.
// 0xC7 and 0xCF are both the sharp s (the GEDCOM addition and the later MARC one).
constexpr std::array<char32_t, 96> kAnsel = {
    0,      0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9,  // A0
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,       // A8
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA,  // B0
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0,  // B8
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF,  // C0
    0x20AC, 0,      0,      0,      0,      0x0065, 0x006F, 0x00DF,  // C8
    0,      0,      0,      0,      0,      0,      0,      0,       // D0
    0,      0,      0,      0,      0,      0,      0,      0,       // D8
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,  // E0
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,  // E8
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326,  // F0
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313, 0,       // F8
};

// The letters Windows-1252 holds precomposed: a combining mark on a plain ASCII letter.
struct Composition {
  char32_t mark;
  char base;
  unsigned char letter;
};

constexpr Composition kCompositions[] = {
    {0x0300, 'A', 0xC0}, {0x0300, 'E', 0xC8}, {0x0300, 'I', 0xCC}, {0x0300, 'O', 0xD2},
    {0x0300, 'U', 0xD9}, {0x0300, 'a', 0xE0}, {0x0300, 'e', 0xE8}, {0x0300, 'i', 0xEC},
    {0x0300, 'o', 0xF2}, {0x0300, 'u', 0xF9}, {0x0301, 'A', 0xC1}, {0x0301, 'E', 0xC9},
    {0x0301, 'I', 0xCD}, {0x0301, 'O', 0xD3}, {0x0301, 'U', 0xDA}, {0x0301, 'Y', 0xDD},
    {0x0301, 'a', 0xE1}, {0x0301, 'e', 0xE9}, {0x0301, 'i', 0xED}, {0x0301, 'o', 0xF3},
    {0x0301, 'u', 0xFA}, {0x0301, 'y', 0xFD}, {0x0302, 'A', 0xC2}, {0x0302, 'E', 0xCA},
    {0x0302, 'I', 0xCE}, {0x0302, 'O', 0xD4}, {0x0302, 'U', 0xDB}, {0x0302, 'a', 0xE2},
    {0x0302, 'e', 0xEA}, {0x0302, 'i', 0xEE}, {0x0302, 'o', 0xF4}, {0x0302, 'u', 0xFB},
    {0x0303, 'A', 0xC3}, {0x0303, 'N', 0xD1}, {0x0303, 'O', 0xD5}, {0x0303, 'a', 0xE3},
    {0x0303, 'n', 0xF1}, {0x0303, 'o', 0xF5}, {0x0308, 'A', 0xC4}, {0x0308, 'E', 0xCB},
    {0x0308, 'I', 0xCF}, {0x0308, 'O', 0xD6}, {0x0308, 'U', 0xDC}, {0x0308, 'Y', 0x9F},
    {0x0308, 'a', 0xE4}, {0x0308, 'e', 0xEB}, {0x0308, 'i', 0xEF}, {0x0308, 'o', 0xF6},
    {0x0308, 'u', 0xFC}, {0x0308, 'y', 0xFF}, {0x030A, 'A', 0xC5}, {0x030A, 'a', 0xE5},
    {0x030C, 'S', 0x8A}, {0x030C, 'Z', 0x8E}, {0x030C, 's', 0x9A}, {0x030C, 'z', 0x9E},
    {0x0327, 'C', 0xC7}, {0x0327, 'c', 0xE7},
};

// The Windows-1252 letter of base with mark, or -1.
int composed(char32_t mark, char32_t base) {
  for (const auto& c : kCompositions) {
    if (c.mark == mark && static_cast<char32_t>(c.base) == base) return c.letter;
  }
  return -1;
}

bool isCombining(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

// Collects Windows-1252 output in text and counts what it cannot hold.
class Output {
 public:
  Output(std::string& text, std::size_t size, int* unrepresentable)
      : text_(text), lost_(unrepresentable) {
    text_.clear();
    text_.reserve(size);
  }

  void put(char32_t cp) {
    // ASCII, most of even a value that needs converting, is the same in Windows-1252.
    const int byte = cp < 0x80 ? static_cast<int>(cp) : unicodeToWindows1252(cp);
    if (byte < 0) {
      lose();
    } else {
      text_ += static_cast<char>(byte);
    }
  }
  void putByte(int byte) { text_ += static_cast<char>(byte); }
  void lose() {
    text_ += '?';
    if (lost_) ++*lost_;
  }

 private:
  std::string& text_;
  int* lost_;
};

// The Windows-1252 byte of each code-page-850 byte from 0x80 on, -1 where it has none.
// Made once, as an import looks up every such byte of the file.
const std::array<std::int16_t, 128>& cp850Bytes() {
  static const std::array<std::int16_t, 128> bytes = [] {
    std::array<std::int16_t, 128> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
      table[i] = static_cast<std::int16_t>(unicodeToWindows1252(kCp850[i]));
    }
    return table;
  }();
  return bytes;
}

void cp850ToWindows1252(std::string_view text, std::string& converted, int* unrepresentable) {
  const std::array<std::int16_t, 128>& bytes = cp850Bytes();
  converted.resize(text.size());
  int lost = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int byte = c < 0x80 ? c : bytes[c - 0x80];
    converted[i] = byte < 0 ? '?' : static_cast<char>(byte);
    lost += byte < 0 ? 1 : 0;
  }
  if (unrepresentable) *unrepresentable += lost;
}

// ANSEL puts a letter's diacritics before it: gather them, then compose with the letter.
void anselToWindows1252(std::string_view text, std::string& converted, int* unrepresentable) {
  Output out(converted, text.size(), unrepresentable);
  int markCount = 0;
  char32_t firstMark = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t cp = byte < 0x80 ? byte : byte < 0xA0 ? 0 : kAnsel[byte - 0xA0];
    if (isCombining(cp)) {
      if (markCount++ == 0) firstMark = cp;
      continue;
    }
    if (cp == 0) {
      out.lose();
    } else if (markCount == 0) {
      out.put(cp);
    } else if (const int letter = markCount == 1 ? composed(firstMark, cp) : -1; letter >= 0) {
      out.putByte(letter);
    } else {
      out.lose();
    }
    markCount = 0;
  }
  if (markCount > 0) out.lose();
}

// A combining mark after an already converted letter: compose it in place, or turn the
// letter into '?'. A '?' already there takes further marks without being counted again.
void applyMark(std::string& out, char32_t mark, int& lost) {
  if (out.empty()) {
    out += '?';
    ++lost;
    return;
  }
  if (out.back() == '?') return;
  const int letter = composed(mark, static_cast<unsigned char>(out.back()));
  if (letter >= 0) {
    out.back() = static_cast<char>(letter);
  } else {
    out.back() = '?';
    ++lost;
  }
}

// Most values of western European files are ASCII and letters of U+00A0..U+00FF, two
// bytes each, which Windows-1252 holds as they are: they are converted here in one go.
// false (out then holds anything) at any other character, which the general decoding takes.
bool latin1Utf8ToWindows1252(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += text[i];
      continue;
    }
    if ((c != 0xC2 && c != 0xC3) || i + 1 == text.size()) return false;
    const auto next = static_cast<unsigned char>(text[++i]);
    const unsigned codePoint = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
    if ((next & 0xC0) != 0x80 || codePoint < 0xA0) return false;
    out += static_cast<char>(codePoint);
  }
  return true;
}

// UTF-8, with combining marks (decomposed letters, as some programs write them) composed.
void utf8TextToWindows1252(std::string_view text, std::string& out, int* unrepresentable) {
  if (latin1Utf8ToWindows1252(text, out)) return;
  out.clear();
  int lost = 0;
  std::size_t segment = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if ((lead != 0xCC && lead != 0xCD) || (next & 0xC0) != 0x80) continue;
    const char32_t mark = ((lead & 0x1F) << 6) | (next & 0x3F);
    if (mark > 0x036F) continue;
    out += utf8ToWindows1252(text.substr(segment, i - segment), &lost);
    applyMark(out, mark, lost);
    segment = i + 2;
    ++i;
  }
  out += utf8ToWindows1252(text.substr(segment), &lost);
  if (unrepresentable) *unrepresentable += lost;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

GedcomCharset charsetNamed(std::string_view value) {
  if (equalsIgnoringCase(value, "IBMPC")) return GedcomCharset::ibmpc;
  // A UTF-16 file is read as UTF-8 (see GedcomFileText), so UNICODE reads as UTF-8 too.
  if (equalsIgnoringCase(value, "UTF-8") || equalsIgnoringCase(value, "UTF8") ||
      equalsIgnoringCase(value, "UNICODE")) {
    return GedcomCharset::utf8;
  }
  if (equalsIgnoringCase(value, "ANSEL")) return GedcomCharset::ansel;
  return GedcomCharset::ansi;
}

bool isPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 127;
  });
}

namespace {

// The length of the UTF-8 sequence whose lead byte is lead, 0 for a byte no sequence
// begins with.
int utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool isUtf8WithLetters(std::string_view text) {
  bool letters = false;
  for (std::size_t i = 0; i < text.size();) {
    const int length = utf8SequenceLength(static_cast<unsigned char>(text[i]));
    if (length == 0 || text.size() - i < static_cast<std::size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    letters = letters || length > 1;
    i += static_cast<std::size_t>(length);
  }
  return letters;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8) | b : (b << 8) | a;
  };
  constexpr char32_t kReplacement = 0xFFFD;
  const auto isHigh = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  const auto isLow = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  std::string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    if (isHigh(u) && i + 3 < bytes.size() && isLow(unit(i + 2))) {
      appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
      i += 2;
    } else {
      appendUtf8(out, isHigh(u) || isLow(u) ? kReplacement : u);
    }
  }
  return out;
}

char32_t cp850ToUnicode(unsigned char byte) { return byte < 0x80 ? byte : kCp850[byte - 0x80]; }

std::string toWindows1252(GedcomCharset charset, std::string_view text, int* unrepresentable) {
  std::string out;
  toWindows1252(charset, text, out, unrepresentable);
  return out;
}

void toWindows1252(GedcomCharset charset, std::string_view text, std::string& out,
                   int* unrepresentable) {
  if (charset == GedcomCharset::ansi || isPlainAscii(text)) {
    out.assign(text);
    return;
  }
  switch (charset) {
    case GedcomCharset::ibmpc:
      return cp850ToWindows1252(text, out, unrepresentable);
    case GedcomCharset::utf8:
      return utf8TextToWindows1252(text, out, unrepresentable);
    case GedcomCharset::ansel:
      return anselToWindows1252(text, out, unrepresentable);
    case GedcomCharset::ansi:
      break;
  }
}

}  // namespace kinvela
