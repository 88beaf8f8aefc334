#include "core/database/EventRecord.h"

#include "core/database/TextSlot.h"

namespace kinvela {

namespace {
constexpr std::size_t kDateField = 16;
constexpr std::size_t kQualityField = 2;
}  // namespace

void EventRecord::setDate(std::string_view text) { date_ = cutText(text, kDateCapacity); }

void EventRecord::setQuality(std::string_view text) { quality_ = cutText(text, 1); }

void EventRecord::setPlace(std::string_view text) { place_ = cutText(text); }

void EventRecord::setSource(std::string_view text) { source_ = cutText(text); }

void EventRecord::appendSource(std::string_view text) { source_ = appendLine(source_, text); }

void EventRecord::writeImage(ByteWriter& out) const {
  out.putFixedText(date_, kDateField);
  out.putFixedText(quality_, kQualityField);
  writeTextSlot(out, place_);
  writeTextSlot(out, source_);
}

void EventRecord::writeTexts(ByteWriter& out) const {
  writeTextBytes(out, place_);
  writeTextBytes(out, source_);
}

EventRecord::Image EventRecord::readImage(ByteReader& in) {
  setDate(in.getFixedText(kDateField));
  setQuality(in.getFixedText(kQualityField));
  Image image;
  image.placeLength = readTextSlot(in);
  image.sourceLength = readTextSlot(in);
  return image;
}

void EventRecord::readTexts(ByteReader& in, const Image& image) {
  place_ = readTextBytes(in, image.placeLength);
  source_ = readTextBytes(in, image.sourceLength);
}

}  // namespace kinvela
