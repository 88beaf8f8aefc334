#include "core/gedcom/GedcomTags.h"

namespace kinvela {

namespace {

using namespace tagTable;

constexpr bool everyTagHasItsOwnSlot() {
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    if (kTags[i].size() < kShortestTag || kTags[i].size() > kLongestTag) return false;
    for (const char c : kTags[i]) {
      if (c < 'A' || c > 'Z') return false;
    }
    if (tagCode(kTags[i]) != static_cast<GedcomTag>(i + 1)) return false;
  }
  return true;
}
static_assert(everyTagHasItsOwnSlot(),
              "a tag that is not three or four capitals, or two tags in one slot");

}  // namespace

std::string_view tagText(GedcomTag tag) {
  const auto code = static_cast<int>(tag);
  if (code < 1 || code > static_cast<int>(kTags.size())) return {};
  return kTags[code - 1];
}

}  // namespace kinvela
