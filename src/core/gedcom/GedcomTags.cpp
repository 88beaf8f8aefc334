#include "core/gedcom/GedcomTags.h"

#include <algorithm>
#include <array>

namespace kinvela {

namespace {

// Position k holds the tag of code k + 1.
constexpr std::array<std::string_view, 38> kTags = {
    "INDI", "FAM",  "NAME", "OCCU", "SEX",  "REFN", "BIRT", "DATE", "PLAC", "CHR",
    "DEAT", "BURI", "FAMS", "FAMC", "HUSB", "WIFE", "CHIL", "QUAY", "MARR", "HEAD",
    "CHAR", "ADDR", "CONT", "NOTE", "SOUR", "SUBM", "VERS", "DEST", "FILE", "TRLR",
    "PHON", "TITL", "CAUS", "SSN",  "EDUC", "NATI", "RELI", "DIV",
};

// Every known tag has at most four letters: pack them and the length into one word.
constexpr std::uint64_t packed(std::string_view tag) {
  std::uint64_t key = tag.size();
  for (const char c : tag) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    key = (key << 8) | static_cast<unsigned char>(upper);
  }
  return key;
}

struct PackedTag {
  std::uint64_t key;
  GedcomTag tag;
};

// The packed tags in key order, for a binary search.
constexpr std::array<PackedTag, kTags.size()> sortedTags() {
  std::array<PackedTag, kTags.size()> sorted{};
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    sorted[i] = {packed(kTags[i]), static_cast<GedcomTag>(i + 1)};
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const PackedTag& a, const PackedTag& b) { return a.key < b.key; });
  return sorted;
}

constexpr auto kSortedTags = sortedTags();

}  // namespace

GedcomTag tagCode(std::string_view tag) {
  if (tag.empty() || tag.size() > 4) return GedcomTag::unknown;
  const std::uint64_t key = packed(tag);
  const auto it = std::lower_bound(kSortedTags.begin(), kSortedTags.end(), key,
                                   [](const PackedTag& t, std::uint64_t k) { return t.key < k; });
  return it != kSortedTags.end() && it->key == key ? it->tag : GedcomTag::unknown;
}

std::string_view tagText(GedcomTag tag) {
  const auto code = static_cast<int>(tag);
  if (code < 1 || code > static_cast<int>(kTags.size())) return {};
  return kTags[code - 1];
}

}  // namespace kinvela
