// The printed bar chart and life lines on the report engine, recorded page by page on a
// printer of 10 pixels a millimetre with 10-pixel characters and 48-pixel lines.

#include "core/statistics/StatPrintouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../printouts/ReportFixture.h"
#include "StatFixture.h"
#include "core/printouts/ReportRun.h"
#include "core/statistics/StatComputation.h"

namespace kinvela::test {
namespace {

std::vector<DrawOp> textsAt(const PrintedPage& page, int x) {
  std::vector<DrawOp> found;
  for (const DrawOp& op : page.opsOf(DrawOp::Kind::text)) {
    if (op.points[0].x == x) found.push_back(op);
  }
  return found;
}

// 50 mm from the printable area's left edge.
int xAt50() { return 501; }

const DrawOp* textOp(const PrintedPage& page, const std::string& text) {
  static std::vector<DrawOp> texts;
  texts = page.opsOf(DrawOp::Kind::text);
  const auto found =
      std::find_if(texts.begin(), texts.end(), [&](const DrawOp& op) { return op.text == text; });
  return found == texts.end() ? nullptr : &*found;
}

class BarChartPrint : public ReportFixture {
 protected:
  // An A4 page, upright or on its side.
  void page(bool upright) {
    setPrinterMeasures(job, upright ? DeviceCaps{2100, 2970, 210, 297, 254, 254}
                                    : DeviceCaps{2970, 2100, 297, 210, 254, 254});
    setPrintGeometry(job);
  }
  // Months of birth: three in January, one in March.
  void monthsOfBirth() {
    result.statKind = kMonthOfBirth;
    result.title = "Month of birth for all persons";
    for (int i = 1; i <= kStatClasses; ++i) result.classLabel[static_cast<std::size_t>(i)] = "M" + std::to_string(i);
    result.classCount[1] = 75;
    result.classCount[3] = 25;
    result.basis = 4;
    prepareStatPrint(job, result);
  }

  StatResult result;
};

TEST_F(BarChartPrint, IsOnePageWithTheTitleFramedAndHatchedBarsWithoutShadows) {
  page(true);
  monthsOfBirth();
  const auto pages = print();
  ASSERT_EQ(pages.size(), 1u);
  const PrintedPage& p = pages[0];
  EXPECT_EQ(job.kind, ReportKind::barChart);
  // The box from 15 mm to 15 mm before the right edge, three printer lines high.
  const PrintedText title = p.get("Month of birth for all persons");
  EXPECT_EQ(title.rect, (Rect{151, 101, 1951, 101 + 3 * kLine}));
  EXPECT_TRUE(title.bold);
  ASSERT_EQ(p.opsOf(DrawOp::Kind::rectangle).size(), 1u);
  EXPECT_EQ(p.opsOf(DrawOp::Kind::rectangle)[0].rect, title.rect);

  const auto bars = p.opsOf(DrawOp::Kind::roundRectangle);
  ASSERT_EQ(bars.size(), 12u);
  for (int i = 1; i <= kStatClasses; ++i) {
    EXPECT_EQ(bars[static_cast<std::size_t>(i - 1)].brush,
              Brush::hatched(static_cast<HatchStyle>(i % 6), kBlack))
        << "class " << i;
  }
  // 130 mm of bars from 18 mm and eight characters on; 100 mm high, 30 mm below the box.
  const int x0 = 181 + 80;
  const int top = 245 + 300;
  EXPECT_EQ(bars[0].rect, (Rect{x0 + 1, top + 1000 - 750, x0 + 108, top + 1000}));  // 75 %
  for (const DrawOp& line : p.opsOf(DrawOp::Kind::line)) {
    if (line.pen.style == PenStyle::dot) {
      EXPECT_EQ(line.pen.colour, kBlack);
    }
  }
  // The axis to 100 in steps of 20, its values at 15 mm.
  std::vector<std::string> values;
  for (const DrawOp& op : textsAt(p, 151)) values.push_back(op.text);
  EXPECT_EQ(values, (std::vector<std::string>{"     100", "      80", "      60", "      40",
                                              "      20", "       0", "Percent"}));
  const DrawOp* percent = textOp(p, "Percent");
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->points[0].y, top - 80);
}

TEST_F(BarChartPrint, AnUprightPageHasItsLegendUnderTheChart) {
  page(true);
  monthsOfBirth();
  const PrintedPage p = print().at(0);
  const auto legend = textsAt(p, xAt50());
  ASSERT_EQ(legend.size(), 13u);
  const int bottom = 245 + 300 + 1000;
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(legend[i].text, "M" + std::to_string(i + 1));
    EXPECT_EQ(legend[i].points[0].y, bottom + 200 + static_cast<int>(i) * kLine);
  }
  EXPECT_EQ(legend[12].text, "Data is based upon 4 persons");
  EXPECT_EQ(legend[12].points[0].y, bottom + 200 + 13 * kLine);
  const DrawOp* january = textOp(p, "75 %");
  ASSERT_NE(january, nullptr);
  EXPECT_EQ(january->points[0], (Point{xAt50() + 90, bottom + 200}));
}

