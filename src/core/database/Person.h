#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/Bytes.h"
#include "core/database/EventImage.h"
#include "core/database/EventRef.h"
#include "core/database/RecordImage.h"
#include "core/database/RefItem.h"
#include "core/dates/DateParser.h"

namespace kinvela {

struct TreeNode;

// Numbered read access to the texts of a person (fieldText), 1..27.
using FieldCode = int;
// Numbered setters (setField) of persons and families.
using SetCode = int;

// The field groups a text search may choose; tried in this order.
struct SearchGroups {
  bool names = false;
  bool dates = false;
  bool places = false;
  bool sources = false;
  bool address = false;
  bool notes = false;
  bool other = false;
};

// true when field contains pattern after a-z in field became A-Z; empty never matches.
bool matchesSearch(std::string_view field, std::string_view pattern);

// One individual. Links to families are family numbers (0 = none), resolved through
// FamilyList at each use.
//
// The texts stay in the record's stored image (see RecordImage): a field is read as a
// view into it, and setting one splices the image, so a person costs one small object
// however many fields it has.
class Person {
 public:
  static constexpr int kHeaderCount = 20;
  static constexpr int kTextCount = 10;
  static constexpr int kEventCount = 4;
  static constexpr int kMaxMarriages = 6;

  // Events, 1-based.
  static constexpr int kBirth = 1;
  static constexpr int kChristening = 2;
  static constexpr int kDeath = 3;
  static constexpr int kBurial = 4;

  // Text slots, 1-based (slot 3 is reserved).
  static constexpr int kNameSlot = 1;
  static constexpr int kBirthNameSlot = 2;
  static constexpr int kOccupationSlot = 4;
  static constexpr int kReferenceSlot = 5;
  static constexpr int kAddressSlot = 6;
  static constexpr int kNotesSlot = 7;
  static constexpr int kUserFieldSlot = 8;  // user fields 1..3 are slots 8..10

  using Event = EventRef<Person>;
  using ConstEvent = EventRef<const Person>;

  // A new person: male, no links, empty texts, events with quality "0".
  explicit Person(std::int16_t number = 0);

  // Transient: meaningful only inside the walk, tree or statistic that set them; never
  // stored.
  bool includedMark = false;
  bool visited = false;
  TreeNode* treeNode = nullptr;
  std::int16_t treeRowIndex = 0;
  std::int16_t treePage = 0;
  std::int32_t ancestorNumber = 0;

  std::int16_t number() const { return header_[0]; }
  bool isInUse() const { return number() != 0; }
  bool isMale() const { return header_[1] == 1; }
  void setMale(bool male) { header_[1] = male ? 1 : 0; }
  int refItemCount() const { return static_cast<int>(refItems_.size()); }
  std::int16_t parentFamily() const { return header_[4]; }
  void setParentFamily(std::int16_t family) { header_[4] = family; }
  std::int16_t marriageCount() const { return header_[5]; }
  // Family number of marriage i (1..6); 0 when i is out of range.
  std::int16_t marriage(int i) const;
  std::int16_t refCounter() const { return header_[6]; }
  // Increases refCounter by one before a new reference-material item is named.
  std::int16_t increaseRefCounter();
  std::int16_t generation() const { return header_[7]; }
  void setGeneration(std::int16_t generation) { header_[7] = generation; }
  // Person numbers; 0 = none.
  std::int16_t adoptiveFather() const { return header_[9]; }
  std::int16_t adoptiveMother() const { return header_[10]; }

  // true when family is one of the marriages afterwards; false (nothing stored) when all
  // six are taken. A family already listed is not added twice.
  bool addMarriage(std::int16_t family);
  void removeMarriage(std::int16_t family);
  // direction 1 moves marriage i up, 2 down; databaseChanged is set in every case.
  void moveMarriage(int direction, int i, bool& databaseChanged);
  // Cuts every family link of the person; the families are not touched.
  void clearLinks();

  std::string name() const { return std::string(textSlot(kNameSlot)); }
  std::string reference() const { return std::string(textSlot(kReferenceSlot)); }
  std::string numberText() const;
  std::string nameWithNumber(bool withNumber) const;
  // Text slot 1..10 ("" when out of range); setTextSlot replaces it (cut to 65534 bytes).
  std::string_view textSlot(int slot) const {
    return slot >= 1 && slot <= kTextCount ? piece(kFirstSlotPiece + slot - 1) : std::string_view();
  }
  void setTextSlot(int slot, std::string_view text);
  // Event 1..4 (kBirth ..); false when out of range.
  ConstEvent event(int i) const;
  Event event(int i);

  std::string fieldText(FieldCode code, bool withLabel) const;
  bool hasField(FieldCode code) const { return !fieldText(code, false).empty(); }
  // "1850-1911", "1850-?", "?-1911", or "" when neither year is known.
  std::string lifeSpanText(DateFormat format, const Today& today) const;

