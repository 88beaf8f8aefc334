// The person list (all data) and the family groups of the full-size database paginated
// on the test surface, each against the floor of measuring every text it prints once.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TimeInTurn.h"
#include "core/database/SampleDatabase.h"
#include "core/draw/RecordingSurface.h"
#include "core/printouts/PrintSetup.h"
#include "core/printouts/ReportPreview.h"
#include "core/printouts/ReportRun.h"
#include "core/shell/Profile.h"

namespace kinvela {

namespace {

// The test surface's fixed metrics as the printer's information context has them: it
// measures and ignores drawing, so pagination on it times the run's own work. Drawn
// texts are only counted.
class CountingSurface : public RecordingSurface {
 public:
  using RecordingSurface::drawText;
  int drawText(const Rect& rect, std::string_view /*text*/, TextFormat /*format*/) override {
    ++drawn;
    return rect.height();
  }
  void rectangle(const Rect& /*rect*/) override { ++drawn; }
  void drawLine(Point /*from*/, Point /*to*/) override { ++drawn; }

  long drawn = 0;
};

struct FullSizeReport {
  Database database = makeSampleDatabase(SampleDatabaseOptions{});
  Profile profile;
  Today today{2000, 6, 30};
  RecordingSurface surface;
  CountingSurface counting;
  PrintJob job;
  ReportContext context{database, profile, today, {}};

  FullSizeReport() {
    profile.dateFormat = 1;
    job.include = Include::allPersons;
    job.dataFlags.fill(true);
    job.setChoice(DataChoice::picture, false);
    job.setChoice(DataChoice::ancestorNumber, false);
    job.setHeadline(true);
    job.printoutFont = profile.printoutFont;
    setPrinterMeasures(job, surface.deviceCaps());
    setPrintGeometry(job);
  }

  void choose(ReportKind kind) {
    job.kind = kind;
    collectPrintSet(job, database, profile, today);
  }

  // Every page of the printout, every text drawn; the pages.
  int paginate() { return printReport(job, context, counting); }

  // The texts a whole run draws, with their fonts.
  std::vector<DrawOp> printedTexts() {
    std::vector<DrawOp> texts;
    auto printout = makeReportPrintout(job, context);
    printout->beginPrinting(surface);
    for (int page = 1;; ++page) {
      surface.clearOps();
      printout->printPage(page, surface);
      for (DrawOp& op : surface.opsOf(DrawOp::Kind::textInRect)) texts.push_back(std::move(op));
      if (!printout->hasNextPage(page)) break;
    }
    printout->endPrinting(surface);
    surface.clearOps();
    return texts;
  }
};

FullSizeReport& fullSize() {
  static FullSizeReport instance;
  return instance;
}

// The floor: each printed text measured once in its font; the sum of the widths, so the
// work cannot be left out.
long measureEveryText(Surface& surface, const std::vector<DrawOp>& texts) {
  long total = 0;
  for (const DrawOp& op : texts) {
    if (!(surface.font() == op.font)) surface.setFont(op.font);
    total += surface.textWidth(op.text);
  }
  return total;
}

// Target: the whole run within 2x of that floor. Read work_ms, floor_ms and ratio.
void paginateAgainstMeasuring(benchmark::State& state, ReportKind kind) {
  FullSizeReport& full = fullSize();
  full.choose(kind);
  const std::vector<DrawOp> texts = full.printedTexts();
  int pages = 0;
  timeInTurn(
      state, [&] { pages = full.paginate(); },
      [&] { benchmark::DoNotOptimize(measureEveryText(full.surface, texts)); }, [] {});
  state.counters["persons"] = full.job.set.count();
  state.counters["pages"] = pages;
  state.counters["texts"] = static_cast<double>(texts.size());
}

void BM_PersonListAllDataAgainstMeasuring(benchmark::State& state) {
  paginateAgainstMeasuring(state, ReportKind::personList);
}
BENCHMARK(BM_PersonListAllDataAgainstMeasuring)->Unit(benchmark::kMillisecond);

void BM_FamilyGroupsAgainstMeasuring(benchmark::State& state) {
  paginateAgainstMeasuring(state, ReportKind::familyGroup);
}
BENCHMARK(BM_FamilyGroupsAgainstMeasuring)->Unit(benchmark::kMillisecond);

// What the printout window does before its first page shows: one whole preview run of
// the full-size person list, which stops after 15 sheets and estimates the rest.
void BM_PersonListPreview(benchmark::State& state) {
  FullSizeReport& full = fullSize();
  full.choose(ReportKind::personList);
  PreviewResult result;
  for (auto _ : state) {
    setPreviewScale(full.job, 640);
    result = drawPreview(full.job, full.context, full.counting, full.surface);
    setPrintGeometry(full.job);
  }
  state.counters["sheets"] = result.pagesDrawn;
  state.counters["estimated_pages"] = result.pageCount;
}
BENCHMARK(BM_PersonListPreview)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kinvela

BENCHMARK_MAIN();
