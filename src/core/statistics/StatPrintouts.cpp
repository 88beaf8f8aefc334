/*
 * Prints a computed StatResult, either as a one-page bar chart or as life lines with a line for
 * each record. prepareStatPrint has to fill the job first, because the factories take the result
 * from job.statistics and return nullptr without it. The job keeps a pointer to the result and the
 * printouts a reference, so the result must outlive them and stay unchanged while pages are drawn.
 */
#include "core/statistics/StatPrintouts.h"

#include <algorithm>
#include <vector>

#include "core/printouts/PageLoops.h"
#include "core/printouts/PrintSetup.h"
#include "core/printouts/ReportLayouts.h"
#include "core/statistics/BarChart.h"
#include "core/statistics/LifeLineChart.h"
#include "core/statistics/StatResult.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kPercentText = 245;
constexpr int kPercentSignText = 246;
constexpr int kBasedUponText = 247;
constexpr int kMarriagesText = 248;
constexpr int kPersonsText = 249;
constexpr int kLegendLines = 14;  // twelve classes, an empty line, the basis
constexpr std::size_t kTitleCapacity = 84;

class BarChartPrintout : public ReportPrintout {
 public:
  BarChartPrintout(PrintJob& job, const ReportContext& context, std::string title,
                   const StatResult& result)
      : ReportPrintout(job, context, std::move(title)), result_(result) {}

 protected:
  void layOutPage(int page) override {
    beginPage(page);
    // The title box comes first because the chart is placed below its bottom edge. It leaves a
    // title font selected, so the normal font must be chosen again before the label column is
    // measured.
    const int titleBottom = drawTitleBox();
    selectNormalFont();
    Surface& surface = this->surface();
    const int x0 = xAt(18) + surface.textWidth("12345678");
    const int top = titleBottom + dy(30);
    const BarChartGeometry chart = fitBars(result_, x0, x0 + dx(130), top, top + dy(100), 0);
    drawBars(surface, result_, chart, {false, kBlack, xAt(15)});
    surface.drawText({xAt(15), top - dy(8)}, text(kPercentText));
    drawLegend(chart);
    setFinished();
  }

 private:
  // The framed title; its bottom.
  int drawTitleBox() {
    const int left = xAt(15);
    const int right = xAt(job().printerWidthMm) - dx(15);
    const int top = yAt(10);
    const Rect box{left, top, right, top + scaledY(3.0 * job().printerLineHeight)};
    const std::string title = printoutTitle(job());
    selectBigFont();
    // A title too wide for the frame in the big font is drawn in the bold font instead.
    if (surface().textWidth(title) > right - left) selectBoldFont();
    Surface& surface = this->surface();
    surface.setPen(Pen{});
    surface.setBrush(Brush::hollow());
    surface.rectangle(box);
    surface.drawText(box, title, kTextCentre | kTextVerticalCentre | kTextSingleLine);
    return box.bottom;
  }

  void drawLegend(const BarChartGeometry& chart) {
    Surface& surface = this->surface();
    // On an upright page the legend stands under the chart, otherwise to its right. Beside a chart
    // 1000 units high, 14 lines of 50 take 700, so the legend starts 150 below the chart's top.
    // Lines of 80 would need 1120, and the negative offset becomes 0.
    const bool upright = job().printerHeightMm > job().printerWidthMm;
    const int lx = upright ? xAt(50) : chart.right + dx(20);
    // Beside the chart the legend is centred on it, but never starts above it.
    int y = upright ? chart.bottom + dy(20)
                    : chart.top + std::max((dy(100) - kLegendLines * lineHeight()) / 2, 0);
    const int percentX = lx + surface.textWidth("123456789");
    for (int i = 1; i <= kStatClasses; ++i) {
      const auto c = static_cast<std::size_t>(i);
      surface.drawText({lx, y}, result_.classLabel[c]);
      // The number is printed with a percent sign, so classesToPercentages must have run on the
      // result before printing.
      surface.drawText({percentX, y}, std::to_string(result_.classCount[c]) + text(kPercentSignText));
      y += lineHeight();
    }
    y += lineHeight();
    const int unit = result_.statKind == kChildrenPerMarriage ? kMarriagesText : kPersonsText;
    surface.drawText({lx, y}, text(kBasedUponText) + std::to_string(result_.basis) + text(unit));
  }

  const StatResult& result_;
};

class LifeLinePrintout : public ListPrintout {
 public:
  LifeLinePrintout(PrintJob& job, const ReportContext& context, std::string title,
                   const StatResult& result)
      : ListPrintout(job, context, std::move(title)), result_(result) {}

 protected:
  void measureColumns() override {
    // The geometry is measured in the current font, so the font must be selected first. Year
    // headers and rows share this one measurement, which keeps the bars in line with the years.
    selectNormalFont();
    geometry_ = lifeLineGeometry(surface(), result_, xAt(0), xAt(0),
                                 xAt(0) + scaledX(job().printerWidthPx));
  }

  // The year header begins every page, on a line of its own.
  void drawPageHeader(int /*page*/) override {
    if (fileMode()) return;
    newLine();
    selectNormalFont();  // the headline leaves the bold font selected
    Surface& surface = this->surface();
    surface.setBackgroundMode(BackgroundMode::transparent);
    surface.setTextColour(kBlack);
    drawYearHeader(surface, geometry_, result_, lineRect().top);
  }

  bool layOutRecord(int index) override {
    // The line is taken before anything is decided about drawing. A record without a person, or
    // one outside the clip box, therefore still uses its line, and the records after it keep their
    // places whichever part is being painted.
    if (!nextLine()) return false;
    const Person* person = personOfRecord(job(), index);
    if (person && lineVisible() && lineRect().intersects(surface().clipBox())) {
      drawLifeLineRow(surface(), geometry_, result_, *person, lineRect().top,
                      {kBlack, Brush::solid(kBlack)});
    }
    return true;
  }

 private:
  const StatResult& result_;
  LifeLineGeometry geometry_;
};

}  // namespace

std::unique_ptr<ReportPrintout> makeBarChartPrintout(PrintJob& job, const ReportContext& context,
                                                     std::string title) {
  if (!job.statistics) return nullptr;
  return std::make_unique<BarChartPrintout>(job, context, std::move(title), *job.statistics);
}

std::unique_ptr<ReportPrintout> makeLifeLinePrintout(PrintJob& job, const ReportContext& context,
                                                     std::string title) {
  if (!job.statistics) return nullptr;
  return std::make_unique<LifeLinePrintout>(job, context, std::move(title), *job.statistics);
}

void prepareStatPrint(PrintJob& job, const StatResult& result) {
  job.statistics = &result;
  // The title is in Windows-1252, one byte a character, so cutting at 84 bytes cannot split a
  // character.
  job.customTitle = result.title.substr(0, kTitleCapacity);
  if (result.statKind != kLifeLines) {
    job.kind = ReportKind::barChart;
    return;
  }
  job.kind = ReportKind::lifeLines;
  // The cast carries the number over unchanged, so Include must number ancestors and descendants
  // as StatInclude does.
  job.include = result.statInclude == kAllPersons ? Include::allPersons
                                                  : static_cast<Include>(result.statInclude);
  job.person = result.statPerson;
  job.setHeadline(true);
  // The job gets its own copy of the list items, in the order of the list, and personOfRecord
  // later finds each line's person by record index.
  job.set.entries = std::vector<PersonListItem>(result.lifeLineList.begin(), result.lifeLineList.end());
}

}  // namespace kinvela
