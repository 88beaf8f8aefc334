#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/database/Database.h"
#include "core/database/Person.h"

namespace kinvela {

class Prompts;
struct Profile;

// The fields of the person data dialog as a store reads them, each known by the FieldCode
// of the person field it holds: 1 the name; 2-9 the date and place of birth, christening,
// death and burial; 10-15 birth name, occupation, reference and the three user fields;
// 17 the address and 18 the notes.
class PersonFields {
 public:
  virtual ~PersonFields() = default;

  // Typed into (or replaced by a macro) since the field was filled.
  virtual bool isModified(FieldCode code) const = 0;
  // The field's text as it is to be stored; a date field's text after its date check, so
  // this may ask the user. The store asks only for modified fields, each once.
  virtual std::string text(FieldCode code) = 0;
  virtual bool male() const = 0;
};

// The most a single-line field of the dialog holds.
constexpr std::size_t kMaxPersonFieldText = 99;

// A typed single-line text as the person keeps it: cut to 99 characters, without trailing
// spaces; the first character always stays, so a field of spaces keeps one space.
std::string storedFieldText(std::string_view typed);

enum class StoreOutcome {
  stored,     // the dialog may go on
  blankName,  // refused: the person would have no name; nothing was stored
};

struct PersonStore {
  StoreOutcome outcome = StoreOutcome::stored;
  bool nameModified = false;  // the pick lists show the new name once rebuilt
  bool appended = false;      // the new person joined PersonList
};

// Writes what was typed into person, or into no one when person is nullptr (no person
// shown). Only modified fields change; a new person (number = count + 1) is appended to
// PersonList. A store that changed a single-line field marks the database changed and
// counts as an update (which may save the database); a changed sex, address or notes only
// marks it changed.
PersonStore storePerson(Database& database, const Profile& profile, Prompts& prompts,
                        Person* person, PersonFields& fields);

// A new person, not yet in PersonList: the number after the last entry.
Person newPerson(const Database& database);

// Takes the person out of every family it belongs to (a family left with no spouse, or
// with one spouse and no child, is dissolved), removes it as adoptive parent, erases the
// object files of its reference material and leaves an empty entry (number 0) in its
// place. A new person not yet in PersonList only loses its object files. Marks the
// database changed.
void deletePerson(Database& database, const Person& person);

}  // namespace kinvela
