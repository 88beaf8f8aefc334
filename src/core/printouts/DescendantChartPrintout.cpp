/*
 * Prints one block per descendant: a name line, then a line for each chosen detail that has
 * something to show. Columns are measured once in text widths, and each record picks its column by
 * generation and derives its label, value and place positions from that. Those positions are kept
 * in members that the detail methods read, so they must be set before any detail is laid out. A
 * false from nextLine() ends the record at once and is passed up through every method.
 */
#include <algorithm>
#include <array>

#include "core/printouts/LayoutParts.h"
#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kDepthColumns = 21;

// "Descendantchart": each descendant indented by its generation, marked by stars on its
// name line and dots on its detail lines.
class DescendantChartPrintout : public ListPrintout {
 public:
  using ListPrintout::ListPrintout;

 private:
  void measureColumns() override {
    // Each generation starts the width of "AB" further right. The other two strings are only
    // measured, to leave room for a label and for a date.
    columns_[0] = xAt(15);
    const int step = textWidth("AB");
    for (std::size_t k = 1; k < columns_.size(); ++k) columns_[k] = columns_[k - 1] + step;
    valueOffset_ = textWidth("ABCDEFGHIJ");
    placeOffset_ = textWidth("12 MAR 1993    ");
  }

  // Deeper generations than the columns reach stay at the last column.
  int depthColumn(int g) const {
    // Generation 25 thus uses column 20, and the index stays inside the array.
    return columns_[static_cast<std::size_t>(std::clamp(g, 0, kDepthColumns - 1))];
  }

  bool layOutRecord(int index) override {
    const Person* person = personOfRecord(job(), index);
    // A record without a person takes no line and counts as done.
    if (person == nullptr) return true;
    // A negative generation is laid out as 0.
    generation_ = std::max(0, static_cast<int>(person->generation()));
    const int nameX = depthColumn(generation_);
    labelX_ = nameX + dx(5);
    valueX_ = labelX_ + valueOffset_;
    placeX_ = valueX_ + placeOffset_;
    if (!nextLine()) return false;
    // For generation 3 the stars stand in columns 0, 1 and 2 and the name in column 3; detail
    // lines put dots in columns 0 to 3.
    for (int k = 0; k < generation_; ++k) drawText(depthColumn(k), "*", 'N');
    drawText(nameX, shownName(*this, *person), 'B');
    // The order of the calls is the order on paper, and the first false skips the rest.
    return layOutDetails(*person) && layOutEvents(*person) && layOutTexts(*person) &&
           layOutMarriages(*person);
  }

  // A detail line: a dot for each generation and one more.
  bool detailLine(const std::string& label) {
    // Starts the line that the caller then completes: values are drawn after this returns true, on
    // the same line as the label.
    if (!nextLine()) return false;
    for (int k = 0; k <= generation_; ++k) drawText(depthColumn(k), ".", 'N');
    drawText(labelX_, label, 'N');
    return true;
  }

  bool layOutDetails(const Person& person) {
    if (job().choice(DataChoice::sex)) {
      if (!detailLine(text(kSexLabel))) return false;
      drawText(valueX_, sexText(person), 'N');
    }
    if (job().choice(DataChoice::age)) {
      if (!detailLine(text(kAgeLabel))) return false;
      drawText(valueX_, ageOf(*this, person), 'N');
    }
    return true;
  }

  bool layOutEvents(const Person& person) {
    for (const EventRow& row : kEventRows) {
      if (!job().choice(row.choice)) continue;
      const EventTexts event = eventTexts(person, row);
      // An event with only a date or only a place still gets its line; it is left out when both
      // are empty.
      if (event.empty()) continue;
      if (!detailLine(text(row.label))) return false;
      drawText(valueX_, event.date, 'N');
      drawText(placeX_, event.place, 'N');
    }
    return true;
  }

  bool layOutTexts(const Person& person) {
    for (const TextRow& row : kTextRows) {
      if (!job().choice(row.choice)) continue;
      const std::string& value = rowValue(person, row);
      if (value.empty()) continue;
      if (!detailLine(rowLabel(*this, row))) return false;
      drawText(valueX_, value, 'N');
    }
    return true;
  }

  bool layOutMarriages(const Person& person) {
    if (!job().choice(DataChoice::marriage)) return true;
    // Marriages are numbered from 1.
    for (int i = 1; i <= person.marriageCount(); ++i) {
      const Marriage marriage = marriageOf(*this, person, i);
      // Also covers a marriage whose family isn't found, since marriageOf() then leaves the spouse
      // null.
      if (marriage.spouse == nullptr) continue;
      if (!detailLine(text(kSpouseLabel))) return false;
      drawText(valueX_, shownName(*this, *marriage.spouse), 'N');
    }
    return true;
  }

  std::array<int, kDepthColumns> columns_{};
  int valueOffset_ = 0, placeOffset_ = 0;
  // These belong to the record being laid out and are overwritten by the next one.
  int generation_ = 0, labelX_ = 0, valueX_ = 0, placeX_ = 0;
};

}  // namespace

std::unique_ptr<ReportPrintout> makeDescendantChartPrintout(PrintJob& job,
                                                            const ReportContext& context,
                                                            std::string title) {
  return std::make_unique<DescendantChartPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
