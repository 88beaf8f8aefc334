/*
 * Writes the person dialog's typed fields into a Person, and takes a person out of the database
 * again. storePerson asks PersonFields which fields were modified, passes single-line texts
 * through storedFieldText, and puts them in the person's text slots and events. A person numbered
 * just past the end of the list is appended after its fields are filled, and the update is counted
 * last. deletePerson works from copies of the person's links, because the steps that follow change
 * the families and the list entry those links come from. Both report changes through
 * database.databaseChanged, which they only ever raise.
 */
#include "core/editing/PersonEditing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/database/FileCommands.h"
#include "core/database/RefItem.h"

namespace kinvela {

namespace {

constexpr FieldCode kNameField = 1;
constexpr FieldCode kAddressField = 17;
constexpr FieldCode kNotesField = 18;
constexpr SetCode kSetAdoptiveFather = 70;
constexpr SetCode kSetAdoptiveMother = 71;

// The single-line fields other than the name, in the order they are stored: the fields
// of the second page, then date and place of each event.
constexpr std::array<FieldCode, 14> kStoredFields = {10, 11, 12, 13, 14, 15, 2,
                                                     3,  4,  5,  6,  7,  8,  9};

// Fields 10-15 are text slots; 2-9 alternate date and place of events 1-4.
void storeField(Person& person, FieldCode code, const std::string& text) {
  constexpr std::array<int, 6> kSlots = {Person::kBirthNameSlot,     Person::kOccupationSlot,
                                         Person::kReferenceSlot,     Person::kUserFieldSlot,
                                         Person::kUserFieldSlot + 1, Person::kUserFieldSlot + 2};
  // Codes 10 to 15 index kSlots from 0. For the rest, halving the code gives the event: 6 is the
  // date of event 3 and 7 its place. A code outside 2 to 15 must not come here, as it would miss
  // the table or name no event.
  if (code >= 10) {
    person.setTextSlot(kSlots[static_cast<std::size_t>(code - 10)], text);
  } else if (code % 2 == 0) {
    person.event(code / 2)->setDate(text);
  } else {
    person.event(code / 2)->setPlace(text);
  }
}

bool anySingleLineModified(const PersonFields& fields) {
  if (fields.isModified(kNameField)) return true;
  for (const FieldCode code : kStoredFields) {
    if (fields.isModified(code)) return true;
  }
  return false;
}

// The multi-line fields keep their lines as they were typed.
bool storeTextField(Person& person, PersonFields& fields, FieldCode code, int slot) {
  // The test is whether the field was typed into, not whether its text differs, so retyping the
  // same address still returns true.
  if (!fields.isModified(code)) return false;
  person.setTextSlot(slot, fields.text(code));
  return true;
}

}  // namespace

std::string storedFieldText(std::string_view typed) {
  std::string text(typed.substr(0, kMaxPersonFieldText));
  const auto last = text.find_last_not_of(' ');
  // The cut comes first, so spaces left at the end by cutting are trimmed too. "Ann  " has its
  // last non-space at 2 and keeps 3 characters; three spaces find none and keep 1; an empty text
  // keeps 0.
  text.resize(last == std::string::npos ? std::min<std::size_t>(text.size(), 1) : last + 1);
  return text;
}

PersonStore storePerson(Database& database, const Profile& profile, Prompts& prompts,
                        Person* person, PersonFields& fields) {
  PersonStore result;
  // Taken before the null check, so typing with no person shown still marks the database changed.
  // Sex, address and notes are not part of it, which keeps them out of the update count below.
  const bool anyModified = anySingleLineModified(fields);
  database.databaseChanged |= anyModified;
  if (!person) return result;

  result.nameModified = fields.isModified(kNameField);
  // An untouched name is checked as well, so a person who has none is refused until one is typed.
  // A name of spaces only comes back as one space and passes.
  const std::string name =
      result.nameModified ? storedFieldText(fields.text(kNameField)) : person->name();
  if (name.empty()) {
    result.outcome = StoreOutcome::blankName;
    return result;
  }
  person->setTextSlot(Person::kNameSlot, name);

  if (fields.male() != person->isMale()) {
    person->setMale(fields.male());
    database.databaseChanged = true;
  }
  for (const FieldCode code : kStoredFields) {
    // Reading a date may ask the user, so the order of kStoredFields is also the order in which
    // such questions appear.
    if (fields.isModified(code)) storeField(*person, code, storedFieldText(fields.text(code)));
  }
  // A changed address or notes must not be lost at exit, though it is no counted update.
  if (storeTextField(*person, fields, kAddressField, Person::kAddressSlot)) {
    database.databaseChanged = true;
  }
  if (storeTextField(*person, fields, kNotesField, Person::kNotesSlot)) {
    database.databaseChanged = true;
  }

  // Only a person made by newPerson and not yet appended has this number. The fields are filled by
  // now, so the list receives the finished person.
  if (person->number() == database.persons.count() + 1) {
    result.appended = database.persons.append(*person);
  }
  // Counting may save the database, so it has to follow the field writes and the append.
  if (anyModified) countUpdate(database, profile, prompts);
  return result;
}

Person newPerson(const Database& database) {
  // Entries emptied by deletePerson still count: with 5 entries, one of them empty, the new number
  // is 6.
  return Person(static_cast<std::int16_t>(database.persons.count() + 1));
}

void deletePerson(Database& database, const Person& person) {
  // Taking the person out of a family changes its links, so they are read first.
  const std::int16_t number = person.number();
  std::vector<std::int16_t> families = {person.parentFamily()};
  for (int i = 1; i <= person.marriageCount(); ++i) families.push_back(person.marriage(i));
  const std::vector<RefItem> items = person.refItems();

  for (const std::int16_t familyNumber : families) {
    // A number that leads to no family gives nullptr and is passed over.
    if (Family* family = database.families.familyByNumber(familyNumber)) {
      family->removeMember(database.persons, number);
    }
  }
  for (Person* other : database.persons) {
    // Zero stands for no adoptive parent, so a person numbered 0 would otherwise match everyone
    // without one.
    if (!other || number == 0) continue;
    if (other->adoptiveFather() == number) other->setField(kSetAdoptiveFather, std::int16_t{0});
    if (other->adoptiveMother() == number) other->setField(kSetAdoptiveMother, std::int16_t{0});
  }
  for (const RefItem& item : items) deleteObjectFile(item, database.fileName);
  // Numbers start at 1 and list positions at 0. A new person, numbered count + 1, fails this test
  // and leaves the list alone. The entry is emptied rather than erased, so later persons keep
  // their numbers.
  if (number >= 1 && number <= database.persons.count()) {
    database.persons.replace(number - 1, Person());
  }
  database.databaseChanged = true;
}

}  // namespace kinvela
