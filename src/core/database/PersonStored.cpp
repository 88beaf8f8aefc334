// The person's stored form and the image of it a person keeps.
//
// Stored form: the header count and words, then the image: extra header words, the event
// images (date 16, quality 2, place slot 6, source slot 6), the place and source texts of
// every event, the text slot images (length 2, reference bytes 4), the slot texts; then
// the reference-material items, which a person keeps apart.

#include <algorithm>
#include <array>
#include <climits>

#include "core/database/EventImage.h"
#include "core/database/Person.h"
#include "core/database/TextSlot.h"

namespace kinvela {

namespace {

constexpr int kRefItemCountWord = 2;
constexpr int kTextCountWord = 3;
constexpr int kEventCountWord = 8;

constexpr std::size_t kEventImageSize = eventImage::kSize;
constexpr std::size_t kRefItemImageSize = 21;

// A new person's image: four events with quality "0", ten empty slots.
constexpr std::size_t kEmptyImageSize =
    Person::kEventCount * kEventImageSize + Person::kTextCount * kTextSlotImageSize;
constexpr auto kEmptyImage = [] {
  std::array<char, kEmptyImageSize> bytes{};
  for (int e = 0; e < Person::kEventCount; ++e) {
    bytes[e * kEventImageSize + eventImage::kQualityAt] = '0';
  }
  return bytes;
}();

// A count word of the stored form: at least minimum, and no more records than the
// remaining bytes can hold (each at least recordSize bytes). Fails the reader otherwise.
int checkedCount(ByteReader& in, std::int16_t word, int minimum, std::size_t recordSize) {
  if (!in.ok() || word < minimum || static_cast<std::size_t>(word) * recordSize > in.remaining()) {
    in.fail();
    return 0;
  }
  return word;
}

}  // namespace

constexpr Person::Layout Person::emptyLayout() {
  Layout layout;
  const auto eventTexts = static_cast<std::uint32_t>(kEventCount * kEventImageSize);
  layout.slotImages = eventTexts;
  for (int p = 0; p < kFirstSlotPiece; ++p) layout.pieceStarts[p] = eventTexts;
  for (int p = kFirstSlotPiece; p < kPieceCount; ++p) {
    layout.pieceStarts[p] = static_cast<std::uint32_t>(kEmptyImageSize);
  }
  return layout;
}

Person::Person(std::int16_t number)
    : image_(std::string_view(kEmptyImage.data(), kEmptyImage.size())) {
  static constexpr Layout kEmptyLayout = emptyLayout();
  layout_ = kEmptyLayout;
  header_[0] = number;
  header_[1] = 1;
  header_[kTextCountWord] = kTextCount;
  header_[kEventCountWord] = kEventCount;
}

void Person::setPiece(int p, std::string_view text) {
  const std::ptrdiff_t moved =
      spliceStoredText(image_.own(), pieceLengthAt(p), layout_.pieceStarts[p], text);
  // Everything behind the piece moves with it.
  const auto shift = static_cast<std::uint32_t>(moved);  // wraps when it moved back
  for (int q = p + 1; q < kPieceCount; ++q) layout_.pieceStarts[q] += shift;
  if (p < kFirstSlotPiece) layout_.slotImages += shift;
  // The new text ends exactly; the others may now all do so.
  if (textEnds_ == TextEnds::scanned) textEnds_ = TextEnds::unknown;
}

Person::TextEnds Person::findTextEnds() const {
  // Each text that is not empty holds a zero at its end; when the runs of the event texts
  // and of the slot texts hold no more zeros than there are such texts, that is the only
  // one in each.
  const std::string_view bytes = image_.bytes();
  std::size_t texts = 0;
  std::size_t runEnd[2] = {0, 0};
  for (int p = 0; p < kPieceCount; ++p) {
    const std::size_t length = uint16At(bytes, pieceLengthAt(p));
    if (length == 0) continue;
    const std::size_t end = layout_.pieceStarts[p] + length;
    if (bytes[end - 1] != '\0') return TextEnds::scanned;
    runEnd[p < kFirstSlotPiece ? 0 : 1] = end;
    ++texts;
  }
  const auto zeros = [&](std::size_t from, std::size_t to) {
    return to <= from ? 0
                      : std::count(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(to), '\0');
  };
  const std::size_t found =
      static_cast<std::size_t>(zeros(layout_.pieceStarts[0], runEnd[0]) +
                               zeros(layout_.pieceStarts[kFirstSlotPiece], runEnd[1]));
  return found == texts ? TextEnds::exact : TextEnds::scanned;
}

void Person::appendToPiece(int p, std::string_view text) {
  setPiece(p, appendLine(piece(p), text));
}

void Person::setEventDate(int index, std::string_view text) {
  eventImage::setDate(image_.own(), eventImageAt(index), text);
}

void Person::setEventQuality(int index, std::string_view text) {
  eventImage::setQuality(image_.own(), eventImageAt(index), text);
}

void Person::writeStored(ByteWriter& out) const {
  ByteCursor record = out.putSpace(storedSize());
  record.putInt16(static_cast<std::int16_t>(kHeaderCount + layout_.extraWords));
  // The item count is set from what the person holds just before it is stored; the event
  // and text counts are those of the image, which no change alters.
  std::array<std::int16_t, kHeaderCount> words = header_;
  words[kRefItemCountWord] = static_cast<std::int16_t>(refItems_.size());
  for (std::int16_t word : words) record.putInt16(word);
  record.putBytes(image_.bytes());
  for (const RefItem& item : refItems_) {
    record.putUint8(item.kind);
    writeTextSlot(record, item.description);
    record.putFixedText(item.objectName, RefItem::kObjectNameField);
    writeTextBytes(record, item.description);
  }
}

std::size_t Person::storedSize() const {
  std::size_t size = 2 + 2 * std::size_t{kHeaderCount} + image_.size();
  for (const RefItem& item : refItems_) size += kRefItemImageSize + storedLength(item.description);
  return size;
}

bool Person::checkMemory() const {
  for (int p = 0; p < kPieceCount; ++p) {
    if (piece(p).size() > kMaxTextLength) return true;
  }
  for (const RefItem& item : refItems_) {
    if (item.description.size() > kMaxTextLength ||
        item.objectName.size() >= RefItem::kObjectNameField) {
      return true;
    }
  }
  return refItems_.size() > static_cast<std::size_t>(INT16_MAX);
}

std::optional<Person> Person::readStored(ByteReader& in) {
  std::optional<Person> person(std::in_place);
  if (!person->assignStored(in)) return std::nullopt;
  return person;
}

bool Person::assignStored(ByteReader& in) {
  std::string_view image;
  if (!readImage(in, image)) return false;
  image_.copy(image);
  return readRefItems(in);
}

bool Person::assignStored(ByteReader& in, const SharedBytes& file) {
  std::string_view image;
  if (!readImage(in, image)) return false;
  image_.share(file, image);
  return readRefItems(in);
}

bool Person::readImage(ByteReader& in, std::string_view& image) {
  // Each count is tested against the bytes left before the images behind it are read.
  const int headerCount = checkedCount(in, in.getInt16(), kHeaderCount, 2);
  if (!in.ok()) return false;
  const std::string_view words = in.viewBytes(2 * std::size_t{kHeaderCount});
  if (!in.ok()) return false;
  readWords(words, header_);
  const std::size_t imageStart = in.offset();
  Layout layout;
  layout.extraWords = static_cast<std::uint16_t>(headerCount - kHeaderCount);
  in.skip(2 * std::size_t{layout.extraWords});

  const auto eventCount = static_cast<std::size_t>(
      checkedCount(in, header_[kEventCountWord], kEventCount, kEventImageSize));
  const std::string_view events = in.viewBytes(eventCount * kEventImageSize);
  std::size_t at = in.offset() - imageStart;
  for (std::size_t e = 0; e < eventCount; ++e) {
    const std::size_t place = uint16At(events, e * kEventImageSize + eventImage::slotAt(0));
    const std::size_t source = uint16At(events, e * kEventImageSize + eventImage::slotAt(1));
    if (e < kEventCount) {
      layout.pieceStarts[2 * e] = static_cast<std::uint32_t>(at);
      layout.pieceStarts[2 * e + 1] = static_cast<std::uint32_t>(at + place);
    }
    at += place + source;
  }
  in.skip(at - (in.offset() - imageStart));
  layout.slotImages = static_cast<std::uint32_t>(at);

  const auto textCount = static_cast<std::size_t>(
      checkedCount(in, header_[kTextCountWord], kTextCount, kTextSlotImageSize));
  const std::string_view slots = in.viewBytes(textCount * kTextSlotImageSize);
  at = in.offset() - imageStart;
  for (std::size_t k = 0; k < textCount; ++k) {
    if (k < kTextCount) layout.pieceStarts[kFirstSlotPiece + k] = static_cast<std::uint32_t>(at);
    at += uint16At(slots, k * kTextSlotImageSize);
  }
  in.skip(at - (in.offset() - imageStart));
  // Offsets are kept in 32 bits; no sound record comes near that.
  if (at > UINT32_MAX) in.fail();
  if (!in.ok()) return false;
  layout_ = layout;
  textEnds_ = TextEnds::unknown;
  image = in.viewSince(imageStart);
  return true;
}

bool Person::readRefItems(ByteReader& in) {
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
