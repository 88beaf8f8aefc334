#include "core/database/Person.h"

#include <algorithm>
#include <array>

#include "core/database/TextSlot.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// Header words.
constexpr int kNumberWord = 0;
constexpr int kSexWord = 1;
constexpr int kRefItemCountWord = 2;
constexpr int kTextCountWord = 3;
constexpr int kParentFamilyWord = 4;
constexpr int kMarriageCountWord = 5;
constexpr int kRefCounterWord = 6;
constexpr int kEventCountWord = 8;
constexpr int kAdoptiveFatherWord = 9;
constexpr int kAdoptiveMotherWord = 10;
constexpr int kLastMarriageWord = 18;

constexpr std::size_t kRefItemImageSize = 21;

// The count word of a part that holds fixed and extra entries.
template <class Fixed, class Extra>
std::int16_t storedCount(const Fixed& fixed, const Extra& extra) {
  return static_cast<std::int16_t>(fixed.size() + extra.size());
}

template <class Fixed, class Extra, class Visit>
void forBoth(const Fixed& fixed, const Extra& extra, Visit visit) {
  for (const auto& entry : fixed) visit(entry);
  for (const auto& entry : extra) visit(entry);
}

template <class Fixed, class Extra, class Test>
bool anyOfBoth(const Fixed& fixed, const Extra& extra, Test test) {
  return std::any_of(fixed.begin(), fixed.end(), test) ||
         std::any_of(extra.begin(), extra.end(), test);
}

// Field codes 2..9: event and whether it is the date (else the place).
struct EventField {
  int event;
  bool date;
};
constexpr std::array<EventField, 8> kEventFields{{{Person::kBirth, true},
                                                  {Person::kBirth, false},
                                                  {Person::kChristening, true},
                                                  {Person::kChristening, false},
                                                  {Person::kDeath, true},
                                                  {Person::kDeath, false},
                                                  {Person::kBurial, true},
                                                  {Person::kBurial, false}}};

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
  bool SearchGroups::*chosen;
  std::array<FieldCode, 6> codes;  // 0 ends a shorter list
};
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
  const int other = direction == 1 ? i - 1 : direction == 2 ? i + 1 : 0;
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
  std::string result = name();
  if (withNumber) result += " (" + numberText() + ")";
  return result;
}

const std::string& Person::textSlot(int slot) const {
  static const std::string kNone;
  return inRange(slot, 1, kTextCount) ? texts_[slot - 1] : kNone;
}

void Person::setTextSlot(int slot, std::string_view text) {
  if (inRange(slot, 1, kTextCount)) texts_[slot - 1] = cutText(text);
}

const EventRecord* Person::event(int i) const {
  return inRange(i, 1, kEventCount) ? &events_[i - 1] : nullptr;
}

EventRecord* Person::event(int i) { return inRange(i, 1, kEventCount) ? &events_[i - 1] : nullptr; }

std::string Person::fieldText(FieldCode code, bool withLabel) const {
  std::string value;
  if (code == 1 || code == 16) {
    value = textSlot(kNameSlot);
  } else if (inRange(code, 2, 9)) {
    const EventField field = kEventFields[code - 2];
    value = field.date ? events_[field.event - 1].date() : events_[field.event - 1].place();
  } else if (code == 10) {
    value = textSlot(kBirthNameSlot);
  } else if (code == 11 || code == 12) {
    value = textSlot(code == 11 ? kOccupationSlot : kReferenceSlot);
  } else if (inRange(code, 13, 15)) {
    value = textSlot(kUserFieldSlot + code - 13);
  } else if (code == 17 || code == 18) {
    value = textSlot(code == 17 ? kAddressSlot : kNotesSlot);
  } else if (inRange(code, 19, 26)) {
    const EventRecord& event = events_[(code - 19) / 2];
    value = code % 2 == 1 ? event.source() : event.quality();
  } else if (code == 27) {
    value = std::to_string(ancestorNumber);
  }
  if (withLabel && !value.empty()) value = fieldLabel(code) + value;
  return value;
}

std::string Person::lifeSpanText(DateFormat format, const Today& today) const {
  const std::int32_t birth = parseDateText(events_[kBirth - 1].date(), format, today).year;
  const std::int32_t death = parseDateText(events_[kDeath - 1].date(), format, today).year;
  if (birth + death <= 0) return "";
  const auto year = [](std::int32_t y) { return y == 0 ? std::string("?") : std::to_string(y); };
  return year(birth) + "-" + year(death);
}

