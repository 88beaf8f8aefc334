#include "core/editing/PersonItemList.h"

#include <algorithm>
#include <utility>

namespace kinvela {

namespace {

unsigned char folded(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

}  // namespace

bool listTextLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return folded(x) < folded(y); });
}

PersonItemList::PersonItemList(std::vector<PersonListItem> insertionOrder)
    : items_(std::move(insertionOrder)) {
  // Each insert goes before its equals, so among equal texts the last inserted comes
  // first: a stable sort of the reversed order gives the same.
  std::reverse(items_.begin(), items_.end());
  std::stable_sort(items_.begin(), items_.end(),
                   [](const auto& a, const auto& b) { return listTextLess(a.text, b.text); });
}

int PersonItemList::search(std::string_view key) const {
  const auto found = std::lower_bound(
      items_.begin(), items_.end(), key,
      [](const PersonListItem& item, std::string_view k) { return listTextLess(item.text, k); });
  return static_cast<int>(found - items_.begin());
}

}  // namespace kinvela
