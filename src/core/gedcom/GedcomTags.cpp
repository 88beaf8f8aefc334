#include "core/gedcom/GedcomTags.h"

#include <algorithm>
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

constexpr std::size_t kLongestTag = 4;

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// The tag in capitals is looked for in the table; its length and first letter rule out
// nearly every entry before the rest is compared.
GedcomTag tagCode(std::string_view tag) {
  if (tag.empty() || tag.size() > kLongestTag) return GedcomTag::unknown;
  std::array<char, kLongestTag> letters{};
  std::transform(tag.begin(), tag.end(), letters.begin(), upper);
  const std::string_view capitals(letters.data(), tag.size());
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    const std::string_view known = kTags[i];
    if (known.size() == capitals.size() && known[0] == capitals[0] &&
        std::equal(known.begin(), known.end(), capitals.begin())) {
      return static_cast<GedcomTag>(i + 1);
    }
  }
  return GedcomTag::unknown;
}

std::string_view tagText(GedcomTag tag) {
  const auto code = static_cast<int>(tag);
  if (code < 1 || code > static_cast<int>(kTags.size())) return {};
  return kTags[code - 1];
}

}  // namespace kinvela
