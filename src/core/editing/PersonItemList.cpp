#include "core/editing/PersonItemList.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kinvela {

namespace {

unsigned char folded(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// An item's place in the sort: its text with a-z taken as A-Z, in which form the list
// order is the plain byte order (unsigned, a prefix first) that compares fast, and its
// place among the items as inserted.
struct SortEntry {
  std::string_view key;
  std::size_t position;
};

// Each insert goes before its equals, so among equal texts the last inserted comes first.
bool sortsBefore(const SortEntry& a, const SortEntry& b) {
  const int order = a.key.compare(b.key);
  return order != 0 ? order < 0 : a.position > b.position;
}

}  // namespace

bool listTextLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return folded(x) < folded(y); });
}

PersonItemList::PersonItemList(std::vector<PersonListItem> insertionOrder) {
  // The folded texts one after another in one buffer, then the entries that view them.
  std::size_t keysLength = 0;
  for (const PersonListItem& item : insertionOrder) keysLength += item.text.size();
  std::string keys;
  keys.reserve(keysLength);
  for (const PersonListItem& item : insertionOrder) keys += item.text;
  std::transform(keys.begin(), keys.end(), keys.begin(),
                 [](char c) { return static_cast<char>(folded(c)); });
  std::vector<SortEntry> entries;
  entries.reserve(insertionOrder.size());
  std::size_t start = 0;
  for (std::size_t i = 0; i < insertionOrder.size(); ++i) {
    const std::size_t length = insertionOrder[i].text.size();
    entries.push_back({std::string_view(keys).substr(start, length), i});
    start += length;
  }
  std::sort(entries.begin(), entries.end(), sortsBefore);
  items_.reserve(entries.size());
  for (const SortEntry& entry : entries)
    items_.push_back(std::move(insertionOrder[entry.position]));
}

int PersonItemList::search(std::string_view key) const {
  const auto found = std::lower_bound(
      items_.begin(), items_.end(), key,
      [](const PersonListItem& item, std::string_view k) { return listTextLess(item.text, k); });
  return static_cast<int>(found - items_.begin());
}

}  // namespace kinvela
