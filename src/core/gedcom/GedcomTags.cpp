#include "core/gedcom/GedcomTags.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kinvela {

namespace {

// Position k holds the tag of code k + 1.
constexpr std::array<std::string_view, 38> kTags = {
    "INDI", "FAM",  "NAME", "OCCU", "SEX",  "REFN", "BIRT", "DATE", "PLAC", "CHR",
    "DEAT", "BURI", "FAMS", "FAMC", "HUSB", "WIFE", "CHIL", "QUAY", "MARR", "HEAD",
    "CHAR", "ADDR", "CONT", "NOTE", "SOUR", "SUBM", "VERS", "DEST", "FILE", "TRLR",
    "PHON", "TITL", "CAUS", "SSN",  "EDUC", "NATI", "RELI", "DIV",
};

constexpr std::size_t kLongestTag = 4;

constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A tag of at most four letters as one number, its length and its letters in capitals:
// every line of a file asks for its tag, and numbers compare at once.
constexpr std::uint64_t tagKey(std::string_view tag) {
  std::uint64_t key = tag.size();  // so a zero byte cannot stand for a missing letter
  for (const char c : tag) key = key << 8 | static_cast<unsigned char>(upper(c));
  return key;
}

constexpr std::array<std::uint64_t, kTags.size()> kTagKeys = [] {
  std::array<std::uint64_t, kTags.size()> keys{};
  std::transform(kTags.begin(), kTags.end(), keys.begin(), tagKey);
  return keys;
}();

}  // namespace

GedcomTag tagCode(std::string_view tag) {
  if (tag.empty() || tag.size() > kLongestTag) return GedcomTag::unknown;
  const auto found = std::find(kTagKeys.begin(), kTagKeys.end(), tagKey(tag));
  if (found == kTagKeys.end()) return GedcomTag::unknown;
  return static_cast<GedcomTag>(found - kTagKeys.begin() + 1);
}

std::string_view tagText(GedcomTag tag) {
  const auto code = static_cast<int>(tag);
  if (code < 1 || code > static_cast<int>(kTags.size())) return {};
  return kTags[code - 1];
}

}  // namespace kinvela
