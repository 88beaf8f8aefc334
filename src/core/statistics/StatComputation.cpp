/*
 * Turns a request into the counts, labels, time axis and title that the statistics charts draw.
 * countStatistic settles the kind and the persons included, resets the counters, then either sorts
 * marriages or persons into twelve classes or builds the life lines. For life lines the years must
 * be on the persons before the axis and row texts are made, since both are built from them.
 * Percentages come last, because basis has to be summed from the raw counts.
 */
#include "core/statistics/StatComputation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/database/Database.h"
#include "core/database/Relations.h"
#include "core/dates/Ages.h"
#include "core/editing/ListText.h"
#include "core/shell/Profile.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kFirstMonthText = 1;
constexpr int kAllPersonsText = 100;
constexpr int kAncestorsOfText = 101;
constexpr int kDescendantsOfText = 102;
constexpr int kAxisRound = 50;  // the time axis starts and ends on a multiple of this

// Title texts by statistic: "Children pr. marriage", "Age at death for ", ...
constexpr int kTitleTexts[] = {96, 97, 98, 99, 104};

struct AgeClass {
  int low;
  int high;
  const char* label;
};

// The ranges are inclusive and leave no whole age between 0 and 200 uncovered. An age outside them
// belongs to no class.
constexpr AgeClass kAgeClasses[kStatClasses] = {
    {0, 10, "0-10"},   {11, 20, "11-20"}, {21, 30, "21-30"}, {31, 40, "31-40"},
    {41, 50, "41-50"}, {51, 60, "51-60"}, {61, 65, "61-65"}, {66, 70, "66-70"},
    {71, 75, "71-75"}, {76, 80, "76-80"}, {81, 85, "81-85"}, {86, 200, "86>"},
};

void setLabels(StatResult& result) {
  result.classLabel[0].clear();
  for (int i = 1; i <= kStatClasses; ++i) {
    std::string& label = result.classLabel[static_cast<std::size_t>(i)];
    switch (result.statKind) {
      case kChildrenPerMarriage:
        // Class i stands for i - 1 children: class 1 is "0", class 11 is "10", and class 12
        // gathers everything above.
        label = i == kStatClasses ? "11>" : std::to_string(i - 1);
        break;
      case kAgeAtDeath:
        label = kAgeClasses[i - 1].label;
        break;
      case kMonthOfBirth:
      case kMonthOfDeath:
        label = text(kFirstMonthText + i - 1);
        break;
      default:
        label.clear();
    }
  }
}

// The persons a person statistic reads, in order; a person reached twice is there twice.
std::vector<Person*> workingPersons(Database& database, const StatResult& result) {
  // The vector may hold null entries, which the functions reading it skip. Without a statPerson
  // the first two branches are passed over and everyone is read, so countStatistic refuses such a
  // request beforehand.
  std::vector<Person*> persons;
  if (result.statInclude == kAncestorsOf && result.statPerson) {
    collectAncestors(database, persons, 999, 1, *result.statPerson);
  } else if (result.statInclude == kDescendantsOf && result.statPerson) {
    collectDescendants(database, persons, 0, *result.statPerson);
  } else {
    persons.reserve(static_cast<std::size_t>(database.persons.count()));
    for (int i = 0; i < database.persons.count(); ++i) persons.push_back(database.persons.at(i));
  }
  return persons;
}

void countChildren(const FamilyList& families, StatResult& result) {
  for (int i = 0; i < families.count(); ++i) {
    // An absent entry is an empty slot: a marriage without children.
    const Family* family = families.at(i);
    const auto children = family ? static_cast<std::uint16_t>(family->childCount()) : 0u;
    // No children goes to class 1, 3 children to class 4, 10 to class 11, and 11 or more share
    // class 12. This must match the labels set in setLabels.
    result.classCount[children > 10 ? kStatClasses : children + 1] += 1;
  }
}

