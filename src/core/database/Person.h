#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/Bytes.h"
#include "core/database/EventRecord.h"
#include "core/database/EventRef.h"
#include "core/database/RefItem.h"
#include "core/database/TextSlot.h"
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

// One individual, a plain value: its texts are strings of its own. Links to families are
// family numbers (0 = none), resolved through FamilyList at each use. A text read from a
// person stays valid until that same text is set again.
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

  using Event = EventRef<EventRecord>;
  using ConstEvent = EventRef<const EventRecord>;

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

  const std::string& name() const { return textSlot(kNameSlot); }
  const std::string& reference() const { return textSlot(kReferenceSlot); }
  std::string numberText() const;
  std::string nameWithNumber(bool withNumber) const;
  // The same, appended to out: lists build many names in one buffer.
  void appendNameWithNumber(std::string& out, bool withNumber) const;
  // Text slot 1..10 ("" when out of range); setTextSlot replaces it (cut to 65534 bytes).
  const std::string& textSlot(int slot) const;
  void setTextSlot(int slot, std::string_view text);
  // Event 1..4 (kBirth ..); false when out of range.
  ConstEvent event(int i) const;
  Event event(int i);

  std::string fieldText(FieldCode code, bool withLabel) const;
  bool hasField(FieldCode code) const { return !fieldText(code, false).empty(); }
  // "1850-1911", "1850-?", "?-1911", or "" when neither year is known.
  std::string lifeSpanText(DateFormat format, const Today& today) const;
  // The same of years already read (0 = not known).
  static std::string lifeSpanText(std::int32_t birthYear, std::int32_t deathYear);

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

  // true when a text cannot be stated in its length field, or the items cannot be counted
  // in their count word.
  bool checkMemory() const;

 private:
  // The stored form is the file format's to make and read (DatabaseFormat.cpp).
  friend void writePerson(ByteWriter& out, const Person& person);
  friend bool readPerson(ByteReader& in, Person& person);

  static constexpr int kFirstMarriageWord = 13;

  void appendToSlot(int slot, std::string_view text);

  std::array<std::int16_t, kHeaderCount> header_{};
  std::array<TextSlot, kTextCount> texts_;
  std::array<EventRecord, kEventCount> events_;
  std::vector<RefItem> refItems_;
  // What a file held beyond the usual header words, events and text slots: no part of
  // the record, but written back as it was read.
  std::vector<std::int16_t> extraWords_;
  std::vector<EventRecord> extraEvents_;
  std::vector<TextSlot> extraTexts_;
};

}  // namespace kinvela
