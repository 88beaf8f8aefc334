#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/database/Database.h"
#include "core/dates/DateParser.h"
#include "core/dates/Today.h"

namespace kinvela {

// A date that does not parse in the source format: the conversion waits there.
struct ConversionStop {
  enum class Owner { person, family };

  Owner owner = Owner::person;
  int position = 0;  // in PersonList or FamilyList, from 0
  int field = 1;     // person: event 1..4; family: 1 marriage date, 2 divorce date
  std::string text;  // the date as stored
  std::int16_t number = 0;  // the person's or the family's number
  std::string names;        // the person's name, or the family's spouses' joined by " and "
};

// Whose date it is, so the user can decide about it: "Birth of person 12, Hans Jensen",
// "Divorce of family 3, Hans Jensen and Maren Olsen"; without the names when there
// are none.
std::string whoseDate(const ConversionStop& stop);

// Rewrites every date of a database from one format to another: the four events of
// every person, then the marriage and divorce dates of every family. It never asks
// anything itself: at a date that does not parse it stops and reports where; the caller
// (the conversion dialog, kinvtool) resumes with accept() or fixed(). The database must
// outlive the conversion and not change its lists while one waits.
class DateConversion {
 public:
  enum class State {
    notStarted,
    waiting,  // stopped at stop()
    done,     // every date converted or accepted: message 11
    noPersons  // started on an empty person list: nothing converted, no message
  };

  // from: the source format 0..7 (0 free format: every date stays as it is); to: the
  // target format 1..7.
  DateConversion(Database& database, DateFormat from, DateFormat to, const Today& today);

  // Marks the database changed and runs from the first person.
  State start();
  // Keeps the date shown and runs on with the next one.
  State accept();
  // Stores text (cut to the date's capacity) in place of the date shown and runs on from
  // that same date, which is parsed again.
  State fixed(std::string_view text);

  State state() const { return state_; }
  // Meaningful while state() is waiting.
  const ConversionStop& stop() const { return stop_; }

 private:
  State run();
  // The date in the target format, or nullopt when text does not parse in the source
  // format.
  std::optional<std::string> converted(const std::string& text) const;
  // Stops at the current field, which holds text.
  State waitAt(const std::string& text);
  // Moves past the current field, to the next person or family after the last one.
  void stepField();

  Database& database_;
  DateFormat from_;
  DateFormat to_;
  Today today_;
  State state_ = State::notStarted;
  bool convertingPersons_ = true;
  int position_ = 0;  // personIndex while converting persons, else familyIndex
  int field_ = 1;
  ConversionStop stop_;
};

}  // namespace kinvela
