#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kinvela {

// The tags the importer knows, by their fixed codes.
enum class GedcomTag : std::int16_t {
  none = 0,  // no level-0 or level-1 line met yet
  indi = 1,
  fam = 2,
  name = 3,
  occu = 4,
  sex = 5,
  refn = 6,
  birt = 7,
  date = 8,
  plac = 9,
  chr = 10,
  deat = 11,
  buri = 12,
  fams = 13,
  famc = 14,
  husb = 15,
  wife = 16,
  chil = 17,
  quay = 18,
  marr = 19,
  head = 20,
  charset = 21,  // CHAR
  addr = 22,
  cont = 23,
  note = 24,
  sour = 25,
  subm = 26,
  vers = 27,
  dest = 28,
  file = 29,
  trlr = 30,
  phon = 31,
  titl = 32,
  caus = 33,
  ssn = 34,
  educ = 35,
  nati = 36,
  reli = 37,
  div = 38,
  unknown = 999,
};

namespace tagTable {

// Every known tag has three or four letters: their bytes, the first lowest, and the length
// make one key. Known tags are capitals only, and clearing bit 5 turns a-z into A-Z while
// no other byte becomes a capital, so the key matches a known tag's exactly when the tag
// does in any case.
inline constexpr std::size_t kShortestTag = 3;
inline constexpr std::size_t kLongestTag = 4;

// The key of the tag of length bytes at the start of letters, the first byte lowest; the
// bytes after it may be anything. A tag longer than four bytes keeps four, but its length
// then matches no known tag.
constexpr std::uint64_t keyOf(std::uint64_t letters, std::size_t length) {
  const std::uint64_t kept = std::min(length, kLongestTag);
  const std::uint64_t ownBytes = letters & ((std::uint64_t{1} << (8 * kept)) - 1);
  return (ownBytes & 0xDFDFDFDFu) | std::uint64_t{std::min<std::size_t>(length, 255)} << 32;
}

// The (at most four) first bytes of tag, the first lowest.
constexpr std::uint64_t lettersOf(std::string_view tag) {
  std::uint64_t letters = 0;
  for (std::size_t i = 0; i < std::min(tag.size(), kLongestTag); ++i) {
    letters |= std::uint64_t{static_cast<unsigned char>(tag[i])} << (8 * i);
  }
  return letters;
}

// Every line asks for its tag, so the keys sit in a table of 64 slots that this
// multiplier spreads them over one to a slot: a lookup is one multiplication and one
// comparison.
inline constexpr std::uint64_t kSpread = 0x00d5ae1b440a2b47ull;
inline constexpr int kSlotBits = 6;

constexpr std::size_t slotOf(std::uint64_t key) { return (key * kSpread) >> (64 - kSlotBits); }

struct TagSlot {
  std::uint64_t key = 0;  // 0: empty; only the empty tag has that key, and finds unknown here
  GedcomTag tag = GedcomTag::unknown;
};

using TagSlots = std::array<TagSlot, std::size_t{1} << kSlotBits>;

// Position k holds the tag of code k + 1.
inline constexpr std::array<std::string_view, 38> kTags = {
    "INDI", "FAM",  "NAME", "OCCU", "SEX",  "REFN", "BIRT", "DATE", "PLAC", "CHR",
    "DEAT", "BURI", "FAMS", "FAMC", "HUSB", "WIFE", "CHIL", "QUAY", "MARR", "HEAD",
    "CHAR", "ADDR", "CONT", "NOTE", "SOUR", "SUBM", "VERS", "DEST", "FILE", "TRLR",
    "PHON", "TITL", "CAUS", "SSN",  "EDUC", "NATI", "RELI", "DIV",
};

constexpr TagSlots tagSlots() {
  TagSlots slots{};
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    const std::uint64_t key = keyOf(lettersOf(kTags[i]), kTags[i].size());
    slots[slotOf(key)] = {key, static_cast<GedcomTag>(i + 1)};
  }
  return slots;
}

inline constexpr TagSlots kTagSlots = tagSlots();

constexpr GedcomTag tagOfKey(std::uint64_t key) {
  const TagSlot& slot = kTagSlots[slotOf(key)];
  return slot.key == key ? slot.tag : GedcomTag::unknown;
}

}  // namespace tagTable

// The code of the tag of length bytes at the start of letters, the first byte lowest (as a
// little-endian machine reads them), compared without regard to the case of a-z; unknown
// for any other. The bytes after the tag may be anything. Without a branch: it runs for
// every line.
constexpr GedcomTag tagCode(std::uint64_t letters, std::size_t length) {
  return tagTable::tagOfKey(tagTable::keyOf(letters, length));
}

constexpr GedcomTag tagCode(std::string_view tag) {
  return tagCode(tagTable::lettersOf(tag), tag.size());
}

// The tag's text in capitals ("INDI"), "" for none and unknown.
std::string_view tagText(GedcomTag tag);

}  // namespace kinvela
