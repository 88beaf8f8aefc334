/*
 * Keeps a family's block of numbers in step with the links its members hold. Linking a spouse,
 * adding a child and removing a member change the family and the persons concerned together, with
 * persons found by number through PersonList. The setField overloads work differently: they store
 * a value in the family alone and leave the persons' side to the caller.
 */
#include "core/database/Family.h"

#include <algorithm>

#include "core/database/PersonList.h"
#include "core/database/TextSlot.h"
#include "core/dates/Ages.h"

namespace kinvela {

namespace {

// Indexes into block_. The children fill words 4 to 39, which gives the 36 places of kMaxChildren.
constexpr int kHusbandWord = 0;
constexpr int kWifeWord = 1;
constexpr int kChildCountWord = 2;
constexpr int kNumberWord = 3;
constexpr int kLastChildWord = 39;
// Replaces a sort key of 0, so that a new child without a usable birth date goes behind the dated
// ones.
constexpr std::int32_t kUndatedKey = 99999999;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

Family::Family(std::int16_t number) { block_[kNumberWord] = number; }

void Family::setDivorceDate(std::string_view text) {
  divorceDate_ = storableText(text, EventRecord::kDateCapacity);
}

bool Family::checkMemory() const {
  return marriagePlace().size() > kMaxTextLength || marriageSource().size() > kMaxTextLength;
}

// Child 1 is word 4 and child 36 is word 39.
std::int16_t Family::child(int i) const {
  return inRange(i, 1, kMaxChildren) ? block_[kFirstChildWord - 1 + i] : 0;
}

// The wife is tested last and so wins: with husband 7 and wife 9, person 9 gives 7, while person 7
// and an outsider both give 9.
std::int16_t Family::spouseOf(std::int16_t personNumber) const {
  std::int16_t spouse = 0;
  if (husband() != 0 && husband() != personNumber) spouse = husband();
  if (wife() != 0 && wife() != personNumber) spouse = wife();
  return spouse;
}

// The person's side goes first because it can refuse; the family's word is written after that
// succeeds, so a refusal leaves the family unchanged.
bool Family::linkSpouse(Person& person, int word) {
  if (!person.addMarriage(number())) return false;
  block_[word] = person.number();
  return true;
}

bool Family::setHusband(Person& person) { return linkSpouse(person, kHusbandWord); }

bool Family::setWife(Person& person) { return linkSpouse(person, kWifeWord); }

// Anyone who is not the husband counts as the wife here, so present must really be one of the two.
bool Family::fillInSpouse(const Person& present, Person& other) {
  return linkSpouse(other, husband() == present.number() ? kWifeWord : kHusbandWord);
}

// Needs a free last word, because whatever stands there is overwritten. Inserting 15 at position 2
// of 11, 12 gives 11, 15, 12.
void Family::insertChild(int position, std::int16_t number) {
  auto at = block_.begin() + kFirstChildWord - 1 + position;
  // The ranges overlap towards the end, so the copy has to run from the back.
  std::move_backward(at, block_.begin() + kLastChildWord, block_.begin() + kLastChildWord + 1);
  *at = number;
  ++block_[kChildCountWord];
}

void Family::eraseChild(int position) {
  auto at = block_.begin() + kFirstChildWord - 1 + position;
  std::move(at + 1, block_.begin() + kLastChildWord + 1, at);
  // The shift leaves the old last child in its word; clearing it keeps that child from appearing
  // twice after a full row is shortened.
  block_[kLastChildWord] = 0;
  --block_[kChildCountWord];
}

bool Family::addChild(Person& person, const PersonList& persons, DateFormat format,
                      const Today& today) {
  // The stored count can be any 16-bit value, so it is clamped before it serves as a loop bound.
  const int count = std::clamp<int>(childCount(), 0, kMaxChildren);
  if (count >= kMaxChildren) return false;
  for (int i = 1; i <= count; ++i) {
    if (child(i) == person.number()) return false;
  }
  std::int32_t key = birthSortKey(person, format, today);
  if (key == 0) key = kUndatedKey;
  // The new child goes before the first sibling with a greater key, else to the end. With sibling
  // keys 10, 20, 30 a new key 20 gets position 3, behind its equal. A sibling with key 0 is passed
  // over, and the existing children are not sorted again.
  int position = count + 1;
  for (int i = 1; i <= count; ++i) {
    const Person* sibling = persons.personByNumber(child(i));
    if (sibling && birthSortKey(*sibling, format, today) > key) {
      position = i;
      break;
    }
  }
  insertChild(position, person.number());
  person.setParentFamily(number());
  return true;
}

// Works in two stages: first personNumber leaves each role it has here, then the rest decides
// whether the family survives. A husband with one child stays a family; a husband alone, or
// children without a spouse, do not.
bool Family::removeMember(PersonList& persons, std::int16_t personNumber) {
  // 0 marks an empty word, so it would match the free places below.
  if (personNumber == 0) return false;
  // A person whose parentFamily names another family keeps that link.
  const auto unlinkChild = [&](std::int16_t childNumber) {
    Person* child = persons.personByNumber(childNumber);
    if (child && child->parentFamily() == number()) child->setParentFamily(0);
  };
  const auto unlinkSpouse = [&](std::int16_t spouseNumber) {
    if (Person* spouse = persons.personByNumber(spouseNumber)) spouse->removeMarriage(number());
  };
  for (int word : {kHusbandWord, kWifeWord}) {
    if (block_[word] == personNumber) {
      unlinkSpouse(personNumber);
      block_[word] = 0;
    }
  }
  // After an erase the next child has moved into place i, so i stays. The loop still ends, because
  // each erase brings in a 0 at the back and personNumber is not 0.
  for (int i = 1; i <= kMaxChildren;) {
    if (child(i) == personNumber) {
      unlinkChild(personNumber);
      eraseChild(i);
    } else {
      ++i;
    }
  }
  const bool hasSpouse = husband() != 0 || wife() != 0;
  const bool bothSpouses = husband() != 0 && wife() != 0;
  if (hasSpouse && (childCount() > 0 || bothSpouses)) return false;

  // The links must go before the family is reset, since both helpers compare or pass number().
  for (int i = 1; i <= std::clamp<int>(childCount(), 0, kMaxChildren); ++i) unlinkChild(child(i));
  unlinkSpouse(husband());
  unlinkSpouse(wife());
  if (number() > 0) *this = Family();
  return true;
}

void Family::moveChild(int direction, int i, bool& databaseChanged) {
  const int count = std::clamp<int>(childCount(), 0, kMaxChildren);
  // An unknown direction gives 0, which fails the range check just like moving the first child up.
  const int other = direction == 1 ? i - 1 : direction == 2 ? i + 1 : 0;
  if (count > 1 && inRange(i, 1, count) && inRange(other, 1, count)) {
    std::swap(block_[kFirstChildWord - 1 + i], block_[kFirstChildWord - 1 + other]);
  }
  databaseChanged = true;
}

// Stores the number as it is, without touching any person or checking for duplicates.
bool Family::setField(SetCode code, std::int16_t value) {
  switch (code) {
    case 1:
      block_[kHusbandWord] = value;
      return true;
    case 2:
      block_[kWifeWord] = value;
      return true;
    case 4:
      block_[kNumberWord] = value;
      return true;
    case 5: {
      // The importer fixes the links itself; a 37th child has no word to go to.
      auto first = block_.begin() + kFirstChildWord;
      auto last = block_.begin() + kLastChildWord + 1;
      // Takes the first free word, so imported children keep their order of arrival. When there is
      // no room the value is dropped, yet the result is true because the code was recognized.
      auto free = std::find(first, last, 0);
      if (free != last && childCount() < kMaxChildren) {
        *free = value;
        ++block_[kChildCountWord];
      }
      return true;
    }
    default:
      return false;
  }
}

bool Family::setField(SetCode code, std::string_view text) {
  switch (code) {
    case 30:
      event()->setDate(text);
      return true;
    case 31:
      event()->setPlace(text);
      return true;
    case 32:
      event()->setQuality(text);
      return true;
    case 33:
      event()->setSource(text);
      return true;
    case 34:
      event()->appendSource(text);
      return true;
    case 35:
      setDivorceDate(text);
      return true;
    default:
      return false;
  }
}

// The first match in table order wins. These codes are not those of setField: 31 is the divorce
// date here but the marriage place there.
std::optional<int> Family::findText(std::string_view pattern, const SearchGroups& groups) const {
  struct Field {
    bool chosen;
    int code;
    std::string_view text;
  };
  const Field fields[] = {{groups.dates, 30, marriageDate()},
                          {groups.dates, 31, divorceDate()},
                          {groups.places, 32, marriagePlace()},
                          {groups.sources, 33, marriageSource()}};
  for (const Field& field : fields) {
    if (field.chosen && matchesSearch(field.text, pattern)) return field.code;
  }
  return std::nullopt;
}

}  // namespace kinvela