// Class numbers start at 1, so 0 is free to mean that no range fits.
int ageClass(std::int32_t age) {
  for (int i = 0; i < kStatClasses; ++i) {
    if (age >= kAgeClasses[i].low && age <= kAgeClasses[i].high) return i + 1;
  }
  return 0;
}

DateRecord eventDate(const Person& person, int event, DateFormat format, const Today& today) {
  return parseDateValue(person.event(event)->date(), format, today);
}

void countPersons(const std::vector<Person*>& persons, DateFormat format, const Today& today,
                  StatResult& result) {
  for (const Person* person : persons) {
    if (!person) continue;
    switch (result.statKind) {
      case kAgeAtDeath:
        // A person whose age fits no class lands in slot 0. classSum leaves that slot out, so such
        // a person weighs neither in basis nor in the percentages.
        result.classCount[static_cast<std::size_t>(
            ageClass(ageAtDeath(*person, format, today)))] += 1;
        break;
      case kMonthOfBirth:
      case kMonthOfDeath: {
        const int event = result.statKind == kMonthOfBirth ? Person::kBirth : Person::kDeath;
        const int month = eventDate(*person, event, format, today).month;
        // Month 0 is counted in slot 0 and so stays out of the sum. The range check keeps any
        // other value from indexing outside the array.
        if (month >= 0 && month <= kStatClasses) result.classCount[static_cast<std::size_t>(month)] += 1;
        break;
      }
      default:
        break;
    }
  }
}

// Clamping keeps a year too large for 16 bits from wrapping to another sign: 40000 becomes 32767.
std::int16_t storedYear(std::int32_t year) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(year, INT16_MIN, INT16_MAX));
}

// Leaves each person's years on it and widens the year range by every year found.
void readLifeYears(const std::vector<Person*>& persons, DateFormat format, const Today& today,
                   StatResult& result) {
  for (Person* person : persons) {
    if (!person) continue;
    person->treeRowIndex = storedYear(eventDate(*person, Person::kBirth, format, today).year);
    person->treePage = storedYear(eventDate(*person, Person::kDeath, format, today).year);
    for (const std::int16_t year : {person->treeRowIndex, person->treePage}) {
      // Year 0 means no year, and letting it through would drag the start of the axis to 0.
      if (year == 0) continue;
      result.minYear = std::min(result.minYear, year);
      result.maxYear = std::max(result.maxYear, year);
    }
  }
}

std::uint32_t classSum(const StatResult& result) {
  std::uint32_t sum = 0;
  for (int i = 1; i <= kStatClasses; ++i) sum += static_cast<std::uint32_t>(result.classCount[static_cast<std::size_t>(i)]);
  return sum;
}

void makeLifeLines(const std::vector<Person*>& persons, const Profile& profile,
                   const Today& today, StatResult& result) {
  result.lifeLineInclude = result.statInclude;
  const bool byName = result.statInclude == kAllPersons;
  std::vector<PersonListItem> items;
  items.reserve(persons.size());
  for (const Person* person : persons) {
    // Persons left out of the list here have already been through readLifeYears, so their years
    // still count towards the axis.
    if (!person || !person->isInUse() || person->name().empty()) continue;
    if (byName) {
      // The years were read just now; the row text need not parse the dates again.
      items.emplace_back(*person, firstNameText(*person, profile, birthYear(*person),
                                                deathYear(*person)));
    } else {
      items.emplace_back(ListMode::generation, *person, profile, today);
    }
  }
  result.lifeLineList = PersonItemList(std::move(items));
  // The start is cut down to a multiple of 50 and the end goes to the next one above. Years 1723
  // to 1968 give an axis from 1700 to 2000, a span of 300 and a step of 30. A latest year of
  // exactly 2000 still moves the end to 2050. The span is a multiple of 50, so dividing by 10
  // leaves no remainder.
  result.minYear = static_cast<std::int16_t>(result.minYear / kAxisRound * kAxisRound);
  result.maxYear = static_cast<std::int16_t>(result.maxYear / kAxisRound * kAxisRound + kAxisRound);
  result.yearSpan = static_cast<std::int16_t>(result.maxYear - result.minYear);
  result.yearStep = static_cast<std::int16_t>(result.yearSpan / 10);
}

}  // namespace

