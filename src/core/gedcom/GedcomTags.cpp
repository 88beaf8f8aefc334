#include "core/gedcom/GedcomTags.h"

#include <array>
#include <cstddef>

namespace kinvela {

namespace {

// Position k holds the tag of code k + 1.
constexpr std::array<std::string_view, 38> kTags = {
    "INDI", "FAM",  "NAME", "OCCU", "SEX",  "REFN", "BIRT", "DATE", "PLAC", "CHR",
    "DEAT", "BURI", "FAMS", "FAMC", "HUSB", "WIFE", "CHIL", "QUAY", "MARR", "HEAD",
    "CHAR", "ADDR", "CONT", "NOTE", "SOUR", "SUBM", "VERS", "DEST", "FILE", "TRLR",
    "PHON", "TITL", "CAUS", "SSN",  "EDUC", "NATI", "RELI", "DIV",
};

// Every known tag has three or four letters: put them and the length in one word, the
// first two and the last two letters (so a middle one twice in a tag of three). Known tags
// are capitals only, and clearing bit 5 turns a-z into A-Z while no other byte becomes a
// capital, so the word matches a known tag's exactly when the tag does in any case.
constexpr std::size_t kShortestTag = 3;
constexpr std::size_t kLongestTag = 4;

constexpr std::uint64_t packed(std::string_view tag) {
  const auto byte = [&](std::size_t i) -> std::uint32_t {
    return static_cast<unsigned char>(tag[i]);
  };
  const std::size_t n = tag.size();
  const std::uint32_t letters = byte(0) | byte(1) << 8 | byte(n - 2) << 16 | byte(n - 1) << 24;
  return (letters & 0xDFDFDFDFu) | std::uint64_t{n} << 32;
}

// Every line asks for its tag, so the packed tags sit in a table of 64 slots that this
// multiplier spreads them over one to a slot: a lookup is one multiplication and one
// comparison.
constexpr std::uint64_t kSpread = 0x42f6969114d3e011ull;
constexpr int kSlotBits = 6;

constexpr std::size_t slotOf(std::uint64_t key) { return (key * kSpread) >> (64 - kSlotBits); }

struct PackedTag {
  std::uint64_t key = 0;  // 0: an empty slot (a packed tag never is)
  GedcomTag tag = GedcomTag::unknown;
};

using TagSlots = std::array<PackedTag, std::size_t{1} << kSlotBits>;

constexpr TagSlots tagSlots() {
  TagSlots slots{};
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    slots[slotOf(packed(kTags[i]))] = {packed(kTags[i]), static_cast<GedcomTag>(i + 1)};
  }
  return slots;
}

constexpr TagSlots kTagSlots = tagSlots();

constexpr bool everyTagHasItsOwnSlot() {
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    if (kTags[i].size() < kShortestTag || kTags[i].size() > kLongestTag) return false;
    for (const char c : kTags[i]) {
      if (c < 'A' || c > 'Z') return false;
    }
    if (kTagSlots[slotOf(packed(kTags[i]))].tag != static_cast<GedcomTag>(i + 1)) return false;
  }
  return true;
}
static_assert(everyTagHasItsOwnSlot(), "a tag packed() cannot take, or two tags in one slot");

}  // namespace

GedcomTag tagCode(std::string_view tag) {
  if (tag.size() < kShortestTag || tag.size() > kLongestTag) return GedcomTag::unknown;
  const std::uint64_t key = packed(tag);
  const PackedTag& slot = kTagSlots[slotOf(key)];
  return slot.key == key ? slot.tag : GedcomTag::unknown;
}

std::string_view tagText(GedcomTag tag) {
  const auto code = static_cast<int>(tag);
  if (code < 1 || code > static_cast<int>(kTags.size())) return {};
  return kTags[code - 1];
}

}  // namespace kinvela
