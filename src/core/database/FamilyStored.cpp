// The family's stored form and the image of it a family keeps.
//
// Stored form: the block words, then the image: the marriage's event image, its place
// and source texts, the divorce date field.

#include <array>

#include "core/database/EventImage.h"
#include "core/database/Family.h"
#include "core/database/TextSlot.h"

namespace kinvela {

namespace {

constexpr int kNumberWord = 3;
// The texts start right behind the event image, at byte 30.
constexpr std::size_t kTextsAt = eventImage::kSize;

// A new family's image: quality "0", no place or source, no divorce date.
constexpr auto kEmptyImage = [] {
  std::array<char, eventImage::kSize + Family::kDivorceDateField> bytes{};
  bytes[eventImage::kQualityAt] = '0';
  return bytes;
}();

}  // namespace

// With both texts empty, the source and the divorce date start at the same byte, 30.
Family::Family(std::int16_t number)
    : image_(std::string_view(kEmptyImage.data(), kEmptyImage.size())),
      sourceStart_(kTextsAt),
      divorceAt_(kTextsAt) {
  block_[kNumberWord] = number;
}

std::string_view Family::eventDate(int) const { return eventImage::date(image_.bytes(), 0); }

std::string_view Family::eventQuality(int) const { return eventImage::quality(image_.bytes(), 0); }

// The place never moves; the source starts wherever the place ends, so its start is kept in a
// field.
std::size_t Family::textStart(int text) const { return text == 0 ? kTextsAt : sourceStart_; }

// The slot gives the stored length, and the text ends earlier if a zero byte comes first. The
// event index is ignored, as a family has one event.
std::string_view Family::eventText(int, int text) const {
  const std::string_view bytes = image_.bytes();
  return beforeZero(bytes.substr(textStart(text), uint16At(bytes, eventImage::slotAt(text))));
}

void Family::setEventDate(int, std::string_view text) {
  eventImage::setDate(image_.own(), 0, text);
}

void Family::setEventQuality(int, std::string_view text) {
  eventImage::setQuality(image_.own(), 0, text);
}

// Whatever lies behind the changed text shifts by the same amount. If the place grows from 4 to 10
// bytes, sourceStart_ goes from 34 to 40 and divorceAt_ also rises by 6. A new source moves the
// divorce date alone.
void Family::setEventText(int, int text, std::string_view value) {
  const std::ptrdiff_t moved =
      spliceStoredText(image_.own(), eventImage::slotAt(text), textStart(text), value);
  if (text == 0) sourceStart_ = static_cast<std::uint32_t>(sourceStart_ + moved);
  divorceAt_ = static_cast<std::uint32_t>(divorceAt_ + moved);
}

// The joined text is complete before setEventText changes the image that the old text is viewed
// in.
void Family::appendEventText(int index, int text, std::string_view value) {
  setEventText(index, text, appendLine(eventText(index, text), value));
}

std::string_view Family::divorceDate() const {
  return beforeZero(image_.bytes().substr(divorceAt_, kDivorceDateField))
      .substr(0, eventImage::kDateCapacity);
}

// The field has a fixed width, so no offset changes.
void Family::setDivorceDate(std::string_view text) {
  putTextField(image_.own(), divorceAt_, kDivorceDateField,
               cutView(text, eventImage::kDateCapacity));
}

bool Family::checkMemory() const {
  return marriagePlace().size() > kMaxTextLength || marriageSource().size() > kMaxTextLength;
}

// The image is already kept in stored form, so it is copied out unchanged behind the block words.
void Family::writeStored(ByteWriter& out) const {
  ByteCursor record = out.putSpace(storedSize());
  ByteCursor block = record.part(2 * kBlockWords);
  for (std::int16_t word : block_) block.putInt16(word);
  record.putBytes(image_.bytes());
}

// The 41 block words take 82 bytes; the rest varies with the two texts.
std::size_t Family::storedSize() const { return 2 * kBlockWords + image_.size(); }

std::optional<Family> Family::readStored(ByteReader& in) {
  std::optional<Family> family(std::in_place);
  if (!family->assignStored(in)) return std::nullopt;
  return family;
}

// Gives the family its own copy of the image. After false the family should be discarded, since
// its block words may already be replaced.
bool Family::assignStored(ByteReader& in) {
  std::string_view image;
  if (!readImage(in, image)) return false;
  image_.copy(image);
  return true;
}

// Shares the bytes of file instead of copying them, so in has to be reading from that same file.
bool Family::assignStored(ByteReader& in, const SharedBytes& file) {
  std::string_view image;
  if (!readImage(in, image)) return false;
  image_.share(file, image);
  return true;
}

// Checks twice: the event image must be there before its slots can be read, and the whole record
// must fit before the offsets are set. The image is then the span from the end of the block to the
// end of the divorce date.
bool Family::readImage(ByteReader& in, std::string_view& image) {
  const std::string_view block = in.viewBytes(2 * kBlockWords);
  const std::size_t imageStart = in.offset();
  const std::string_view event = in.viewBytes(eventImage::kSize);
  if (!in.ok()) return false;
  readWords(block, block_);
  const std::size_t placeLength = uint16At(event, eventImage::slotAt(0));
  const std::size_t sourceLength = uint16At(event, eventImage::slotAt(1));
  in.skip(placeLength + sourceLength + kDivorceDateField);
  if (!in.ok()) return false;
  // With a place of 5 bytes and a source of 7, the source starts at 35 and the divorce date at 42.
  sourceStart_ = static_cast<std::uint32_t>(kTextsAt + placeLength);
  divorceAt_ = static_cast<std::uint32_t>(sourceStart_ + sourceLength);
  image = in.viewSince(imageStart);
  return true;
}

}  // namespace kinvela
