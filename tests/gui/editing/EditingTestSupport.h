#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "core/database/Database.h"
#include "core/dates/Today.h"
#include "core/shell/Profile.h"
#include "gui/editing/PickListContext.h"

class QMenu;

namespace kinvela::test {

// A person to add: name, sex, birth and death dates, reference.
struct NewPerson {
  std::string name;
  bool male = true;
  std::string birth;
  std::string death;
  std::string reference;
};

// A database, a profile and the program's lastPickedRow, as the pick lists read them.
struct PickListWorld {
  Database database;
  Profile profile;
  Today today{1996, 3, 5};
  std::int16_t lastPickedRow = 0;

  PickListWorld();
  PickListContext context() { return {database, profile, today, lastPickedRow}; }
  Person& add(const NewPerson& facts);
  Person& person(int number) { return *database.persons.personByNumber(number); }
};

// Runs action on the next pop-up menu once it is open (a menu's exec() blocks the test);
// a test failure, and the menu closed, when none opens within five seconds.
void whenPopupOpens(std::function<void(QMenu& menu)> action);
// Clicks the item with command id in menu; a test failure when there is none.
void chooseMenuItem(QMenu& menu, int id);

}  // namespace kinvela::test