std::string statisticsTitle(const StatResult& result) {
  // Clamping keeps the index inside kTitleTexts whatever number statKind holds.
  const int kind = std::clamp<int>(result.statKind, kChildrenPerMarriage, kLifeLines);
  std::string title = text(kTitleTexts[kind - 1]);
  if (kind == kChildrenPerMarriage) return title;
  if (result.statInclude == kAncestorsOf || result.statInclude == kDescendantsOf) {
    title += text(result.statInclude == kAncestorsOf ? kAncestorsOfText : kDescendantsOfText);
    if (result.statPerson) title += result.statPerson->name();
  } else {
    title += text(kAllPersonsText);
  }
  return title;
}

StatOutcome countStatistic(Database& database, const StatRequest& request,
                           const Profile& profile, const Today& today, StatResult& result) {
  const std::int16_t include = request.include != 0 ? request.include : result.statInclude;
  const bool needsPerson =
      request.kind != kChildrenPerMarriage && (include == kAncestorsOf || include == kDescendantsOf);
  // This return has to come before the first write to result, so that a refused request leaves the
  // earlier statistic intact for the windows drawing it.
  if (needsPerson && !request.person) return StatOutcome::noPerson;

  result.statKind = request.kind;
  result.statInclude = include;
  if (needsPerson) result.statPerson = request.person;
  setLabels(result);
  result.classCount.fill(0);
  // The range starts inverted, so the first year found sets both ends. If it is still inverted
  // after reading, no person had a year.
  result.minYear = 9999;
  result.maxYear = -9999;

  if (result.statKind == kLifeLines) {
    const std::vector<Person*> persons = workingPersons(database, result);
    readLifeYears(persons, profile.dateFormat, today, result);
    result.title = statisticsTitle(result);
    if (result.maxYear < result.minYear) return StatOutcome::noDates;
    makeLifeLines(persons, profile, today, result);
    return StatOutcome::computed;
  }
  if (result.statKind == kChildrenPerMarriage) {
    countChildren(database.families, result);
  } else {
    countPersons(workingPersons(database, result), profile.dateFormat, today, result);
  }
  result.title = statisticsTitle(result);
  const std::uint32_t basis = classSum(result);
  // basis stops at 65535, while the test for noData below uses the full sum.
  result.basis = static_cast<std::uint16_t>(std::min<std::uint32_t>(basis, UINT16_MAX));
  return basis != 0 ? StatOutcome::computed : StatOutcome::noData;
}

void classesToPercentages(StatResult& result) {
  // Percentages come from the whole sum, even where ancestors reached many times pass
  // what the 16-bit basis can state.
  const std::uint32_t basis = classSum(result);
  if (basis == 0) return;
  // Ten of 40 persons give f = 0.4 and 10 / 0.4 = 25 percent. Each class is rounded by itself, so
  // the total can miss 100: three classes of one person each show 33, 33 and 33. The counts are
  // overwritten, so basis must have been stored before.
  const double f = basis / 100.0;
  for (int i = 1; i <= kStatClasses; ++i) {
    auto& count = result.classCount[static_cast<std::size_t>(i)];
    count = static_cast<std::int32_t>(std::lround(count / f));
  }
}

StatOutcome computeStatistic(Database& database, const StatRequest& request,
                             const Profile& profile, const Today& today, StatResult& result) {
  const StatOutcome outcome = countStatistic(database, request, profile, today, result);
  if (outcome == StatOutcome::computed && result.statKind != kLifeLines) {
    classesToPercentages(result);
  }
  return outcome;
}

}  // namespace kinvela
