// The person pick list at full size: rebuilding it in each of the five orders against a
// plain sort of the same texts, and the incremental search of every keystroke.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TimeInTurn.h"
#include "core/database/SampleDatabase.h"
#include "core/editing/PersonPickList.h"
#include "core/shell/Profile.h"

namespace kinvela {

namespace {

// The generated database, made once for all benchmarks, and the settings its lists are
// made with: the generator's date format, so every row carries its years.
struct FullSizeList {
  SampleDatabaseOptions options;
  Database database = makeSampleDatabase(options);
  Profile profile;

  FullSizeList() { profile.dateFormat = options.dateFormat; }
};

FullSizeList& fullSize() {
  static FullSizeList instance;
  return instance;
}

PersonPickList builtList(ListMode mode) {
  PersonPickList list(fullSize().database.persons, fullSize().profile, fullSize().options.today,
                      PickFilter::inUse);
  list.setListMode(mode);
  list.rebuild(0);
  return list;
}

// The list's texts in person-number order, as the rebuild meets them.
std::vector<std::string> textsInNumberOrder(const PersonPickList& list) {
  std::vector<const PersonListItem*> items;
  for (const PersonListItem& item : list.items()) items.push_back(&item);
  std::sort(items.begin(), items.end(), [](const PersonListItem* a, const PersonListItem* b) {
    return a->person->number() < b->person->number();
  });
  std::vector<std::string> texts;
  for (const PersonListItem* item : items) texts.push_back(item->text);
  return texts;
}

// The target: a rebuild (every person read, its row text made, the rows sorted in the
// list order) against copying the finished texts in the same order and sorting them with
// a plain std::sort, timed in turn. Read work_ms, floor_ms and their ratio; the time
// column is the two together. In the ID-number order the texts begin with the number and
// come already sorted, so there the floor is little more than the copy and the ratio
// mostly the cost of reading the persons and their two dates.
void BM_RebuildAgainstPlainSort(benchmark::State& state) {
  PersonPickList list = builtList(static_cast<ListMode>(state.range(0)));
  const std::vector<std::string> texts = textsInNumberOrder(list);
  timeInTurn(
      state, [&] { benchmark::DoNotOptimize(list.rebuild(0)); },
      [&] {
        std::vector<std::string> sorted = texts;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
      },
      [] {});
  state.counters["rows"] = list.rowCount();
}
BENCHMARK(BM_RebuildAgainstPlainSort)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Typing a surname letter by letter in the last-name order, then a person's number in
// the first-name order: one search per keystroke.
void BM_SearchPerKeystroke(benchmark::State& state) {
  const PersonPickList byLastName = builtList(ListMode::lastName);
  const PersonPickList byFirstName = builtList(ListMode::firstName);
  const std::string surname = byLastName.items().at(byLastName.rowCount() / 2)->text.substr(0, 12);
  const std::string number = "12345";
  for (auto _ : state) {
    for (std::size_t typed = 1; typed <= surname.size(); ++typed) {
      benchmark::DoNotOptimize(byLastName.findByTypedText(surname.substr(0, typed)));
    }
    for (std::size_t typed = 1; typed <= number.size(); ++typed) {
      benchmark::DoNotOptimize(byFirstName.findByTypedText(number.substr(0, typed)));
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(surname.size() + number.size()));
}
BENCHMARK(BM_SearchPerKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kinvela

BENCHMARK_MAIN();
