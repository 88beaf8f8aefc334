// GEDCOM export and import of the full-size generated database, beside their floors: a
// plain buffered write of the same bytes, and reading the same file three times (once for
// each of the passes the import once made over the file) with plain buffered reads. Beside
// them the parts that lie with the database: replacing a file safely, and making the
// records an import makes. Everything runs on one thread.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BenchFile.h"
#include "TimeInTurn.h"
#include "core/database/FileBytes.h"
#include "core/database/SampleDatabase.h"
#include "core/gedcom/GedcomExport.h"
#include "core/gedcom/GedcomImport.h"

namespace kinvela {

namespace {

namespace fs = std::filesystem;

constexpr Today kToday{2000, 6, 30};

// The generated database, its GEDCOM text and that text as a file, made once.
struct FullSizeGedcom {
  Database database = makeSampleDatabase(SampleDatabaseOptions{});
  Profile profile;
  fs::path file = benchFile("kinvela_gedcom_bench", ".ged");
  fs::path copy = benchFile("kinvela_gedcom_bench_copy", ".ged");
  fs::path plainCopy = benchFile("kinvela_gedcom_bench_plain", ".ged");
  std::string text;

  FullSizeGedcom() {
    profile.userFieldTag = {3, 0, 0};  // the generator's user field 1 is a religion
    const auto set = collectExportSet(database, kIncludeAllPersons, nullptr);
    writeGedcom(file.string(), *set, profile, kToday);
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ~FullSizeGedcom() {
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(copy, ec);
    fs::remove(plainCopy, ec);
  }
};

FullSizeGedcom& fullSize() {
  static FullSizeGedcom instance;
  return instance;
}

void setBytes(benchmark::State& state, int passes = 1) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * passes *
                          static_cast<std::int64_t>(fullSize().text.size()));
  state.counters["persons"] = fullSize().database.persons.count();
  state.counters["families"] = fullSize().database.families.count();
}

// Export: the selection, the text and the file, replaced whole as the program does it.
void BM_GedcomExport(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  for (auto _ : state) {
    const auto set = collectExportSet(g.database, kIncludeAllPersons, nullptr);
    if (writeGedcom(g.copy.string(), *set, g.profile, kToday)) state.SkipWithError("cannot write");
  }
  setBytes(state);
}
BENCHMARK(BM_GedcomExport)->Unit(benchmark::kMillisecond);

void plainWrite(const fs::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  const std::size_t put = std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  benchmark::DoNotOptimize(put);
}

std::size_t threeReads(const fs::path& file, std::vector<char>& buffer) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  std::size_t total = 0;
  for (int pass = 0; pass < 3; ++pass) {
    std::rewind(in);
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in)) total += got;
  }
  std::fclose(in);
  return total;
}

// Its floor: the same bytes written through a buffered file.
void BM_PlainBufferedWrite(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  for (auto _ : state) plainWrite(g.plainCopy, g.text);
  setBytes(state);
}
BENCHMARK(BM_PlainBufferedWrite)->Unit(benchmark::kMillisecond);

// The database's part of the export: the same bytes put in place of the file as the
// export does it, through a new file that then replaces the old one.
void BM_ReplaceFileWrite(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(g.text.data()),
                                            g.text.size());
  for (auto _ : state) {
    if (replaceFile(g.plainCopy, bytes)) state.SkipWithError("cannot write");
  }
  setBytes(state);
}
BENCHMARK(BM_ReplaceFileWrite)->Unit(benchmark::kMillisecond);

// The share of the text: the export made in memory only.
void BM_GedcomText(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  for (auto _ : state) {
    const auto set = collectExportSet(g.database, kIncludeAllPersons, nullptr);
    const std::string text = gedcomText(*set, g.profile, kToday, "X.GED");
    benchmark::DoNotOptimize(text.data());
  }
  setBytes(state);
}
BENCHMARK(BM_GedcomText)->Unit(benchmark::kMillisecond);

// Import as a new database. Freeing the database afterwards is not timed.
void BM_GedcomImport(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  for (auto _ : state) {
    auto database = std::make_unique<Database>();
    const ImportOutcome outcome =
        importGedcom(g.file.string(), *database, g.profile, ImportOptions{});
    if (outcome.failure || outcome.result.linesNotHandled != 0)
      state.SkipWithError("import failed");
    benchmark::DoNotOptimize(database->persons.count());
    state.PauseTiming();
    database.reset();
    state.ResumeTiming();
  }
  setBytes(state);
}
BENCHMARK(BM_GedcomImport)->Unit(benchmark::kMillisecond);

// Its floor: the file read three times through a buffered file, 64 KiB at a time.
void BM_ThreeBufferedReads(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) benchmark::DoNotOptimize(threeReads(g.file, buffer));
  setBytes(state, 3);
}
BENCHMARK(BM_ThreeBufferedReads)->Unit(benchmark::kMillisecond);

// The database's part of the import: the persons and families it makes, here copied
// from the generated ones, which hold the same texts. No import can make them for less.
void BM_RecordsOfTheImport(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  for (auto _ : state) {
    std::vector<Person> persons;
    std::vector<Family> families;
    persons.reserve(static_cast<std::size_t>(g.database.persons.count()));
    families.reserve(static_cast<std::size_t>(g.database.families.count()));
    for (const Person* person : g.database.persons) {
      if (person) persons.push_back(*person);
    }
    for (const Family* family : g.database.families) {
      if (family) families.push_back(*family);
    }
    benchmark::DoNotOptimize(persons.data());
    benchmark::DoNotOptimize(families.data());
    state.PauseTiming();
    persons.clear();
    families.clear();
    state.ResumeTiming();
  }
  setBytes(state);
}
BENCHMARK(BM_RecordsOfTheImport)->Unit(benchmark::kMillisecond);

// The database imported from the full-size file; freeing it is not timed.
std::unique_ptr<Database> importedFullSize() {
  auto database = std::make_unique<Database>();
  importGedcom(fullSize().file.string(), *database, fullSize().profile, ImportOptions{});
  return database;
}

void BM_ExportAgainstPlainWrite(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  timeInTurn(
      state,
      [&] {
        const auto set = collectExportSet(g.database, kIncludeAllPersons, nullptr);
        if (writeGedcom(g.copy.string(), *set, g.profile, kToday))
          state.SkipWithError("cannot write");
      },
      [&] { plainWrite(g.plainCopy, g.text); }, [] {});
}
BENCHMARK(BM_ExportAgainstPlainWrite)->Unit(benchmark::kMillisecond);

void BM_ImportAgainstThreeReads(benchmark::State& state) {
  FullSizeGedcom& g = fullSize();
  std::vector<char> buffer(1 << 16);
  std::unique_ptr<Database> database;
  timeInTurn(
      state, [&] { database = importedFullSize(); },
      [&] { benchmark::DoNotOptimize(threeReads(g.file, buffer)); }, [&] { database.reset(); });
}
BENCHMARK(BM_ImportAgainstThreeReads)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kinvela

BENCHMARK_MAIN();
