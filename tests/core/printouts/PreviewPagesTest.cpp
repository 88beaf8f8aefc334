// The preview must show the pages the printer will print: the same texts on every page,
// in the same order and at the same place relative to the page, at any window width.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/database/SampleDatabase.h"
#include "core/draw/RecordingSurface.h"
#include "core/printouts/PrintSetup.h"
#include "core/printouts/ReportPreview.h"
#include "core/printouts/ReportRun.h"
#include "core/shell/Profile.h"

namespace kinvela {
namespace {

constexpr DeviceCaps kA4At300By600{2480, 7016, 210, 297, 300, 600};
constexpr DeviceCaps kA4At300{2480, 3508, 210, 297, 300, 300};
constexpr DeviceCaps kLetterAt360By180{3060, 1980, 216, 279, 360, 180};

struct PreviewCase {
  const char* name;
  ReportKind kind;
  DeviceCaps printer;
  int points;
  int clientWidth;
  bool pagesCounted;  // the status bar counts pages, not records
};

void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

struct PlacedText {
  std::string text;
  double top;  // printer pixels from the page's top
};

using Pages = std::vector<std::vector<PlacedText>>;

class PreviewPages : public ::testing::TestWithParam<PreviewCase> {
 protected:
  PreviewPages() : printer(GetParam().printer) {
    profile.dateFormat = 1;
    // A font of `points` on the printer, as the font chooser gives it.
    const int height = static_cast<int>(std::lround(GetParam().points * printer.deviceCaps().pixelsPerInchY / 72.0));
    profile.printoutFont = makeFont("Arial", -height, 400);
    job.kind = GetParam().kind;
    job.include = Include::allPersons;
    job.dataFlags.fill(true);
    job.setChoice(DataChoice::picture, false);
    job.setHeadline(true);
    EXPECT_TRUE(collectPrintSet(job, database, profile, today));
    job.printoutFont = profile.printoutFont;
    setPrinterMeasures(job, printer.deviceCaps());
  }

  Pages printed() {
    setPrintGeometry(job);
    Pages pages;
    auto printout = makeReportPrintout(job, context);
    printout->beginPrinting(printer);
    for (int page = 1; page <= 100; ++page) {
      printer.clearOps();
      printout->printPage(page, printer);
      auto& texts = pages.emplace_back();
      for (const DrawOp& op : printer.opsOf(DrawOp::Kind::textInRect)) {
        texts.push_back({op.text, double(op.rect.top)});
      }
      if (!printout->hasNextPage(page)) break;
    }
    printout->endPrinting(printer);
    return pages;
  }

  // Each sheet's texts, their tops taken back to printer pixels of the page.
  Pages previewed(PreviewResult& result) {
    setPreviewScale(job, GetParam().clientWidth);
    RecordingSurface paint{DeviceCaps{GetParam().clientWidth, 100000, 100, 100, 96, 96}};
    result = drawPreview(job, context, paint, printer);
    const int marginY = static_cast<int>(std::lround(6 * job.yPxPerMm * job.scaleY));
    Pages pages(static_cast<std::size_t>(result.pagesDrawn));
    for (const DrawOp& op : paint.opsOf(DrawOp::Kind::textInRect)) {
      const int sheet = (op.rect.top - kPreviewMargin) / (result.sheetHeight + kPreviewMargin);
      const int pageTop = kPreviewMargin + sheet * (result.sheetHeight + kPreviewMargin) + marginY;
      pages.at(static_cast<std::size_t>(sheet)).push_back({op.text, (op.rect.top - pageTop) / job.scaleY});
    }
    return pages;
  }

