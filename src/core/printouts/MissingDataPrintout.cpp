#include <array>

#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// The fields the list tests, in column order; column k + 1 shows code string 192 + k.
constexpr std::array<int, 16> kTestedFields = {2, 3, 4, 5, 6, 7, 8, 9, 17, 18, 10, 11, 12, 13, 14, 15};
constexpr int kFirstCode = 192;
constexpr int kFirstLegend = 208;
constexpr int kLegendLines = 8;

// "Missing person data": under each name the codes of the fields it lacks, each code in
// a column of its own.
class MissingDataPrintout : public ListPrintout {
 public:
  using ListPrintout::ListPrintout;

 private:
  void measureColumns() override {
    columns_[0] = xAt(15);
    columns_[1] = columns_[0] + dx(5);
    const int step = textWidth("ABCD");
    for (std::size_t k = 2; k < columns_.size(); ++k) columns_[k] = columns_[k - 1] + step;
  }

  // The legend of the codes, on the first page only.
  void drawPageHeader(int page) override {
    if (page != 1) return;
    for (int i = 0; i < kLegendLines; ++i) {
      newLine();
      drawUncounted(columns_[3], text(kFirstLegend + 2 * i), 'N');
      drawUncounted(columns_[11], text(kFirstLegend + 2 * i + 1), 'N');
    }
  }

  bool layOutRecord(int index) override {
    const Person* person = personOfRecord(job(), index);
    if (person == nullptr) return true;
    if (!nextLine() || !nextLine()) return false;
    drawText(columns_[0], person->nameWithNumber(job().choice(DataChoice::idNumber)), 'B');
    if (!nextLine()) return false;
    for (std::size_t k = 0; k < kTestedFields.size(); ++k) {
      if (!person->hasField(kTestedFields[k])) {
        drawText(columns_[k + 1], text(kFirstCode + static_cast<int>(k)), 'N');
      }
    }
    return true;
  }

  std::array<int, 21> columns_{};
};

}  // namespace

std::unique_ptr<ReportPrintout> makeMissingDataPrintout(PrintJob& job,
                                                        const ReportContext& context,
                                                        std::string title) {
  return std::make_unique<MissingDataPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
