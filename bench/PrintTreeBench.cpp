// Printed trees on an A4 page at 300 dots per inch of the test surface, in the
// installation's tree font: the book form of the complete tree of the full-size
// database, and the ascendant sun of 12 full generations, each against the floor of
// measuring every box's text lines once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <string>

#include "TimeInTurn.h"
#include "core/database/SampleDatabase.h"
#include "core/draw/RecordingSurface.h"
#include "core/shell/Profile.h"
#include "core/trees/PrintPages.h"
#include "core/trees/TreeBuilder.h"

namespace kinvela {

namespace {

constexpr int kSunGenerations = 12;
const Today kToday{2000, 1, 1};

// The installation's box contents: ID number, birth date, death date.
TreeOptions installationOptions() {
  TreeOptions options;
  for (int k : {TreeOptions::kIdNumber, 2, 6}) options.setFlag(k, true);
  return options;
}

LogFont treeFont() { return Profile{}.treeFont; }

// The floor: each box's lines taken from its person and measured once in the tree font.
// Gives the widest line, so the work cannot be left out.
int measureEveryLine(const TreeLayout& tree, Surface& surface) {
  surface.setFont(treeFont());
  int widest = 0;
  for (const auto& root : tree.roots) {
    forEachNode(static_cast<const TreeNode&>(*root), [&](const TreeNode& node) {
      widest = std::max(widest, surface.textWidth(node.person->nameWithNumber(true)));
      for (int field = 2; field <= TreeOptions::kLastTextField; ++field) {
        if (!tree.options.flag(field)) continue;
        const std::string text = node.person->fieldText(field, true);
        if (!text.empty()) widest = std::max(widest, surface.textWidth(text));
      }
    });
  }
  return widest;
}

// Person n has father 2n and mother 2n + 1 up to the twelfth generation.
Database fullPedigree() {
  Database database;
  const int persons = (1 << kSunGenerations) - 1;
  for (int n = 1; n <= persons; ++n) {
    Person& person = *database.persons.addPerson();
    person.setTextSlot(Person::kNameSlot, "Ancestor number " + std::to_string(n));
    person.setMale(n % 2 == 0 || n == 1);
    person.event(Person::kBirth)
        ->setDate(std::to_string(1 + n % 28) + " Mar " +
                  std::to_string(2000 - 30 * (std::bit_width(static_cast<unsigned>(n)) - 1)));
  }
  for (int n = 1; 2 * n + 1 <= persons; ++n) {
    Family& family = *database.families.addFamily();
    family.setHusband(*database.persons.personByNumber(2 * n));
    family.setWife(*database.persons.personByNumber(2 * n + 1));
    family.addChild(*database.persons.personByNumber(n), database.persons, 1, kToday);
  }
  return database;
}

void benchPrintLayout(benchmark::State& state, const Database& database, TreeRequest request,
                      PrintOutput output) {
  RecordingSurface surface;
  TreeLayout tree(database, surface);
  buildTree(request, request.generations, tree);
  timeInTurn(
      state, [&] { layoutPages(tree, treeFont(), output); },
      [&] { benchmark::DoNotOptimize(measureEveryLine(tree, surface)); }, [] {});
  state.counters["boxes"] = tree.nodeCount;
  state.counters["pages"] = static_cast<double>(pageCount(tree));
  state.counters["rings"] = tree.lastRing;
}

void BM_BookFormOfTheCompleteTree(benchmark::State& state) {
  static const Database database = makeSampleDatabase(SampleDatabaseOptions{});
  benchPrintLayout(state, database, TreeRequest{1, kCompleteTree, 99, installationOptions()},
                   PrintOutput::book);
}
BENCHMARK(BM_BookFormOfTheCompleteTree)->Unit(benchmark::kMillisecond);

void BM_AscendantSunOf12Generations(benchmark::State& state) {
  static const Database database = fullPedigree();
  benchPrintLayout(state, database,
                   TreeRequest{1, kAncestorSun, kSunGenerations, installationOptions()},
                   PrintOutput::ascendantSun);
}
BENCHMARK(BM_AscendantSunOf12Generations)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kinvela

BENCHMARK_MAIN();
