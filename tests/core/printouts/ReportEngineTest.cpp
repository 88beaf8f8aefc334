/*
 * Drives the page engine with records of known line counts and checks where lines, headlines and
 * page breaks fall, then checks the conversion of millimetres, the page estimate and a whole
 * preview run. LinesPrintout supplies the records, run() takes it through beginPrinting, the pages
 * and endPrinting, and the drawing operations recorded for each page become a PrintedPage to ask
 * for texts and positions. Page height and headline are read from the shared job, so a test sets
 * them before it calls run().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportPreview.h"
#include "core/printouts/ReportRun.h"

namespace kinvela {
namespace {

using test::PrintedPage;

// Records of given line counts, line j of record i drawn as "i.j".
class LinesPrintout : public ListPrintout {
 public:
  LinesPrintout(PrintJob& job, const ReportContext& context, std::vector<int> lines)
      : ListPrintout(job, context, "lines"), lines_(std::move(lines)) {}

 private:
  bool layOutRecord(int index) override {
    for (int j = 1; j <= lines_[static_cast<std::size_t>(index)]; ++j) {
      if (!nextLine()) return false;
      drawText(xAt(15), std::to_string(index + 1) + "." + std::to_string(j), 'N');
    }
    return true;
  }

  // One count per record; the index is not checked, so job.set must not have more entries than
  // this.
  std::vector<int> lines_;
};

class ReportEngine : public test::ReportFixture {
 protected:
  std::vector<PrintedPage> run(const std::vector<int>& lines) {
    // Only the number of entries matters here, as the texts come from the line counts; default
    // hits will do.
    job.set.entries = std::vector<SearchHit>(lines.size());
    LinesPrintout printout(job, context, lines);
    printout.beginPrinting(surface);
    std::vector<PrintedPage> pages;
    // The limit keeps a run that would never end from hanging the test.
    for (int page = 1; page <= 50; ++page) {
      // Without this a page would also hold the operations of the pages before it.
      surface.clearOps();
      printout.printPage(page, surface);
      pages.emplace_back(surface.ops());
      if (!printout.hasNextPage(page)) break;
    }
    printout.endPrinting(surface);
    return pages;
  }

  // The record texts of a page ("1.1", ...), headline left out.
  static std::vector<std::string> lineTexts(const PrintedPage& page) {
    std::vector<std::string> texts;
    for (const auto& t : page.texts) {
      // A record text has a point and no space: "2.5" is kept, "Page 2" and "5 Mar 1996" are not.
      if (t.text.find('.') != std::string::npos && t.text.find(' ') == std::string::npos) {
        texts.push_back(t.text);
      }
    }
    return texts;
  }
};

struct FitCase {
  const char* name;
  int pageHeight;
  bool headline;
  int linesOnFirstPage;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// ReportEngine is already a Test, so the parameter comes in through the interface; TestWithParam
// would add a second Test base.
class LineFit : public ReportEngine, public ::testing::WithParamInterface<FitCase> {};

// Twelve 48-pixel lines take 576 pixels.
TEST_P(LineFit, ALineFitsWhenItsBottomIsAtMostThePageBottom) {
  const FitCase& c = GetParam();
  setPageHeight(c.pageHeight);
  job.setHeadline(c.headline);
  // Forty lines are more than any of the pages holds, so the first page is filled to its limit.
  const auto pages = run({40});
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(lineTexts(pages[0]).size(), static_cast<std::size_t>(c.linesOnFirstPage));
}

// At 575 the twelfth line would end at 576, one pixel too low, so 11 remain. The headline's two
// lines take 96 of 576 pixels, and 480 / 48 leaves 10.
INSTANTIATE_TEST_SUITE_P(
    PageBottom, LineFit,
    ::testing::Values(FitCase{"bottomEqualsPageBottom", 576, false, 12},
                      FitCase{"oneUnitShort", 575, false, 11},
                      FitCase{"oneUnitToSpare", 577, false, 12},
                      FitCase{"headlineTakesTwoLines", 576, true, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportEngine, TheFirstRecordLineIsTheThirdLineWithAHeadlineAndTheFirstWithout) {
  job.setHeadline(true);
  auto pages = run({1});
  ASSERT_TRUE(pages[0].has("1.1"));
  EXPECT_EQ(pages[0].get("1.1").rect.top, 2 * kLine);

  job.setHeadline(false);
  job.showPageNumber = true;  // any one of the three makes the headline
  pages = run({1});
  EXPECT_EQ(pages[0].get("1.1").rect.top, 2 * kLine);
  EXPECT_TRUE(pages[0].has("Page 1"));

  // This also takes back showPageNumber, set above; otherwise the headline would stay.
  job.setHeadline(false);
  pages = run({1});
  EXPECT_EQ(pages[0].get("1.1").rect.top, 0);
  EXPECT_FALSE(pages[0].has("Page 1"));
}

TEST_F(ReportEngine, TheHeadlineShowsDateTitleAndPageNumberOnOneLine) {
  job.setHeadline(true);
  job.kind = ReportKind::validation;
  job.include = Include::none;
  // Of 12 lines a page the headline takes two, so ten lines of the first record fill page 1 and
  // the other five go to page 2.
  const auto pages = run({15, 1});
  ASSERT_EQ(pages.size(), 2u);
  const auto* date = pages[1].find("5 Mar 1996");
  const auto* title = pages[1].find("Data-validation");
  const auto* number = pages[1].find("Page 2");
  ASSERT_TRUE(date && title && number);
  EXPECT_EQ(date->rect, (Rect{101, 0, 901, kLine}));  // xAt(10) to the line's right end
  EXPECT_EQ(title->rect, date->rect);
  EXPECT_EQ(number->rect, date->rect);
  EXPECT_TRUE(title->bold);
  EXPECT_FALSE(date->bold);
  // The three texts share one rectangle, so only their alignment keeps them apart. The checks go
  // by drawing order: the second text is right-aligned, the third centred.
  const auto ops = pages[1].opsOf(DrawOp::Kind::textInRect);
  EXPECT_EQ(ops[0].format & kTextRight, 0);
  EXPECT_NE(ops[1].format & kTextRight, 0);
  EXPECT_NE(ops[2].format & kTextCentre, 0);
}

TEST_F(ReportEngine, ARecordBrokenAfterItsFourthLineContinuesWithItsFifthUnderTheHeadline) {
  job.setHeadline(true);
  setPageHeight(2 * kLine + 6 * kLine);  // six record lines a page
  const auto pages = run({2, 8, 1});
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(lineTexts(pages[0]),
            (std::vector<std::string>{"1.1", "1.2", "2.1", "2.2", "2.3", "2.4"}));
  EXPECT_EQ(lineTexts(pages[1]), (std::vector<std::string>{"2.5", "2.6", "2.7", "2.8", "3.1"}));
  EXPECT_EQ(pages[1].get("2.5").rect.top, 2 * kLine);
}

TEST_F(ReportEngine, ARecordLongerThanAPageTakesAPageFullOnEachPageAndLosesNothing) {
  setPageHeight(6 * kLine);
  const auto pages = run({15});
  // 15 lines at six to a page: 6 + 6 + 3.
  ASSERT_EQ(pages.size(), 3u);
  std::vector<std::string> all;
  for (const auto& page : pages) {
    const auto texts = lineTexts(page);
    EXPECT_LE(texts.size(), 6u);
    all.insert(all.end(), texts.begin(), texts.end());
  }
  ASSERT_EQ(all.size(), 15u);
  // Exact order over all pages shows that no line is lost or printed twice at a break.
  for (int j = 1; j <= 15; ++j) EXPECT_EQ(all[static_cast<std::size_t>(j - 1)], "1." + std::to_string(j));
}

TEST_F(ReportEngine, ALineHigherThanThePageEndsTheRunInsteadOfPrintingEmptyPagesForEver) {
  setPageHeight(kLine - 1);
  const auto pages = run({1, 1});
  // run() would give 50 pages if the engine went on for ever, so a small count proves that it
  // stopped by itself.
  EXPECT_LE(pages.size(), 3u);
  for (const auto& page : pages) EXPECT_TRUE(lineTexts(page).empty());
}

TEST_F(ReportEngine, ThePreviewLaysOutLikeTheFullPaintButDrawsOnlyLinesOnTheClipBox) {
  surface.setClip({0, 3 * kLine, 1000, 5 * kLine});
  const auto pages = run({8});
  surface.clearClip();
  EXPECT_EQ(lineTexts(pages[0]), (std::vector<std::string>{"1.4", "1.5"}));
  EXPECT_EQ(pages[0].get("1.4").rect.top, 3 * kLine);
}

TEST(ReportCoordinates, MillimetresRoundHalvesAwayFromZeroFromThePrintableAreasCorner) {
  Database database;
  Profile profile;
  PrintJob job;
  job.xPxPerMm = 11.81;
  job.yPxPerMm = 11.81;
  // Different scales for x and y, so that a mix-up of the two would show in the results.
  job.scaleX = 0.5;
  job.scaleY = 0.25;
  job.pageLeft = 20;
  job.pageTop = 40;
  job.set.entries = std::vector<SearchHit>(1);
  LinesPrintout printout(job, {database, profile, {}, {}}, {1});
  EXPECT_EQ(printout.dx(10), 59);    // 59.05
  EXPECT_EQ(printout.dy(10), 30);    // 29.525
  EXPECT_EQ(printout.xAt(10), 80);   // 20 + 1 + 59
  EXPECT_EQ(printout.yAt(10), 71);   // 40 + 1 + 30
  EXPECT_EQ(printout.scaledX(3), 2);  // 1.5 away from zero
  EXPECT_EQ(printout.scaledY(-6), -2);  // -1.5
}

struct EstimateCase {
  const char* name;
  ReportKind kind;
  int pagesDrawn;
  int records;
  int itemIndex;
  int shown;
};

void PrintTo(const EstimateCase& c, std::ostream* os) { *os << c.name; }

class PageEstimate : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(PageEstimate, TheStatusBarsPageCount) {
  const EstimateCase& c = GetParam();
  EXPECT_EQ(shownPageCount(c.kind, c.pagesDrawn, c.records, c.itemIndex), c.shown);
}

// An estimate is sheets * records / itemIndex, rounded to nearest: 15 * 300 / 101 = 44.55 gives
// 45, 14 * 100 / 51 = 27.45 gives 27. Up to 13 sheets the drawn count stands. With itemIndex past
// the last record it stands too, where the formula would give 14 * 20 / 21 = 13.
INSTANTIATE_TEST_SUITE_P(
    Preview, PageEstimate,
    ::testing::Values(
        EstimateCase{"fifteenSheetsAt101Of300", ReportKind::personList, 15, 300, 101, 45},
        EstimateCase{"thirteenSheetsAreCounted", ReportKind::personList, 13, 300, 101, 13},
        EstimateCase{"fourteenSheetsAreEstimated", ReportKind::personIndex, 14, 100, 51, 27},
        EstimateCase{"everyRecordDoneIsNoEstimate", ReportKind::personList, 14, 20, 21, 14},
        EstimateCase{"sheetsCountTheirRecords", ReportKind::personSheets, 15, 40, 16, 40},
        EstimateCase{"familyGroupsCountTheirRecords", ReportKind::familyGroup, 3, 7, 4, 7},
        EstimateCase{"blankWorksheetsAreTen", ReportKind::blankWorksheets, 15, 10, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

class Preview : public test::ReportFixture {};

TEST_F(Preview, StopsAtFifteenSheetsAndEstimatesTheRest) {
  for (int i = 1; i <= 300; ++i) addPerson("Person " + std::to_string(i));
  std::vector<PersonListItem> items;
  for (int i = 1; i <= 300; ++i) {
    items.emplace_back(ListMode::none, *database.persons.personByNumber(i), profile, today);
  }
  job.set.entries = std::move(items);
  job.kind = ReportKind::personList;
  job.setHeadline(true);
  setPreviewScale(job, 540);  // a page of 100 mm and 12 mm margins in 500 pixels
  EXPECT_DOUBLE_EQ(job.scaleX, 500.0 / 1120.0);
  EXPECT_DOUBLE_EQ(job.scaleY, job.scaleX);

  RecordingSurface paint;
  // Sheets go to paint, while the printer's surface is passed along beside it. The run also writes
  // to the job: pageCount and itemIndex are read from it below.
  const PreviewResult result = drawPreview(job, context, paint, surface);
  EXPECT_EQ(result.pagesDrawn, 15);
  const auto sheets = paint.opsOf(DrawOp::Kind::rectangle);
  ASSERT_EQ(sheets.size(), 15u);
  // 6 mm margins of round(26.79) pixels round a page of round(267.86) pixels.
  EXPECT_EQ(sheets[0].rect, (Rect{20, 20, 20 + 27 + 446 + 27, 20 + 27 + 268 + 27}));
  // The gap between sheets equals the 20 pixels above the first: sheet 1 ends at 342, sheet 2
  // starts at 362.
  EXPECT_EQ(sheets[1].rect.top, sheets[0].rect.bottom + 20);
  EXPECT_EQ(result.bottom, sheets[14].rect.bottom);
  EXPECT_EQ(job.pageCount, result.pageCount);
  EXPECT_EQ(result.pageCount,
            static_cast<int>(std::lround(15.0 * 300 / job.itemIndex)));
  EXPECT_GT(result.pageCount, 15);
  // The printer font is back as it was, the preview's scaled one only lived for the run.
  EXPECT_EQ(job.printoutFont.height, -40);
  EXPECT_FALSE(job.previewMode);
}

}  // namespace
}  // namespace kinvela
