// The five statistics over the full-size generated database, all persons, each against
// the floor of the dates it must read: every one of them parsed once.

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

#include "core/database/SampleDatabase.h"
#include "core/editing/ListText.h"
#include "core/shell/Profile.h"
#include "core/statistics/StatComputation.h"

namespace kinvela {

namespace {

struct FullSize {
  SampleDatabaseOptions options;
  Database database = makeSampleDatabase(options);
  Profile profile;

  FullSize() { profile.dateFormat = options.dateFormat; }
};

FullSize& fullSize() {
  static FullSize instance;
  return instance;
}

// The dates a statistic reads of each person; children per marriage reads none, so its
// floor is the walk over the families' child counts.
struct DatesRead {
  bool birth = false;
  bool death = false;
};

DatesRead datesRead(StatKind kind) {
  switch (kind) {
    case kAgeAtDeath:
    case kLifeLines: return {true, true};
    case kMonthOfBirth: return {true, false};
    case kMonthOfDeath: return {false, true};
    default: return {};
  }
}

// Each date parsed as the statistics parse it, with nothing around it: a loop over a list
// of events instead of the two plain calls cost some tenth more and made the floor soft.
int parseEveryDate(const Database& database, DatesRead dates, DateFormat format,
                   const Today& today) {
  const auto month = [&](const Person& person, int event) {
    return parseDateValue(person.event(event)->date(), format, today).month;
  };
  int months = 0;
  for (int i = 0; i < database.persons.count(); ++i) {
    const Person* person = database.persons.at(i);
    if (!person) continue;
    if (dates.birth) months += month(*person, Person::kBirth);
    if (dates.death) months += month(*person, Person::kDeath);
  }
  return months;
}

int sumChildren(const Database& database) {
  int children = 0;
  for (int i = 0; i < database.families.count(); ++i) {
    if (const Family* family = database.families.at(i)) children += family->childCount();
  }
  return children;
}

// Times the work and its floor in turn, each right after the same untimed start: the
// results of the turn before released and the floor run once, so both meet the dates
// they read equally warm. Timed one after the other, the floor would meet the caches the
// life lines' list of every person had just filled.
template <class Work, class Floor, class Release>
void timeFromTheSameStart(benchmark::State& state, Work work, Floor floor, Release release) {
  using Clock = std::chrono::steady_clock;
  Clock::duration workTime{}, floorTime{};
  const auto timedAfterStart = [&](auto& part, Clock::duration& total) {
    state.PauseTiming();
    release();
    floor();
    state.ResumeTiming();
    const auto start = Clock::now();
    part();
    total += Clock::now() - start;
  };
  for (auto _ : state) {
    timedAfterStart(work, workTime);
    timedAfterStart(floor, floorTime);
  }
  const auto ms = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["work_ms"] = ms(workTime);
  state.counters["floor_ms"] = ms(floorTime);
  state.counters["ratio"] = ms(workTime) / ms(floorTime);
}

// Read work_ms, floor_ms and their ratio; the time column is the two together. The life
// lines' list of the turn before is released untimed, as closing their window would.
void BM_StatisticAgainstParsingItsDates(benchmark::State& state) {
  FullSize& full = fullSize();
  const auto kind = static_cast<StatKind>(state.range(0));
  const DatesRead dates = datesRead(kind);
  StatRequest request;
  request.kind = kind;
  request.include = kAllPersons;
  StatResult result;
  timeFromTheSameStart(
      state,
      [&] {
        benchmark::DoNotOptimize(
            computeStatistic(full.database, request, full.profile, full.options.today, result));
      },
      [&] {
        benchmark::DoNotOptimize(kind == kChildrenPerMarriage
                                     ? sumChildren(full.database)
                                     : parseEveryDate(full.database, dates,
                                                      full.profile.dateFormat, full.options.today));
      },
      [&] { result.lifeLineList = PersonItemList(); });
  state.counters["persons"] = full.database.persons.count();
}
BENCHMARK(BM_StatisticAgainstParsingItsDates)
    ->DenseRange(kChildrenPerMarriage, kLifeLines)
    ->Unit(benchmark::kMillisecond);

// The part of the life lines beyond their dates: the name-ordered list of every named
// person, row texts from the years already read, sorted by the pick-list order. Against
// the same floor it shows how much of the life lines' ratio this list alone takes.
void BM_NameOrderedListAgainstParsingTheDates(benchmark::State& state) {
  FullSize& full = fullSize();
  StatRequest request;
  request.kind = kLifeLines;
  request.include = kAllPersons;
  StatResult result;
  computeStatistic(full.database, request, full.profile, full.options.today, result);
  PersonItemList list;
  int rows = 0;
  timeFromTheSameStart(
      state,
      [&] {
        std::vector<PersonListItem> items;
        items.reserve(static_cast<std::size_t>(full.database.persons.count()));
        for (int i = 0; i < full.database.persons.count(); ++i) {
          const Person* person = full.database.persons.at(i);
          if (!person || !person->isInUse() || person->name().empty()) continue;
          items.emplace_back(*person, firstNameText(*person, full.profile, birthYear(*person),
                                                    deathYear(*person)));
        }
        list = PersonItemList(std::move(items));
        rows = list.count();
      },
      [&] {
        benchmark::DoNotOptimize(parseEveryDate(full.database, {true, true},
                                                full.profile.dateFormat, full.options.today));
      },
      [&] { list = PersonItemList(); });
  state.counters["rows"] = rows;
}
BENCHMARK(BM_NameOrderedListAgainstParsingTheDates)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kinvela

BENCHMARK_MAIN();