TEST_F(BarChartPrint, APageOnItsSideHasItsLegendCentredBesideTheChart) {
  page(false);
  monthsOfBirth();
  result.statKind = kChildrenPerMarriage;
  const PrintedPage p = print().at(0);
  const int right = 261 + 12 * 108;
  const auto legend = textsAt(p, right + 200);
  ASSERT_EQ(legend.size(), 13u);
  // (100 mm - 14 lines) / 2 below the chart's top.
  EXPECT_EQ(legend[0].points[0].y, 545 + (1000 - 14 * kLine) / 2);
  EXPECT_EQ(legend[12].text, "Data is based upon 4 marriages");
}

TEST_F(BarChartPrint, ALegendTallerThanTheChartStartsAtItsTop) {
  page(false);
  job.printoutFont = makeFont("Arial", -80, 400);  // 96-pixel lines: 14 pass 100 mm
  setPrintGeometry(job);
  monthsOfBirth();
  const PrintedPage p = print().at(0);
  const auto legend = textsAt(p, 261 + 12 * 108 + 200);
  ASSERT_FALSE(legend.empty());
  EXPECT_EQ(legend[0].points[0].y, 101 + 3 * 96 + 300);
}

// Life lines on the small fixture page: 60 mm of 48-pixel lines, so the headline, its
// empty line and the year header leave room for 9 persons a page.
class LifeLinePrint : public ReportFixture {
 protected:
  void persons(int n) {
    for (int i = 1; i <= n; ++i) {
      Person& p = addPerson("P" + std::to_string(i));
      p.event(Person::kBirth)->setDate("1 Jan " + std::to_string(1800 + i));
      p.event(Person::kDeath)->setDate(i % 2 ? "1 Jan " + std::to_string(1860 + i) : "");
    }
    StatRequest request;
    request.kind = kLifeLines;
    request.include = kAllPersons;
    ASSERT_EQ(computeStatistic(database, request, profile, today, result), StatOutcome::computed);
    prepareStatPrint(job, result);
  }

  StatResult result;
};

TEST_F(LifeLinePrint, PutsAPersonALineWithTheYearHeaderOnEveryPage) {
  persons(12);
  EXPECT_EQ(job.kind, ReportKind::lifeLines);
  EXPECT_EQ(job.include, Include::allPersons);
  const auto pages = print();
  ASSERT_EQ(pages.size(), 2u);
  std::vector<std::string> names;
  for (const PrintedPage& p : pages) {
    // The header: minYear on the axis start, a line under the headline's empty line.
    const DrawOp* first = textOp(p, std::to_string(result.minYear));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->points[0].y, 2 * kLine);
    EXPECT_EQ(first->textAlign.horizontal, HorizontalAlign::centre);
    for (const DrawOp& op : p.opsOf(DrawOp::Kind::text)) {
      if (op.text.starts_with("P")) names.push_back(op.text);
      EXPECT_EQ(op.font.weight, 400) << op.text << " in the normal font";
    }
    for (const DrawOp& fill : p.opsOf(DrawOp::Kind::fillRect)) {
      EXPECT_EQ(fill.brush, Brush::solid(kBlack));
    }
    EXPECT_TRUE(p.has("Lifelines for all persons"));
  }
  EXPECT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), "P1");
  EXPECT_EQ(textOp(pages[0], "P1")->points[0].y, 3 * kLine);
  EXPECT_EQ(textOp(pages[1], names[9])->points[0].y, 3 * kLine);
}

TEST_F(LifeLinePrint, RowLinesAreDottedBlackAndTheNamesStartAtTheLeftEdge) {
  persons(2);
  const PrintedPage p = print().at(0);
  EXPECT_EQ(textOp(p, "P1")->points[0].x, 1);
  int dotted = 0;
  for (const DrawOp& line : p.opsOf(DrawOp::Kind::line)) {
    if (line.pen.style != PenStyle::dot) continue;
    ++dotted;
    EXPECT_EQ(line.pen.colour, kBlack);
  }
  EXPECT_EQ(dotted, 2);
  // P1 has both years: a bar and two marks; P2 only a birth: a bar and one mark.
  EXPECT_EQ(p.opsOf(DrawOp::Kind::fillRect).size(), 5u);
}

TEST(StatPrintouts, WithoutAStatisticTheChartsHaveNoPrintout) {
  Database database;
  Profile profile;
  PrintJob job;
  const ReportContext context{database, profile, {}, {}};
  EXPECT_EQ(makeBarChartPrintout(job, context, "t"), nullptr);
  EXPECT_EQ(makeLifeLinePrintout(job, context, "t"), nullptr);
}

}  // namespace
}  // namespace kinvela::test
