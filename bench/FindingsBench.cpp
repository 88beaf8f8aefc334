// The text search and the data validation over the generated database at full size, each
// timed in turn with its floor: for the search one memmem pass over the same texts, for
// the validation parsing every date of the database once.

#include <benchmark/benchmark.h>

#include <string.h>

#include <string>
#include <vector>

#include "TimeInTurn.h"
#include "core/database/SampleDatabase.h"
#include "core/database/Validation.h"
#include "core/editing/TextSearch.h"

namespace kinvela {

namespace {

// Every field code the search looks at in a person.
constexpr int kSearchedFields[] = {1,  2,  4,  6,  8,  3,  5,  7,  9,  19, 21,
                                   23, 25, 17, 18, 10, 11, 12, 13, 14, 15};

struct FullSize {
  SampleDatabaseOptions options;
  Database database = makeSampleDatabase(options);
};

FullSize& fullSize() {
  static FullSize instance;
  return instance;
}

// The texts of every field a search with every group and the families reads.
std::vector<std::string> searchedTexts(const Database& database) {
  std::vector<std::string> texts;
  for (const Person* person : database.persons) {
    if (!person || !person->isInUse()) continue;
    for (int code : kSearchedFields) texts.push_back(person->fieldText(code, false));
  }
  for (const Family* family : database.families) {
    if (!family || !family->isInUse()) continue;
    for (const std::string& text : {family->marriageDate(), family->divorceDate(),
                                    family->marriagePlace(), family->marriageSource()}) {
      texts.push_back(text);
    }
  }
  return texts;
}

// Every date text the validation reads.
std::vector<std::string> dateTexts(const Database& database) {
  std::vector<std::string> dates;
  for (const Person* person : database.persons) {
    if (!person || !person->isInUse()) continue;
    for (int k = 1; k <= Person::kEventCount; ++k) dates.push_back(person->event(k)->date());
  }
  for (const Family* family : database.families) {
    if (!family || !family->isInUse()) continue;
    dates.push_back(family->marriageDate());
    dates.push_back(family->divorceDate());
  }
  return dates;
}

// A key that is in no text, so every field of every person and family is read.
void BM_SearchAgainstMemmem(benchmark::State& state) {
  const Database& database = fullSize().database;
  const std::string key = searchKey("qzxjv");
  const std::vector<std::string> texts = searchedTexts(database);
  std::size_t bytes = 0;
  for (const std::string& text : texts) bytes += text.size();
  timeInTurn(
      state,
      [&] { benchmark::DoNotOptimize(searchDatabase(database, key, SearchScope::everything())); },
      [&] {
        int found = 0;
        for (const std::string& text : texts) {
          found += memmem(text.data(), text.size(), key.data(), key.size()) != nullptr;
        }
        benchmark::DoNotOptimize(found);
      },
      [] {});
  state.counters["fields"] = static_cast<double>(texts.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SearchAgainstMemmem)->Unit(benchmark::kMillisecond);

void BM_ValidationAgainstParsing(benchmark::State& state) {
  const FullSize& full = fullSize();
  const std::vector<std::string> dates = dateTexts(full.database);
  std::size_t findings = 0;
  timeInTurn(
      state,
      [&] {
        const auto found =
            validationFindings(full.database, full.options.dateFormat, full.options.today);
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
      },
      [&] {
        std::int64_t sum = 0;
        for (const std::string& date : dates) {
          sum += parseDateValue(date, full.options.dateFormat, full.options.today).sortValue;
        }
        benchmark::DoNotOptimize(sum);
      },
      [] {});
  state.counters["dates"] = static_cast<double>(dates.size());
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_ValidationAgainstParsing)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kinvela

BENCHMARK_MAIN();
