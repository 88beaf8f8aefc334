#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/database/Person.h"
#include "core/editing/PersonItemList.h"

namespace kinvela {

// The five statistics, numbered as the setup's radios are.
enum StatKind : std::int16_t {
  kChildrenPerMarriage = 1,
  kAgeAtDeath = 2,
  kMonthOfBirth = 3,
  kMonthOfDeath = 4,
  kLifeLines = 5,
};

// Which persons a statistic counts.
enum StatInclude : std::int16_t {
  kAllPersons = 1,
  kAncestorsOf = 2,
  kDescendantsOf = 3,
};

constexpr int kStatClasses = 12;

// The result of the last computation: every open statistics window draws from it, so a
// new computation changes what an older window shows at its next repaint.
struct StatResult {
  std::int16_t statKind = kChildrenPerMarriage;
  std::int16_t statInclude = kAllPersons;
  Person* statPerson = nullptr;        // the chosen person of kAncestorsOf, kDescendantsOf
  // Index 0 collects values outside the classes and is never shown; 1..12 hold counts
  // while counting and percentages afterwards.
  std::array<std::int32_t, kStatClasses + 1> classCount{};
  std::array<std::string, kStatClasses + 1> classLabel;
  std::uint16_t basis = 0;  // counted marriages or persons
  // Life lines: the time axis, and the persons drawn in order. Each person's birth year
  // is kept in its treeRowIndex and its death year in its treePage (0 = no year).
  std::int16_t minYear = 0;
  std::int16_t maxYear = 0;
  std::int16_t yearSpan = 0;
  std::int16_t yearStep = 0;
  PersonItemList lifeLineList;
  std::int16_t lifeLineInclude = 0;
  std::string title;  // the statistic's title, Windows-1252
};

// The life-line years a computation left on a person; 0 = no year.
inline std::int16_t birthYear(const Person& person) { return person.treeRowIndex; }
inline std::int16_t deathYear(const Person& person) { return person.treePage; }

}  // namespace kinvela
