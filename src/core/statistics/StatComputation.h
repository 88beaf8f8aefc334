#pragma once

#include <cstdint>
#include <string>

#include "core/statistics/StatResult.h"

namespace kinvela {

struct Database;
struct Profile;
struct Today;

// What the setup asks for.
struct StatRequest {
  std::int16_t kind = kChildrenPerMarriage;
  std::int16_t include = 0;  // 0 keeps the earlier choice (the include radios were grey)
  Person* person = nullptr;  // the person of kAncestorsOf and kDescendantsOf
};

enum class StatOutcome {
  computed,
  noPerson,  // ancestors or descendants without a person: nothing was changed
  noData,    // a bar chart counted nothing: message 12
  noDates,   // life lines found no year: message 20
};

constexpr int kMessageNoData = 12;   // "No data fullfills the criteria"
constexpr int kMessageNoDates = 20;  // "There are no valid dates, check the chosen date-format"

// Counts the statistic into result: for the bar charts the twelve classes as percentages
// of basis, for the life lines the years on every person reached, the time axis and the
// list of persons to draw. Dates are read in the profile's date format.
StatOutcome computeStatistic(Database& database, const StatRequest& request,
                             const Profile& profile, const Today& today, StatResult& result);

// The same, but a bar chart's classes keep their counts (basis is still their sum, and
// noData is told); classesToPercentages then turns them into what the chart shows.
StatOutcome countStatistic(Database& database, const StatRequest& request,
                           const Profile& profile, const Today& today, StatResult& result);
void classesToPercentages(StatResult& result);

// "Children pr. marriage", or for example "Age at death for ancestors of Hans Jensen".
std::string statisticsTitle(const StatResult& result);

}  // namespace kinvela