  // Setters by code; the result tells whether the code was recognized. Codes taking a
  // number (1, 2, 5, 14, 70, 71) are recognized only here ...
  bool setField(SetCode code, std::int16_t value);
  // ... and codes taking a text (21..38, 41..44, 50, 51, 61..68) only here.
  bool setField(SetCode code, std::string_view text);

  std::vector<RefItem>& refItems() { return refItems_; }
  const std::vector<RefItem>& refItems() const { return refItems_; }
  // Item i (1-based); nullptr when out of range.
  const RefItem* refItem(int i) const;
  std::string refItemDescription(int i) const;

  // The FieldCode of the first field that contains pattern (see matchesSearch).
  std::optional<FieldCode> findText(std::string_view pattern, const SearchGroups& groups) const;

  // true when a text cannot be stated in its length field, or a count word disagrees
  // with what the person holds.
  bool checkMemory() const;

  // See RecordImage::prefetch.
  void prefetch() const { image_.prefetch(); }

  // The stored form (the data after the type word 1000).
  void writeStored(ByteWriter& out) const;
  // The bytes writeStored appends.
  std::size_t storedSize() const;
  // nullopt when the bytes end early or a count does not fit them (the reader is then
  // failed at that place).
  static std::optional<Person> readStored(ByteReader& in);
  // The same into this person, which keeps a copy of its stored bytes: every stored part
  // is replaced (the transient fields stay). false as above; the person then holds part
  // of the record and is to be thrown away.
  bool assignStored(ByteReader& in);
  // The same for a reader over all of file, whose bytes the person then shares.
  bool assignStored(ByteReader& in, const SharedBytes& file);

 private:
  friend Event;
  friend ConstEvent;

  // The texts kept in the image, in stored order: the place and source of each of the
  // four events (0..7), then the ten text slots (8..17).
  static constexpr int kPieceCount = 2 * kEventCount + kTextCount;
  static constexpr int kFirstSlotPiece = 2 * kEventCount;
  static constexpr int kFirstMarriageWord = 13;

  // Where the stored parts begin in the image (the stored bytes behind the header words,
  // up to the reference-material items).
  struct Layout {
    std::uint16_t extraWords = 0;  // header words beyond kHeaderCount
    std::uint32_t slotImages = 0;
    std::array<std::uint32_t, kPieceCount> pieceStarts{};
  };
  static constexpr Layout emptyLayout();

  // The readers are inline: an export or a list reads every text of every person.
  std::string_view piece(int p) const {
    const std::string_view bytes = image_.bytes();
    const std::size_t length = uint16At(bytes, pieceLengthAt(p));
    const char* start = bytes.data() + layout_.pieceStarts[p];
    if (textEnds_ == TextEnds::unknown) textEnds_ = findTextEnds();
    if (textEnds_ == TextEnds::exact) return std::string_view(start, length == 0 ? 0 : length - 1);
    return beforeZero(std::string_view(start, length));
  }
  // Whether every text's stored bytes end in its only zero byte, as this program writes
  // them, so a text is read without looking for its end. Found out on the first read
  // after an image was read in; a damaged or foreign file may hold other zeros.
  enum class TextEnds : std::uint8_t { unknown, exact, scanned };
  TextEnds findTextEnds() const;
  void setPiece(int p, std::string_view text);
  void appendToPiece(int p, std::string_view text);
  std::size_t pieceLengthAt(int p) const {
    if (p < kFirstSlotPiece) return eventImageAt(p / 2) + eventImage::slotAt(p % 2);
    return layout_.slotImages + kTextSlotImageSize * static_cast<std::size_t>(p - kFirstSlotPiece);
  }
  std::size_t eventImageAt(int index) const {
    return 2 * std::size_t{layout_.extraWords} +
           static_cast<std::size_t>(index) * eventImage::kSize;
  }
  // What the events give their EventRef (index 0-based; text 0 place, 1 source).
  std::string_view eventDate(int index) const {
    return eventImage::date(image_.bytes(), eventImageAt(index));
  }
  std::string_view eventQuality(int index) const {
    return eventImage::quality(image_.bytes(), eventImageAt(index));
  }
  std::string_view eventText(int index, int text) const { return piece(2 * index + text); }
  void setEventDate(int index, std::string_view text);
  void setEventQuality(int index, std::string_view text);
  void setEventText(int index, int text, std::string_view value) {
    setPiece(2 * index + text, value);
  }
  void appendEventText(int index, int text, std::string_view value) {
    appendToPiece(2 * index + text, value);
  }
  // Reads the header and the image, which is then a view of the reader's bytes.
  bool readImage(ByteReader& in, std::string_view& image);
  bool readRefItems(ByteReader& in);

  std::array<std::int16_t, kHeaderCount> header_{};
  mutable TextEnds textEnds_ = TextEnds::exact;
  RecordImage image_;
  Layout layout_;
  std::vector<RefItem> refItems_;
};

}  // namespace kinvela
