// The complete tree of the full-size database on the test surface: one layout run
// against the floor of measuring every box's text lines once, and the whole of opening
// the tree (building and laying out).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "TimeInTurn.h"
#include "core/database/SampleDatabase.h"
#include "core/draw/RecordingSurface.h"
#include "core/trees/ScreenTree.h"
#include "core/trees/TreeBuilder.h"

namespace kinvela {

namespace {

// The installation's box contents: ID number, birth date, death date.
TreeRequest completeTreeRequest() {
  TreeRequest request;
  request.person = 1;
  request.kind = kCompleteTree;
  request.generations = 99;
  for (int k : {TreeOptions::kIdNumber, 2, 6}) request.options.setFlag(k, true);
  return request;
}

struct FullSizeTree {
  Database database = makeSampleDatabase(SampleDatabaseOptions{});
  RecordingSurface surface;
  TreeRequest request = completeTreeRequest();
};

FullSizeTree& fullSize() {
  static FullSizeTree instance;
  return instance;
}

// The floor: each box's lines taken from its person and measured once, the least any
// layout must do. Gives the widest line, so the work cannot be left out.
int measureEveryLine(const TreeLayout& tree, const Surface& surface) {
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

// The target: a layout run (measuring, placing, columns) within 2x of that floor. Read
// work_ms, floor_ms and ratio; the time column is the two together.
void BM_CompleteTreeLayoutAgainstMeasuring(benchmark::State& state) {
  FullSizeTree& full = fullSize();
  TreeLayout tree(full.database, full.surface);
  buildTree(full.request, full.request.generations + 1, tree);
  timeInTurn(
      state, [&] { layOutScreenTree(tree); },
      [&] {
        full.surface.setFont(screenBoxFont());
        benchmark::DoNotOptimize(measureEveryLine(tree, full.surface));
      },
      [] {});
  state.counters["boxes"] = tree.nodeCount;
  state.counters["rows"] = tree.generationCount;
}
BENCHMARK(BM_CompleteTreeLayoutAgainstMeasuring)->Unit(benchmark::kMillisecond);

// What opening the tree window costs before it draws: building the tree and laying it out.
void BM_CompleteTreeBuildAndLayout(benchmark::State& state) {
  FullSizeTree& full = fullSize();
  for (auto _ : state) {
    TreeLayout tree(full.database, full.surface);
    buildScreenTree(full.request, tree);
    benchmark::DoNotOptimize(tree.totalHeight);
  }
}
BENCHMARK(BM_CompleteTreeBuildAndLayout)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kinvela

BENCHMARK_MAIN();
