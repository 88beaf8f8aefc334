#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/database/Bytes.h"
#include "core/database/EventRecord.h"
#include "core/database/EventRef.h"
#include "core/database/Person.h"
#include "core/database/TextSlot.h"
#include "core/dates/DateParser.h"

namespace kinvela {

class PersonList;

// One couple and their children, a plain value like a person. Members are person numbers
// (0 = none), resolved through PersonList at each use.
class Family {
 public:
  static constexpr int kBlockWords = 41;
  static constexpr int kMaxChildren = 36;
  static constexpr std::int16_t kNotMarried = 999;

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

  using Event = EventRef<EventRecord>;
  using ConstEvent = EventRef<const EventRecord>;
  // The marriage.
  ConstEvent event() const { return ConstEvent(&marriage_); }
  Event event() { return Event(&marriage_); }
  const std::string& marriageDate() const { return marriage_.date; }
  const std::string& marriagePlace() const { return marriage_.place.text; }
  const std::string& marriageSource() const { return marriage_.source.text; }
  const std::string& divorceDate() const { return divorceDate_; }
  // Whether the family stores a marriage place (or source), even an empty one.
  bool hasMarriagePlace() const { return marriage_.place.isStored(); }
  bool hasMarriageSource() const { return marriage_.source.isStored(); }
  void setMarriageDate(std::string_view text) { event()->setDate(text); }
  // Replaces the place; an empty text is no place, or with keepEmpty a place stored empty.
  void setMarriagePlace(std::string_view text, bool keepEmpty = false) {
    marriage_.place = TextSlot(text, keepEmpty);
  }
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

 private:
  // The stored form is the file format's to make and read (DatabaseFormat.cpp).
  friend void writeFamily(ByteWriter& out, const Family& family);
  friend bool readFamily(ByteReader& in, Family& family);

  static constexpr int kFirstChildWord = 4;

  // Puts number into child word position (1-based), moving later children one on.
  void insertChild(int position, std::int16_t number);
  // Removes child position (1-based), moving later children one back.
  void eraseChild(int position);
  // The person side of a new spouse: false when it cannot take this marriage.
  bool linkSpouse(Person& person, int word);

  std::array<std::int16_t, kBlockWords> block_{};
  EventRecord marriage_;
  std::string divorceDate_;
};

}  // namespace kinvela
