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

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameIgnoringCase(std::string_view text, std::string_view capitals) {
  if (text.size() != capitals.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upper(text[i]) != capitals[i]) return false;
  }
  return true;
}

}  // namespace

GedcomTag tagCode(std::string_view tag) {
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    if (sameIgnoringCase(tag, kTags[i])) return static_cast<GedcomTag>(i + 1);
  }
  return GedcomTag::unknown;
}

std::string_view tagText(GedcomTag tag) {
  const auto code = static_cast<int>(tag);
  if (code < 1 || code > static_cast<int>(kTags.size())) return {};
  return kTags[code - 1];
}

}  // namespace kinvela
