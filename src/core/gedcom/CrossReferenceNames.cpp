#include "core/gedcom/CrossReferenceNames.h"

#include <algorithm>
#include <bit>

#include "core/gedcom/ByteScan.h"

namespace kinvela {

namespace {

constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
// More digits would not fit the positions a file can have.
constexpr std::size_t kMostDigits = 9;
// A longer prefix would not lie within a name's head.
constexpr std::size_t kLongestPrefix = 7;

// The first length bytes of head, the others as zeros.
std::uint64_t firstBytes(std::uint64_t head, std::size_t length) {
  if (length == 0) return 0;
  if (length >= 8) return head;
  const unsigned beyond = 8 * static_cast<unsigned>(8 - length);
  if constexpr (std::endian::native == std::endian::little) return head << beyond >> beyond;
  return head >> beyond << beyond;
}

std::uint64_t headOf(std::string_view name) {
  return name.empty() ? 0 : firstBytes(byteScan::word(name.data()), name.size());
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::uint64_t hashOf(std::string_view name, std::uint64_t head) {
  std::uint64_t hash = (head ^ name.size()) * kMix;
  for (std::size_t at = 8; at < name.size(); at += 8)
    hash = (hash ^ headOf(name.substr(at))) * kMix;
  return hash;
}

// The key without its hash. A numbered name is a short prefix and a number written without
// leading zeros: given the prefix, it names exactly one number.
CrossReferenceNames::Key numberedKey(std::string_view name) {
  CrossReferenceNames::Key key;
  key.head = headOf(name);
  std::size_t digits = 0;
  while (digits < name.size() && isDigit(name[name.size() - 1 - digits])) ++digits;
  const std::size_t prefix = name.size() - digits;
  if (digits != 0 && digits <= kMostDigits && prefix <= kLongestPrefix && name[prefix] != '0') {
    for (const char c : name.substr(prefix)) key.number = key.number * 10 + (c - '0');
    key.prefixLength = static_cast<std::uint32_t>(prefix);
  }
  return key;
}

}  // namespace

CrossReferenceNames::Key CrossReferenceNames::keyOf(std::string_view name) {
  Key key = numberedKey(name);
  key.hash = hashOf(name, key.head);
  return key;
}

CrossReferenceNames::CrossReferenceNames(int names)
    : names_(static_cast<std::size_t>(std::max(names, 0))), byNumber_(2 * names_ + 2) {}

std::optional<std::size_t> CrossReferenceNames::numberOf(Key key) const {
  if (key.number == 0 || key.number >= byNumber_.size() || !prefix_) return {};
  const auto [length, bytes] = *prefix_;
  if (key.prefixLength != length || firstBytes(key.head, length) != bytes) return {};
  return key.number;
}

void CrossReferenceNames::add(std::string_view name, Key key, int position) {
  if (!prefix_ && key.number != 0) {
    prefix_.emplace(key.prefixLength, firstBytes(key.head, key.prefixLength));
  }
  if (const std::optional<std::size_t> number = numberOf(key)) {
    if (byNumber_[*number] == 0) byNumber_[*number] = position;
    return;
  }
  addHashed(name, key, position);
}

// The hash is worked out only for a name that is not found by its number.
int CrossReferenceNames::find(std::string_view name) const {
  Key key = numberedKey(name);
  if (const std::optional<std::size_t> number = numberOf(key)) return byNumber_[*number];
  key.hash = hashOf(name, key.head);
  return findHashed(name, key);
}

void CrossReferenceNames::addHashed(std::string_view name, Key key, int position) {
  if (slots_.empty()) {
    slots_.resize(std::bit_ceil(2 * names_ + 2));
    starts_.resize(slots_.size());
    shift_ = 64 - std::countr_zero(slots_.size());
  }
  for (std::size_t i = firstSlot(key);; i = next(i)) {
    Slot& slot = slots_[i];
    if (slot.position == 0) {
      slot = {key.head, static_cast<std::uint32_t>(name.size()), position};
      starts_[i] = name.data();
      return;
    }
    if (holds(i, name, key.head)) return;
  }
}

int CrossReferenceNames::findHashed(std::string_view name, Key key) const {
  if (slots_.empty()) return 0;
  for (std::size_t i = firstSlot(key);; i = next(i)) {
    if (slots_[i].position == 0 || holds(i, name, key.head)) return slots_[i].position;
  }
}

// The hash mixes in each word of the name with a multiplication; its top bits choose the
// slot.
std::size_t CrossReferenceNames::firstSlot(Key key) const {
  return static_cast<std::size_t>(key.hash >> shift_);
}

bool CrossReferenceNames::holds(std::size_t i, std::string_view name, std::uint64_t head) const {
  const Slot& slot = slots_[i];
  if (slot.head != head || slot.length != name.size()) return false;
  return name.size() <= 8 || std::string_view(starts_[i], slot.length).substr(8) == name.substr(8);
}

}  // namespace kinvela