  Database database = makeSampleDatabase(SampleDatabaseOptions{.personCount = 60});
  Profile profile;
  Today today{2000, 6, 30};
  RecordingSurface printer;
  PrintJob job;
  ReportContext context{database, profile, today, {}};
};

TEST_P(PreviewPages, BreakWhereThePrinterDoes) {
  const Pages print = printed();
  ASSERT_GT(print.size(), 1u);
  PreviewResult result;
  const Pages preview = previewed(result);
  const std::size_t shown = std::min<std::size_t>(print.size(), kPreviewPageLimit);
  ASSERT_EQ(preview.size(), shown);
  // One preview pixel is this many printer pixels: how far a drawn top may be off.
  const double pixel = 1 / job.scaleY;
  for (std::size_t page = 0; page < shown; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    ASSERT_EQ(preview[page].size(), print[page].size());
    for (std::size_t i = 0; i < print[page].size(); ++i) {
      EXPECT_EQ(preview[page][i].text, print[page][i].text);
      EXPECT_NEAR(preview[page][i].top, print[page][i].top, pixel);
    }
  }
  if (GetParam().pagesCounted && print.size() <= 13) {
    EXPECT_EQ(result.pageCount, static_cast<int>(print.size()));
  }
}

// A paint of part of the window draws only the lines in it, laid out as in a whole paint.
TEST_P(PreviewPages, APartialPaintDrawsTheLinesInItsClipOnly) {
  setPreviewScale(job, GetParam().clientWidth);
  RecordingSurface whole{DeviceCaps{GetParam().clientWidth, 100000, 100, 100, 96, 96}};
  const PreviewResult full = drawPreview(job, context, whole, printer);
  // A band across the second sheet, or the first when there is one only.
  const int top = kPreviewMargin + (full.pagesDrawn > 1 ? full.sheetHeight + kPreviewMargin : 0) +
                  full.sheetHeight / 3;
  const Rect band{0, top, GetParam().clientWidth, top + full.sheetHeight / 4};
  RecordingSurface part{DeviceCaps{GetParam().clientWidth, 100000, 100, 100, 96, 96}};
  part.setClip(band);
  const PreviewResult partial = drawPreview(job, context, part, printer);
  EXPECT_EQ(partial.pagesDrawn, full.pagesDrawn);
  EXPECT_EQ(partial.pageCount, full.pageCount);
  std::vector<std::string> expected, drawn;
  for (const DrawOp& op : whole.opsOf(DrawOp::Kind::textInRect)) {
    if (op.rect.intersects(band)) expected.push_back(op.text);
  }
  for (const DrawOp& op : part.opsOf(DrawOp::Kind::textInRect)) {
    if (op.rect.intersects(band)) drawn.push_back(op.text);
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(drawn, expected);
  // Beyond the band only the headline and a sheet's name box, drawn on every page, may be.
  const auto texts = part.opsOf(DrawOp::Kind::textInRect);
  const auto outside = std::count_if(texts.begin(), texts.end(),
                                     [&](const DrawOp& op) { return !op.rect.intersects(band); });
  EXPECT_LE(outside, 4 * full.pagesDrawn);
}

// A window with no room for a page beside its margins draws no line of a record (only what
// is never clipped: headline, name box), yet lays the pages out.
TEST_P(PreviewPages, AWindowWithNoRoomForAPageCountsThePagesAndDrawsNoLine) {
  const std::size_t printedPages = printed().size();
  for (int clientWidth : {40, 25}) {
    SCOPED_TRACE("width " + std::to_string(clientWidth));
    setPreviewScale(job, clientWidth);
    RecordingSurface paint;
    const PreviewResult result = drawPreview(job, context, paint, printer);
    EXPECT_EQ(result.pagesDrawn, std::min<int>(static_cast<int>(printedPages), kPreviewPageLimit));
    EXPECT_LE(paint.opsOf(DrawOp::Kind::textInRect).size(), 4u * std::size_t(result.pagesDrawn));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, PreviewPages,
    ::testing::Values(
        PreviewCase{"listAt300By600Dpi", ReportKind::personList, kA4At300By600, 10, 640, true},
        PreviewCase{"listNarrowWindow", ReportKind::personList, kA4At300By600, 10, 257, true},
        PreviewCase{"listAwkwardWidth", ReportKind::personList, kA4At300, 10, 641, true},
        PreviewCase{"listWideWindow", ReportKind::personList, kA4At300By600, 12, 1999, true},
        PreviewCase{"listCoarseVertical", ReportKind::personList, kLetterAt360By180, 9, 733, true},
        PreviewCase{"familyGroupsAwkward", ReportKind::familyGroup, kA4At300By600, 10, 333, false},
        PreviewCase{"familyGroupsWide", ReportKind::familyGroup, kLetterAt360By180, 11, 1234, false},
        PreviewCase{"personIndex", ReportKind::personIndex, kA4At300By600, 14, 517, true},
        PreviewCase{"missingData", ReportKind::missingData, kA4At300, 16, 901, true},
        PreviewCase{"descendantChart", ReportKind::descendantChart, kA4At300By600, 10, 379, true},
        PreviewCase{"personSheets", ReportKind::personSheets, kLetterAt360By180, 10, 455, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
