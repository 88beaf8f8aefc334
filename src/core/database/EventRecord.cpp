/*
 * Converts one event to and from its stored bytes in two separate parts, a fixed-size image and
 * the place and source texts. The texts carry no length of their own, so readImage has to run
 * first and its result be handed to readTexts.
 */
#include "core/database/EventRecord.h"

#include "core/database/TextSlot.h"

namespace kinvela {

namespace {
// Each field is one byte wider than the text it holds: 15 characters in 16 bytes, 1 in 2.
constexpr std::size_t kDateField = 16;
constexpr std::size_t kQualityField = 2;
}  // namespace

void EventRecord::setDate(std::string_view text) { date_ = cutText(text, kDateCapacity); }

void EventRecord::setQuality(std::string_view text) { quality_ = cutText(text, 1); }

void EventRecord::setPlace(std::string_view text) { place_ = cutText(text); }

void EventRecord::setSource(std::string_view text) { source_ = cutText(text); }

void EventRecord::appendSource(std::string_view text) { source_ = appendLine(source_, text); }

void EventRecord::writeImage(ByteWriter& out) const {
  ByteCursor image = out.putSpace(kImageSize);
  writeImage(image);
}

// The order of the fields must match readImage: 16 bytes of date, 2 of quality, then the two
// slots.
void EventRecord::writeImage(ByteCursor& out) const {
  ByteCursor image = out.part(kImageSize);
  image.putFixedText(date_, kDateField);
  image.putFixedText(quality_, kQualityField);
  writeTextSlot(image, place_);
  writeTextSlot(image, source_);
}

// Must equal what writeTexts puts out, since exactly this much space is reserved for it.
std::size_t EventRecord::storedTextSize() const {
  return storedLength(place_) + storedLength(source_);
}

void EventRecord::writeTexts(ByteWriter& out) const {
  ByteCursor texts = out.putSpace(storedTextSize());
  writeTexts(texts);
}

void EventRecord::writeTexts(ByteCursor& out) const {
  writeTextBytes(out, place_);
  writeTextBytes(out, source_);
}

// Sets date and quality at once; place and source keep their old values until readTexts gets the
// returned lengths.
EventRecord::Image EventRecord::readImage(ByteReader& in) {
  return in.readFixed(kImageSize, [this](ByteReader& image) {
    // Assigned from views of the reader's bytes, so each text is copied once.
    assignText(date_, image.viewFixedText(kDateField).substr(0, kDateCapacity));
    // Through a copy: GCC 12 warns falsely (-Wrestrict) on assigning one byte in place.
    quality_ = std::string(image.viewFixedText(kQualityField).substr(0, 1));
    Image stored;
    stored.placeLength = readTextSlot(image);
    stored.sourceLength = readTextSlot(image);
    return stored;
  });
}

// Place before source, as written; swapping them would split the bytes at the wrong point.
void EventRecord::readTexts(ByteReader& in, const Image& image) {
  assignText(place_, viewTextBytes(in, image.placeLength));
  assignText(source_, viewTextBytes(in, image.sourceLength));
}

}  // namespace kinvela