bool Person::setField(SetCode code, std::int16_t value) {
  switch (code) {
    case 1:
      header_[kNumberWord] = value;
      return true;
    case 2:
      header_[kSexWord] = value == 'M' ? 1 : 0;
      return true;
    case 5:
      header_[kParentFamilyWord] = value;
      return true;
    case 14: {
      // The importer fixes the order itself; a seventh marriage has no word to go to.
      auto first = header_.begin() + kFirstMarriageWord;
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
  if (inRange(code, 21, 30)) {
    texts_[code - 21] = appendLine(texts_[code - 21], text);
  } else if (inRange(code, 31, 34)) {
    events_[code - 31].setDate(text);
  } else if (inRange(code, 35, 38)) {
    events_[code - 35].setQuality(text);
  } else if (inRange(code, 41, 44)) {
    events_[code - 41].setPlace(text);
  } else if (code == 50 || code == 51) {
    std::string& slot = texts_[code == 50 ? kAddressSlot - 1 : kNotesSlot - 1];
    slot = appendLine(slot, text);
  } else if (inRange(code, 61, 64)) {
    events_[code - 61].setSource(text);
  } else if (inRange(code, 65, 68)) {
    events_[code - 65].appendSource(text);
  } else {
    return false;
  }
  return true;
}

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
      if (code != 0 && matchesSearch(fieldText(code, false), pattern)) return code;
    }
  }
  return std::nullopt;
}

bool Person::checkMemory() const {
  const auto tooLong = [](const std::string& text) { return text.size() > kMaxTextLength; };
  const auto badEvent = [&](const EventRecord& event) {
    return tooLong(event.place()) || tooLong(event.source()) ||
           event.date().size() > EventRecord::kDateCapacity || event.quality().size() > 1;
  };
  if (anyOfBoth(texts_, extraTexts_, tooLong) || anyOfBoth(events_, extraEvents_, badEvent)) {
    return true;
  }
  for (const RefItem& item : refItems_) {
    if (tooLong(item.description) || item.objectName.size() >= RefItem::kObjectNameField)
      return true;
  }
  return header_[kTextCountWord] != storedCount(texts_, extraTexts_) ||
         header_[kEventCountWord] != storedCount(events_, extraEvents_) ||
         refItems_.size() > static_cast<std::size_t>(INT16_MAX);
}

void Person::writeStored(ByteWriter& out) const {
  ByteCursor record = out.putSpace(storedSize());
  const std::int16_t headerCount = storedCount(header_, extraHeader_);
  ByteCursor header = record.part(2 + 2 * static_cast<std::size_t>(headerCount));
  header.putInt16(headerCount);
  // The count words are set from what the person holds just before it is stored.
  std::array<std::int16_t, kHeaderCount> words = header_;
  words[kRefItemCountWord] = static_cast<std::int16_t>(refItems_.size());
  words[kTextCountWord] = storedCount(texts_, extraTexts_);
  words[kEventCountWord] = storedCount(events_, extraEvents_);
  for (std::int16_t word : words) header.putInt16(word);
  for (std::int16_t word : extraHeader_) header.putInt16(word);
  forBoth(events_, extraEvents_, [&](const EventRecord& event) { event.writeImage(record); });
  forBoth(events_, extraEvents_, [&](const EventRecord& event) { event.writeTexts(record); });
  ByteCursor slots = record.part(kTextSlotImageSize * (texts_.size() + extraTexts_.size()));
  forBoth(texts_, extraTexts_, [&](const std::string& text) { writeTextSlot(slots, text); });
  forBoth(texts_, extraTexts_, [&](const std::string& text) { writeTextBytes(record, text); });
  for (const RefItem& item : refItems_) {
    record.putUint8(item.kind);
    writeTextSlot(record, item.description);
    record.putFixedText(item.objectName, RefItem::kObjectNameField);
    writeTextBytes(record, item.description);
  }
}

std::size_t Person::storedSize() const {
  std::size_t size = 2 + 2 * static_cast<std::size_t>(storedCount(header_, extraHeader_));
  forBoth(events_, extraEvents_, [&](const EventRecord& event) {
    size += EventRecord::kImageSize + event.storedTextSize();
  });
  forBoth(texts_, extraTexts_,
          [&](const std::string& text) { size += kTextSlotImageSize + storedLength(text); });
  for (const RefItem& item : refItems_) size += kRefItemImageSize + storedLength(item.description);
  return size;
}

