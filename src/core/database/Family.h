#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/database/Bytes.h"
#include "core/database/EventRef.h"
#include "core/database/Person.h"
#include "core/database/RecordImage.h"
#include "core/dates/DateParser.h"

namespace kinvela {

class PersonList;

// One couple and their children. Members are person numbers (0 = none), resolved through
// PersonList at each use. Like a person, a family keeps its texts in its stored image.
class Family {
 public:
  static constexpr int kBlockWords = 41;
  static constexpr int kMaxChildren = 36;
  static constexpr std::int16_t kNotMarried = 999;
  static constexpr std::size_t kDivorceDateField = 16;

  // A new family: married, no members, marriage event with quality "0".
  explicit Family(std::int16_t number = 0);

  // Transient: taken by a relatives walk; never stored.
  bool visited = false;

  std::int16_t number() const { return block_[3]; }
  bool isInUse() const { return number() != 0; }
  std::int16_t husband() const { return block_[0]; }
  std::int16_t wife() const { return block_[1]; }
  std::int16_t childCount() const { return block_[2]; }
  // Person number of child i (1..36); 0 when i is out of range.
  std::int16_t child(int i) const;
  // The other spouse of personNumber: the wife when she is someone else, else the husband
  // when he is someone else, else 0.
  std::int16_t spouseOf(std::int16_t personNumber) const;

  bool married() const { return block_[40] != kNotMarried; }
  void setMarried(bool married) { block_[40] = married ? 0 : kNotMarried; }

  using Event = EventRef<Family>;
  using ConstEvent = EventRef<const Family>;
  // The marriage.
  ConstEvent event() const { return ConstEvent(this, 0); }
  Event event() { return Event(this, 0); }
  std::string_view marriageDate() const { return event()->date(); }
  std::string_view marriagePlace() const { return event()->place(); }
  std::string_view marriageSource() const { return event()->source(); }
  std::string_view divorceDate() const;
  void setMarriageDate(std::string_view text) { event()->setDate(text); }
  void setMarriagePlace(std::string_view text) { event()->setPlace(text); }
  void setDivorceDate(std::string_view text);  // cut to 15 characters

  // Both sides of the spouse link: the family names the person and the person lists the
  // family among its marriages. false and nothing changes when the person already has
  // six other marriages.
  bool setHusband(Person& person);
  bool setWife(Person& person);
  // For a family with one spouse: other becomes the missing spouse.
  bool fillInSpouse(const Person& present, Person& other);

  // Inserts person among the children by birth date and sets its parentFamily. false and
  // nothing changes when it is already a child here or the family has 36 children.
  bool addChild(Person& person, const PersonList& persons, DateFormat format, const Today& today);

  // Takes personNumber out of every role and updates the persons concerned. A family left
  // with no spouse, or one spouse and no child, is dissolved: its remaining members lose
  // their links and, when its number is not 0, it becomes an empty family (number 0) in
  // place. The result tells whether it was dissolved.
  bool removeMember(PersonList& persons, std::int16_t personNumber);

  // direction 1 moves child i up, 2 down; databaseChanged is set in every case.
  void moveChild(int direction, int i, bool& databaseChanged);

  // Setters by code; the result tells whether the code was recognized. Codes 1, 2, 4, 5
  // take a number ...
  bool setField(SetCode code, std::int16_t value);
  // ... codes 30..35 a text.
  bool setField(SetCode code, std::string_view text);

  // Field codes 30 marriage date, 31 divorce date, 32 marriage place, 33 marriage source.
  std::optional<int> findText(std::string_view pattern, const SearchGroups& groups) const;

  // true when the marriage place or source cannot be stated in its length field.
  bool checkMemory() const;

  // See RecordImage::prefetch.
  void prefetch() const { image_.prefetch(); }

  // The stored form (the data after the type word 1001).
  void writeStored(ByteWriter& out) const;
  // The bytes writeStored appends.
  std::size_t storedSize() const;
  // nullopt when the bytes end early (the reader is then failed at that place).
  static std::optional<Family> readStored(ByteReader& in);
  // The same into this family, which keeps a copy of its stored bytes: every stored part
  // is replaced (the transient flag stays). false as above; the family then holds part of
  // the record and is to be thrown away.
  bool assignStored(ByteReader& in);
  // The same for a reader over all of file, whose bytes the family then shares.
  bool assignStored(ByteReader& in, const SharedBytes& file);

 private:
  friend Event;
  friend ConstEvent;
  static constexpr int kFirstChildWord = 4;

  // What the marriage gives its EventRef (index is always 0; text 0 place, 1 source).
  std::string_view eventDate(int index) const;
  std::string_view eventQuality(int index) const;
  std::string_view eventText(int index, int text) const;
  void setEventDate(int index, std::string_view text);
  void setEventQuality(int index, std::string_view text);
  void setEventText(int index, int text, std::string_view value);
  void appendEventText(int index, int text, std::string_view value);
  std::size_t textStart(int text) const;
  // Reads the block and the image, which is then a view of the reader's bytes.
  bool readImage(ByteReader& in, std::string_view& image);

  // Puts number into child word position (1-based), moving later children one on.
  void insertChild(int position, std::int16_t number);
  // Removes child position (1-based), moving later children one back.
  void eraseChild(int position);
  // The person side of a new spouse: false when it cannot take this marriage.
  bool linkSpouse(Person& person, int word);

  std::array<std::int16_t, kBlockWords> block_{};
  // The stored bytes behind the block: the marriage's event image, its place and source,
  // the divorce date field.
  RecordImage image_;
  std::uint32_t sourceStart_;
  std::uint32_t divorceAt_;
};

}  // namespace kinvela
