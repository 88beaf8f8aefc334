// Opening the tree window on the complete tree of the full-size database: building and
// laying the tree out with the screen's fonts, then the first paint of the window; and
// the first paint of its overview.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "core/database/SampleDatabase.h"
#include "core/dates/Today.h"
#include "core/shell/Profile.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/Help.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/trees/TreeContext.h"
#include "gui/trees/TreeWindow.h"

namespace kinvela {

namespace {

struct FullSizeProgram {
  Database database = makeSampleDatabase(SampleDatabaseOptions{});
  Profile profile;
  Today today{2000, 6, 30};
  std::int16_t lastPickedRow = 0;
  SystemDialogs dialogs;
  Help help{dialogs};
  TreeContext context{database, profile, today, lastPickedRow, dialogs, help, {}};
};

// The installation's box contents: ID number, birth date, death date.
TreeRequest completeTreeRequest() {
  TreeRequest request;
  request.person = 1;
  request.kind = kCompleteTree;
  for (int k : {TreeOptions::kIdNumber, 2, 6}) request.options.setFlag(k, true);
  return request;
}

void BM_OpenCompleteTreeWindow(benchmark::State& state) {
  static FullSizeProgram program;
  const TreeRequest request = completeTreeRequest();
  for (auto _ : state) {
    auto* window = new TreeWindow(request, program.context);
    QImage picture(window->size(), QImage::Format_RGB32);
    window->render(&picture);
    benchmark::DoNotOptimize(picture.bits());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenCompleteTreeWindow)->Unit(benchmark::kMillisecond);

// The overview draws every box, shrunk; the first paint after switching to it.
void BM_FirstOverviewPaint(benchmark::State& state) {
  static FullSizeProgram program;
  const TreeRequest request = completeTreeRequest();
  for (auto _ : state) {
    state.PauseTiming();
    auto* window = new TreeWindow(request, program.context);
    QImage picture(window->size(), QImage::Format_RGB32);
    state.ResumeTiming();
    window->runCommand(TreeWindow::kToggleMode);
    window->render(&picture);
    benchmark::DoNotOptimize(picture.bits());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOverviewPaint)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kinvela

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  kinvela::initDialogLook();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
