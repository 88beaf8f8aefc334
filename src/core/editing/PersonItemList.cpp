#include "core/editing/PersonItemList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace kinvela {

namespace {

unsigned char folded(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// An item's place in the sort: its text with a-z taken as A-Z, and its place among the
// items as inserted. Folded once, the texts compare in the plain byte order (unsigned, a
// prefix first), so the sort does not fold every byte again in every comparison.
// Its first eight bytes are held besides as one number, most significant first, so most
// comparisons are settled by a single integer comparison.
struct SortEntry {
  std::uint64_t head;
  std::string_view key;
  std::size_t position;
};

std::uint64_t headOf(std::string_view key) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0u;
    head = head << 8 | byte;
  }
  return head;
}

// Each insert goes before its equals, so among equal texts the last inserted comes first.
bool sortsBefore(const SortEntry& a, const SortEntry& b) {
  if (a.head != b.head) return a.head < b.head;
  const int order = a.key.compare(b.key);
  return order != 0 ? order < 0 : a.position > b.position;
}

// The entries of the items in their order; their keys lie one after another in keys.
std::vector<SortEntry> sortEntries(const std::vector<PersonListItem>& items, std::string& keys) {
  std::size_t keysLength = 0;
  for (const PersonListItem& item : items) keysLength += item.text.size();
  keys.reserve(keysLength);
  for (const PersonListItem& item : items) keys += item.text;
  std::transform(keys.begin(), keys.end(), keys.begin(),
                 [](char c) { return static_cast<char>(folded(c)); });
  std::vector<SortEntry> entries;
  entries.reserve(items.size());
  std::size_t start = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t length = items[i].text.size();
    const std::string_view key = std::string_view(keys).substr(start, length);
    entries.push_back({headOf(key), key, i});
    start += length;
  }
  return entries;
}

}  // namespace

bool listTextLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return folded(x) < folded(y); });
}

PersonItemList::PersonItemList(std::vector<PersonListItem> insertionOrder) {
  std::string keys;
  std::vector<SortEntry> entries = sortEntries(insertionOrder, keys);
  std::sort(entries.begin(), entries.end(), sortsBefore);
  items_.reserve(entries.size());
  for (const SortEntry& entry : entries) {
    items_.push_back(std::move(insertionOrder[entry.position]));
  }
}

int PersonItemList::search(std::string_view key) const {
  const auto found = std::lower_bound(
      items_.begin(), items_.end(), key,
      [](const PersonListItem& item, std::string_view k) { return listTextLess(item.text, k); });
  return static_cast<int>(found - items_.begin());
}

}  // namespace kinvela