namespace {

// A count word of the stored form: at least minimum, and no more records than the
// remaining bytes can hold (each at least recordSize bytes). Fails the reader otherwise.
int checkedCount(ByteReader& in, std::int16_t word, int minimum, std::size_t recordSize) {
  if (!in.ok() || word < minimum || static_cast<std::size_t>(word) * recordSize > in.remaining()) {
    in.fail();
    return 0;
  }
  return word;
}

// The stored form keeps a group's texts behind all of its images (imageSize bytes each,
// known to be there): reads the images of fixed and extra first, then the texts.
template <class Record, std::size_t N, class ReadImage, class ReadTexts>
void readImagesThenTexts(ByteReader& in, std::size_t imageSize, std::array<Record, N>& fixed,
                         std::vector<Record>& extra, ReadImage readImage, ReadTexts readTexts) {
  using Image = decltype(readImage(in, fixed[0]));
  std::array<Image, N> images;
  std::vector<Image> extraImages(extra.size());
  in.readFixed(imageSize * (N + extra.size()), [&](ByteReader& part) {
    for (std::size_t i = 0; i < N; ++i) images[i] = readImage(part, fixed[i]);
    for (std::size_t i = 0; i < extra.size(); ++i) extraImages[i] = readImage(part, extra[i]);
  });
  for (std::size_t i = 0; i < N; ++i) readTexts(fixed[i], images[i]);
  for (std::size_t i = 0; i < extra.size(); ++i) readTexts(extra[i], extraImages[i]);
}

}  // namespace

std::optional<Person> Person::readStored(ByteReader& in) {
  std::optional<Person> person(std::in_place);
  if (!person->assignStored(in)) return std::nullopt;
  return person;
}

bool Person::assignStored(ByteReader& in) {
  // Each count is tested against the bytes left, so the fixed images behind it are all
  // there and are read through readers of their own (see readFixed).
  const int headerCount = checkedCount(in, in.getInt16(), kHeaderCount, 2);
  if (!in.ok()) return false;
  extraHeader_.assign(static_cast<std::size_t>(headerCount - kHeaderCount), 0);
  in.readFixed(2 * static_cast<std::size_t>(headerCount), [this](ByteReader& header) {
    for (std::int16_t& word : header_) word = header.getInt16();
    for (std::int16_t& word : extraHeader_) word = header.getInt16();
  });

  const int eventCount =
      checkedCount(in, header_[kEventCountWord], kEventCount, EventRecord::kImageSize);
  if (!in.ok()) return false;
  extraEvents_.assign(static_cast<std::size_t>(eventCount - kEventCount), EventRecord());
  readImagesThenTexts(
      in, EventRecord::kImageSize, events_, extraEvents_,
      [](ByteReader& images, EventRecord& event) { return event.readImage(images); },
      [&](EventRecord& event, const EventRecord::Image& image) { event.readTexts(in, image); });

  const int textCount = checkedCount(in, header_[kTextCountWord], kTextCount, kTextSlotImageSize);
  if (!in.ok()) return false;
  extraTexts_.assign(static_cast<std::size_t>(textCount - kTextCount), std::string());
  readImagesThenTexts(
      in, kTextSlotImageSize, texts_, extraTexts_,
      [](ByteReader& slots, std::string&) { return readTextSlot(slots); },
      [&](std::string& text, std::uint16_t length) {
        assignText(text, viewTextBytes(in, length));
      });

  const int itemCount = checkedCount(in, header_[kRefItemCountWord], 0, kRefItemImageSize);
  refItems_.clear();
  refItems_.reserve(static_cast<std::size_t>(itemCount));
  for (int i = 0; i < itemCount && in.ok(); ++i) {
    RefItem& item = refItems_.emplace_back();
    item.kind = in.getUint8();
    const std::uint16_t descriptionLength = readTextSlot(in);
    item.objectName.assign(
        in.viewFixedText(RefItem::kObjectNameField).substr(0, RefItem::kObjectNameField - 1));
    item.description.assign(viewTextBytes(in, descriptionLength));
  }
  return in.ok();
}

}  // namespace kinvela
