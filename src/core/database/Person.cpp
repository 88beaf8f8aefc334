/*
 * Keeps one individual as 16-bit header words, ten text slots, four events and a list of reference
 * items, and gives access to them by number. fieldText turns a field code into text, and hasField
 * and findText go through it, so a code means the same in every lookup. The two setField overloads
 * use set codes, a separate numbering split between numbers and texts. Marriages sit in six header
 * words while their count sits in another, so code that changes one has to keep the other in step.
 */
#include "core/database/Person.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstddef>
#include <iterator>

#include "core/database/TextSlot.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// Header words.
constexpr int kNumberWord = 0;
constexpr int kSexWord = 1;
constexpr int kTextCountWord = 3;
constexpr int kParentFamilyWord = 4;
constexpr int kMarriageCountWord = 5;
constexpr int kRefCounterWord = 6;
constexpr int kAdoptiveFatherWord = 9;
constexpr int kEventCountWord = 8;
constexpr int kAdoptiveMotherWord = 10;
// Six marriage words starting at word 13 end at 13 + 6 - 1 = 18; this has to follow any change of
// kMaxMarriages or kFirstMarriageWord.
constexpr int kLastMarriageWord = 18;

// Field codes 2..9: event and whether it is the date (else the place).
struct EventField {
  int event;
  bool date;
};
// Indexed by code - 2, so the order matters: code 7 takes entry 5, the place of death.
constexpr std::array<EventField, 8> kEventFields{{{Person::kBirth, true},
                                                  {Person::kBirth, false},
                                                  {Person::kChristening, true},
                                                  {Person::kChristening, false},
                                                  {Person::kDeath, true},
                                                  {Person::kDeath, false},
                                                  {Person::kBurial, true},
                                                  {Person::kBurial, false}}};

// The date and the place of an event share one label. Codes without a case give an empty label, so
// fieldText returns their value unchanged.
std::string fieldLabel(FieldCode code) {
  switch (code) {
    case 2:
    case 3:
      return "* ";
    case 4:
    case 5:
      return text(130);
    case 6:
    case 7:
      return "\x86 ";
    case 8:
    case 9:
      return text(131);
    case 12:
      return "r ";
    case 16:
      return "\x98 ";
    case 27:
      return text(71);
    default:
      return "";
  }
}

// Search groups with their field codes, in the order they are tried.
struct SearchGroup {
  // A member pointer, so findText can test the caller's flag for this row with groups.*chosen.
  bool SearchGroups::*chosen;
  std::array<FieldCode, 6> codes;  // 0 ends a shorter list
};
// Codes 16, 20, 22, 24, 26 and 27 are in no group: the name is already covered by code 1, and
// event qualities and the ancestor number are not searched.
constexpr std::array<SearchGroup, 7> kSearchOrder{{
    {&SearchGroups::names, {1}},
    {&SearchGroups::dates, {2, 4, 6, 8}},
    {&SearchGroups::places, {3, 5, 7, 9}},
    {&SearchGroups::sources, {19, 21, 23, 25}},
    {&SearchGroups::address, {17}},
    {&SearchGroups::notes, {18}},
    {&SearchGroups::other, {10, 11, 12, 13, 14, 15}},
}};

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

// Only field is folded, so pattern must arrive in capitals: "Smith" finds nothing in "Smith",
// "SMITH" does. Bytes outside a-z, accented letters included, are compared as they are.
bool matchesSearch(std::string_view field, std::string_view pattern) {
  if (field.empty() || pattern.empty()) return false;
  std::string upper(field);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper.find(pattern) != std::string::npos;
}

Person::Person(std::int16_t number) {
  header_[kNumberWord] = number;
  header_[kSexWord] = 1;
  header_[kTextCountWord] = kTextCount;
  header_[kEventCountWord] = kEventCount;
}

std::int16_t Person::marriage(int i) const {
  return inRange(i, 1, kMaxMarriages) ? header_[kFirstMarriageWord - 1 + i] : 0;
}

std::int16_t Person::increaseRefCounter() { return ++header_[kRefCounterWord]; }

bool Person::addMarriage(std::int16_t family) {
  if (family == 0) return false;
  // All six words are searched for the family before a free one is taken; otherwise a gap ahead of
  // an existing entry would let the same family in twice.
  for (int word = kFirstMarriageWord; word <= kLastMarriageWord; ++word) {
    if (header_[word] == family) return true;
  }
  for (int word = kFirstMarriageWord; word <= kLastMarriageWord; ++word) {
    if (header_[word] == 0) {
      header_[word] = family;
      ++header_[kMarriageCountWord];
      return true;
    }
  }
  return false;
}

