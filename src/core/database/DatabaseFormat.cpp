// The .GEN file from its bytes to the records and back.
//
// The file is the person list, then the family list. A list is its collection header
// (type, count, limit, delta) and its entries, each a type word (0 for an absent entry)
// and a record's stored form:
//
// - person: the header count and words (more than the usual 20 when the count says so);
//   the event images (date 16, quality 2, place slot 6, source slot 6), then each event's
//   place and source texts; the text slot images, then the slot texts; then the
//   reference-material items (kind 1, description slot 6, object name 14, the
//   description text each).
// - family: the 41 block words; the marriage's event image, its place and source texts;
//   the divorce date field (16).
//
// A slot image is the text's stored length (its bytes and terminating zero; 0 = no text)
// and 4 reference bytes that mean nothing in a file: skipped on reading, written as zeros.
// The counts of a record are followed as found, so header words, events and slots beyond
// the usual ones are read and written back.

#include "core/database/DatabaseFormat.h"

#include <array>
#include <cstddef>
#include <string>

namespace kinvela {

namespace {

constexpr std::size_t kWordSize = 2;
constexpr std::size_t kDateField = 16;
constexpr std::size_t kQualityField = 2;
constexpr std::size_t kSlotImageSize = 6;
constexpr std::size_t kEventImageSize = kDateField + kQualityField + 2 * kSlotImageSize;
constexpr std::size_t kRefItemImageSize = 1 + kSlotImageSize + RefItem::kObjectNameField;

// Person header words the writer sets from what the person holds.
constexpr int kRefItemCountWord = 2;
constexpr int kTextCountWord = 3;
constexpr int kEventCountWord = 8;

void writeSlotImage(ByteWriter& out, std::uint16_t length) {
  out.putUint16(length);
  out.putZeros(kSlotImageSize - kWordSize);
}

void writeText(ByteWriter& out, const TextSlot& slot) {
  if (!slot.isStored()) return;
  out.putBytes(slot.storedText());
  out.putUint8(0);
}

void writeEventImage(ByteWriter& out, const EventRecord& event) {
  out.putFixedText(event.date, kDateField);
  out.putFixedText(event.quality, kQualityField);
  writeSlotImage(out, event.place.storedLength());
  writeSlotImage(out, event.source.storedLength());
}

void writeEventTexts(ByteWriter& out, const EventRecord& event) {
  writeText(out, event.place);
  writeText(out, event.source);
}

// A slot image's stored length; the reference bytes are skipped.
std::uint16_t readSlotImage(ByteReader& in) {
  const std::uint16_t length = in.getUint16();
  in.skip(kSlotImageSize - kWordSize);
  return length;
}

// The length stored bytes of a text: the text is the part before their first zero (all
// of them when a damaged file holds none).
TextSlot readText(ByteReader& in, std::uint16_t length) {
  TextSlot slot;
  if (length == 0) return slot;
  slot.text = beforeZero(in.viewBytes(length));
  slot.storedEmpty = slot.text.empty();
  return slot;
}

// What an event image tells of the texts that follow the images.
struct TextLengths {
  std::uint16_t place = 0;
  std::uint16_t source = 0;
};

TextLengths readEventImage(ByteReader& in, EventRecord& event) {
  event.date = storableText(in.viewFixedText(kDateField), EventRecord::kDateCapacity);
  event.quality = storableText(in.viewFixedText(kQualityField), EventRecord::kQualityCapacity);
  TextLengths lengths;
  lengths.place = readSlotImage(in);
  lengths.source = readSlotImage(in);
  return lengths;
}

void readEventTexts(ByteReader& in, EventRecord& event, const TextLengths& lengths) {
  event.place = readText(in, lengths.place);
  event.source = readText(in, lengths.source);
}

// A count word of a stored record: at least minimum, and no more parts than the remaining
// bytes can hold (each at least partSize bytes). Fails the reader otherwise.
int checkedCount(ByteReader& in, std::int16_t word, int minimum, std::size_t partSize) {
  if (!in.ok() || word < minimum || static_cast<std::size_t>(word) * partSize > in.remaining()) {
    in.fail();
    return minimum;
  }
  return word;
}

// A record's usual parts, then those a file held beyond them, each given to f in order.
template <class Part, std::size_t N, class F>
void eachPart(const std::array<Part, N>& usual, const std::vector<Part>& extra, F f) {
  for (const Part& part : usual) f(part);
  for (const Part& part : extra) f(part);
}

// Part i of the usual parts followed by the extra ones.
template <class Part, std::size_t N>
Part& partAt(std::array<Part, N>& usual, std::vector<Part>& extra, int i) {
  const auto at = static_cast<std::size_t>(i);
  return at < N ? usual[at] : extra[at - N];
}

// count event images, then the texts of each; the events beyond the usual ones go to extra.
template <std::size_t N>
void readEvents(ByteReader& in, int count, std::array<EventRecord, N>& usual,
                std::vector<EventRecord>& extra) {
  extra.resize(static_cast<std::size_t>(count) - N);
  std::vector<TextLengths> lengths(static_cast<std::size_t>(count));
  for (int e = 0; e < count; ++e) lengths[e] = readEventImage(in, partAt(usual, extra, e));
  for (int e = 0; e < count; ++e) readEventTexts(in, partAt(usual, extra, e), lengths[e]);
}

// count slot images, then their texts; the slots beyond the usual ones go to extra.
template <std::size_t N>
void readTexts(ByteReader& in, int count, std::array<TextSlot, N>& usual,
               std::vector<TextSlot>& extra) {
  extra.resize(static_cast<std::size_t>(count) - N);
  std::vector<std::uint16_t> lengths(static_cast<std::size_t>(count));
  for (std::uint16_t& length : lengths) length = readSlotImage(in);
  for (int k = 0; k < count; ++k) partAt(usual, extra, k) = readText(in, lengths[k]);
}

void writeRefItem(ByteWriter& out, const RefItem& item) {
  const TextSlot description(item.description);
  out.putUint8(item.kind);
  writeSlotImage(out, description.storedLength());
  out.putFixedText(item.objectName, RefItem::kObjectNameField);
  writeText(out, description);
}

RefItem readRefItem(ByteReader& in) {
  RefItem item;
  item.kind = in.getUint8();
  const std::uint16_t descriptionLength = readSlotImage(in);
  item.objectName =
      storableText(in.viewFixedText(RefItem::kObjectNameField), RefItem::kObjectNameField - 1);
  item.description = readText(in, descriptionLength).text;
  return item;
}

template <class Record, class Write>
void writeList(ByteWriter& out, std::int16_t listType, std::int16_t itemType,
               const RecordList<Record>& list, Write write) {
  writeCollectionHeader(
      out, listType,
      {static_cast<std::int16_t>(list.count()), static_cast<std::int16_t>(list.capacity()),
       static_cast<std::int16_t>(list.delta())});
  for (const Record* entry : list) {
    if (!entry) {
      out.putInt16(streamType::none);
      continue;
    }
    out.putInt16(itemType);
    write(out, *entry);
  }
}

template <class Record, class Read>
std::optional<StreamError> readList(ByteReader& in, std::int16_t listType, std::int16_t itemType,
                                    RecordList<Record>& list, Read read) {
  CollectionHeader header;
  if (auto error = readCollectionHeader(in, listType, header)) return error;
  list.setShape(header.limit, header.delta);
  list.reserveEntries(header.count);
  for (int i = 0; i < header.count; ++i) {
    bool present = false;
    if (auto error = readEntryType(in, itemType, present)) return error;
    if (!present) {
      list.appendAbsent();
      continue;
    }
    // The header's count is at most what a list holds, so there is always room.
    Record* record = list.appendNew();
    if (!read(in, *record)) return damagedAt(in);
  }
  return std::nullopt;
}

}  // namespace

void writePerson(ByteWriter& out, const Person& person) {
  out.putInt16(static_cast<std::int16_t>(Person::kHeaderCount + person.extraWords_.size()));
  std::array<std::int16_t, Person::kHeaderCount> words = person.header_;
  words[kRefItemCountWord] = static_cast<std::int16_t>(person.refItems_.size());
  words[kTextCountWord] = static_cast<std::int16_t>(Person::kTextCount + person.extraTexts_.size());
  words[kEventCountWord] =
      static_cast<std::int16_t>(Person::kEventCount + person.extraEvents_.size());
  for (std::int16_t word : words) out.putInt16(word);
  for (std::int16_t word : person.extraWords_) out.putInt16(word);

  const auto events = [&](auto write) { eachPart(person.events_, person.extraEvents_, write); };
  events([&](const EventRecord& event) { writeEventImage(out, event); });
  events([&](const EventRecord& event) { writeEventTexts(out, event); });
  const auto texts = [&](auto write) { eachPart(person.texts_, person.extraTexts_, write); };
  texts([&](const TextSlot& slot) { writeSlotImage(out, slot.storedLength()); });
  texts([&](const TextSlot& slot) { writeText(out, slot); });

  for (const RefItem& item : person.refItems_) writeRefItem(out, item);
}

bool readPerson(ByteReader& in, Person& person) {
  // Each count is tested against the bytes left before the parts it counts are read.
  const int headerCount = checkedCount(in, in.getInt16(), Person::kHeaderCount, kWordSize);
  for (std::int16_t& word : person.header_) word = in.getInt16();
  person.extraWords_.resize(static_cast<std::size_t>(headerCount - Person::kHeaderCount));
  for (std::int16_t& word : person.extraWords_) word = in.getInt16();

  const int eventCount =
      checkedCount(in, person.header_[kEventCountWord], Person::kEventCount, kEventImageSize);
  readEvents(in, eventCount, person.events_, person.extraEvents_);
  const int textCount =
      checkedCount(in, person.header_[kTextCountWord], Person::kTextCount, kSlotImageSize);
  readTexts(in, textCount, person.texts_, person.extraTexts_);
  const int itemCount = checkedCount(in, person.header_[kRefItemCountWord], 0, kRefItemImageSize);
  person.refItems_.clear();
  for (int i = 0; i < itemCount && in.ok(); ++i) person.refItems_.push_back(readRefItem(in));
  return in.ok();
}

void writeFamily(ByteWriter& out, const Family& family) {
  for (std::int16_t word : family.block_) out.putInt16(word);
  writeEventImage(out, family.marriage_);
  writeEventTexts(out, family.marriage_);
  out.putFixedText(family.divorceDate_, kDateField);
}

bool readFamily(ByteReader& in, Family& family) {
  for (std::int16_t& word : family.block_) word = in.getInt16();
  const TextLengths lengths = readEventImage(in, family.marriage_);
  readEventTexts(in, family.marriage_, lengths);
  family.divorceDate_ = storableText(in.viewFixedText(kDateField), EventRecord::kDateCapacity);
  return in.ok();
}

std::vector<std::uint8_t> encodeDatabase(const PersonList& persons, const FamilyList& families) {
  ByteWriter out;
  writeList(out, streamType::personList, streamType::person, persons, writePerson);
  writeList(out, streamType::familyList, streamType::family, families, writeFamily);
  return out.take();
}

std::optional<StreamError> decodeDatabase(std::span<const std::uint8_t> bytes,
                                          DatabaseContent& content) {
  ByteReader in(bytes);
  if (auto error =
          readList(in, streamType::personList, streamType::person, content.persons, readPerson)) {
    return error;
  }
  // Whatever follows the family list is ignored: a file copied through old tools often
  // ends in one 0x1A byte.
  return readList(in, streamType::familyList, streamType::family, content.families, readFamily);
}

}  // namespace kinvela