// Closes the gap after each match, so the order of the other marriages is kept. Removing 5 from 5,
// 7, 5, 0, 0, 0 gives 7, 5, 0, 0, 0, 0 and then 7, 0, 0, 0, 0, 0, with the count lowered twice.
void Person::removeMarriage(std::int16_t family) {
  if (family == 0) return;  // 0 marks the free words, not a marriage
  auto first = header_.begin() + kFirstMarriageWord;
  auto last = header_.begin() + kLastMarriageWord + 1;
  for (auto word = first; word != last;) {
    if (*word == family) {
      std::move(word + 1, last, word);
      *(last - 1) = 0;
      --header_[kMarriageCountWord];
      --last;  // the moved-in word is tested next; the zeroed tail is not
    } else {
      ++word;
    }
  }
}

void Person::moveMarriage(int direction, int i, bool& databaseChanged) {
  const int count = marriageCount();
  // An unknown direction gives 0, which the range test below rejects just as it rejects moving the
  // first marriage up.
  const int other = direction == 1 ? i - 1 : direction == 2 ? i + 1 : 0;
  // The count is a stored word and may exceed six, so it is capped to keep the swap inside the
  // marriage words.
  if (count > 1 && inRange(i, 1, std::min(count, kMaxMarriages)) &&
      inRange(other, 1, std::min(count, kMaxMarriages))) {
    std::swap(header_[kFirstMarriageWord - 1 + i], header_[kFirstMarriageWord - 1 + other]);
  }
  databaseChanged = true;
}

void Person::clearLinks() {
  header_[kParentFamilyWord] = 0;
  header_[kMarriageCountWord] = 0;
  header_[kAdoptiveFatherWord] = 0;
  header_[kAdoptiveMotherWord] = 0;
  std::fill(header_.begin() + kFirstMarriageWord, header_.begin() + kLastMarriageWord + 1, 0);
}

std::string Person::numberText() const { return std::to_string(number()); }

std::string Person::nameWithNumber(bool withNumber) const {
  std::string result;
  appendNameWithNumber(result, withNumber);
  return result;
}

void Person::appendNameWithNumber(std::string& out, bool withNumber) const {
  out += name();
  if (!withNumber) return;
  char digits[8];  // a 16-bit number
  // to_chars writes no terminating zero, so the length comes from the returned end pointer.
  const char* end = std::to_chars(std::begin(digits), std::end(digits), number()).ptr;
  out += " (";
  out.append(digits, static_cast<std::size_t>(end - digits));
  out += ')';
}

const std::string& Person::textSlot(int slot) const {
  // Static, so the reference returned for a slot out of range stays valid after the call.
  static const std::string kNone;
  return inRange(slot, 1, kTextCount) ? texts_[slot - 1].text : kNone;
}

void Person::setTextSlot(int slot, std::string_view text) {
  if (inRange(slot, 1, kTextCount)) texts_[slot - 1] = TextSlot(text);
}

// Does not check slot, unlike setTextSlot; callers must pass 1..10.
void Person::appendToSlot(int slot, std::string_view text) {
  texts_[slot - 1].appendLine(text);
}

Person::ConstEvent Person::event(int i) const {
  return ConstEvent(inRange(i, 1, kEventCount) ? &events_[i - 1] : nullptr);
}

Person::Event Person::event(int i) {
  return Event(inRange(i, 1, kEventCount) ? &events_[i - 1] : nullptr);
}

std::string Person::fieldText(FieldCode code, bool withLabel) const {
  std::string value;
  if (code == 1 || code == 16) {
    value = textSlot(kNameSlot);
  } else if (inRange(code, 2, 9)) {
    const EventField field = kEventFields[code - 2];
    value = field.date ? event(field.event)->date() : event(field.event)->place();
  } else if (code == 10) {
    value = textSlot(kBirthNameSlot);
  } else if (code == 11 || code == 12) {
    value = textSlot(code == 11 ? kOccupationSlot : kReferenceSlot);
  } else if (inRange(code, 13, 15)) {
    value = textSlot(kUserFieldSlot + code - 13);
  } else if (code == 17 || code == 18) {
    value = textSlot(code == 17 ? kAddressSlot : kNotesSlot);
  } else if (inRange(code, 19, 26)) {
    // Codes run in pairs, source then quality, for each event: code 22 gives (22 - 19) / 2 + 1 = 2
    // and is even, so it is the quality of the christening.
    const ConstEvent of = event((code - 19) / 2 + 1);
    value = code % 2 == 1 ? of->source() : of->quality();
  } else if (code == 27) {
    value = std::to_string(ancestorNumber);
  }
  if (withLabel && !value.empty()) value = fieldLabel(code) + value;
  return value;
}

std::string Person::lifeSpanText(DateFormat format, const Today& today) const {
  return lifeSpanText(parseDateValue(event(kBirth)->date(), format, today).year,
                      parseDateValue(event(kDeath)->date(), format, today).year);
}

std::string Person::lifeSpanText(std::int32_t birth, std::int32_t death) {
  // An unknown year is 0, so two of them add up to 0 and give no text.
  if (birth + death <= 0) return "";
  const auto year = [](std::int32_t y) { return y == 0 ? std::string("?") : std::to_string(y); };
  return year(birth) + "-" + year(death);
}

// The result only tells whether the code is known, so a marriage that finds no free word still
// returns true.
bool Person::setField(SetCode code, std::int16_t value) {
  switch (code) {
    case 1:
      header_[kNumberWord] = value;
      return true;
    case 2:
      // The value is a character code here: 'M' stores 1, anything else stores 0.
      header_[kSexWord] = value == 'M' ? 1 : 0;
      return true;
    case 5:
      header_[kParentFamilyWord] = value;
      return true;
    case 14: {
      // The importer fixes the order itself; a seventh marriage has no word to go to.
      auto first = header_.begin() + kFirstMarriageWord;
      // Unlike addMarriage, this does not look for the family first, so a family given twice takes
      // two words.
      auto free = std::find(first, header_.begin() + kLastMarriageWord + 1, 0);
      if (free != header_.begin() + kLastMarriageWord + 1 && marriageCount() < kMaxMarriages) {
        *free = value;
        ++header_[kMarriageCountWord];
      }
      return true;
    }
    case 70:
      header_[kAdoptiveFatherWord] = value;
      return true;
    case 71:
      header_[kAdoptiveMotherWord] = value;
      return true;
    default:
      return false;
  }
}

bool Person::setField(SetCode code, std::string_view text) {
  // Subtracting the base of each range gives the 1-based slot or event: 21 is slot 1, 30 is slot
  // 10, 34 is the date of event 4. The range tests keep every index valid, so the event references
  // below are never empty.
  if (inRange(code, 21, 30)) {
    appendToSlot(code - 20, text);
  } else if (inRange(code, 31, 34)) {
    event(code - 30)->setDate(text);
  } else if (inRange(code, 35, 38)) {
    event(code - 34)->setQuality(text);
  } else if (inRange(code, 41, 44)) {
    event(code - 40)->setPlace(text);
  } else if (code == 50 || code == 51) {
    appendToSlot(code == 50 ? kAddressSlot : kNotesSlot, text);
  } else if (inRange(code, 61, 64)) {
    event(code - 60)->setSource(text);
  } else if (inRange(code, 65, 68)) {
    event(code - 64)->appendSource(text);
  } else {
    return false;
  }
  return true;
}

// The pointer leads into refItems_, so adding or removing items through refItems() can invalidate
// it.
const RefItem* Person::refItem(int i) const {
  return inRange(i, 1, refItemCount()) ? &refItems_[i - 1] : nullptr;
}

std::string Person::refItemDescription(int i) const {
  const RefItem* item = refItem(i);
  return item ? item->description : "";
}

std::optional<FieldCode> Person::findText(std::string_view pattern,
                                          const SearchGroups& groups) const {
  for (const SearchGroup& group : kSearchOrder) {
    if (!(groups.*group.chosen)) continue;
    for (FieldCode code : group.codes) {
      // Skips the zeros that fill shorter lists and reads the text without its label, so a pattern
      // cannot match label characters.
      if (code != 0 && matchesSearch(fieldText(code, false), pattern)) return code;
    }
  }
  return std::nullopt;
}

bool Person::checkMemory() const {
  const auto tooLong = [](const TextSlot& slot) { return slot.text.size() > kMaxTextLength; };
  for (const TextSlot& slot : texts_) {
    if (tooLong(slot)) return true;
  }
  for (const EventRecord& event : events_) {
    if (tooLong(event.place) || tooLong(event.source)) return true;
  }
  for (const RefItem& item : refItems_) {
    if (item.description.size() > kMaxTextLength ||
        item.objectName.size() >= RefItem::kObjectNameField) {
      return true;
    }
  }
  return refItems_.size() > static_cast<std::size_t>(INT16_MAX);
}

}  // namespace kinvela
