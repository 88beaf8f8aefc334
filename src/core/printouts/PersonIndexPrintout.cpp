#include <algorithm>
#include <vector>

#include "core/database/Family.h"
#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/shell/Profile.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kFirstHeader = 224;  // "No.", "Name", "Fath.", "Moth.", "Spouse(s)"
constexpr int kHeaderCount = 5;
constexpr int kChildrenText = 229;  // "Children :  "
constexpr const char* kMissing = " -";

// "Person index": one line per person with its parents' and spouses' numbers, then its
// children's numbers on as many lines as they need.
class PersonIndexPrintout : public ListPrintout {
 public:
  using ListPrintout::ListPrintout;

 private:
  void measureColumns() override {
    a1_ = xAt(15);
    a2_ = a1_ + textWidth("1234 ");
    numberWidth_ = textWidth("5234 ");
    a3_ = a2_ + widestName() + textWidth("  1991-1998");
    a11_ = a3_ - textWidth(text(kChildrenText));
  }

  // Column k of the numbers: 3 father, 4 mother, 5..10 spouses; the children from 12 on,
  // column 12 being the father's.
  int column(int k) const {
    if (k <= 10) return a3_ + (k - 3) * numberWidth_;
    return a3_ + (k - 12) * numberWidth_;
  }

  // Measured once a run: the names do not change between pages.
  int widestName() {
    if (widestName_ < 0) {
      widestName_ = 0;
      for (int i = 0; i < job().set.count(); ++i) {
        const Person* person = personOfRecord(job(), i);
        if (person != nullptr) widestName_ = std::max(widestName_, textWidth(person->name()));
      }
    }
    return widestName_;
  }

  void drawPageHeader(int /*page*/) override {
    newLine();
    const int columns[kHeaderCount] = {a1_, a2_, column(3), column(4), column(5)};
    for (int i = 0; i < kHeaderCount; ++i) drawUncounted(columns[i], text(kFirstHeader + i), 'B');
  }

  std::string numberOf(int number) const {
    const Person* person = personAt(number);
    return person != nullptr ? person->numberText() : kMissing;
  }

  bool layOutRecord(int index) override {
    const Person* person = personOfRecord(job(), index);
    if (person == nullptr) return true;
    // The person's line and its first children line stay together.
    if (!fitsLines(2) || !nextLine()) return false;
    const ReportContext& context = this->context();
    drawText(a1_, person->numberText(), 'N');
    drawText(a2_, person->name() + "   " +
                      person->lifeSpanText(context.profile.dateFormat, context.today),
             'N');
    const Family* parents = familyAt(person->parentFamily());
    drawText(column(3), parents != nullptr ? numberOf(parents->husband()) : kMissing, 'N');
    drawText(column(4), parents != nullptr ? numberOf(parents->wife()) : kMissing, 'N');
    std::vector<std::string> children;
    for (int i = 1; i <= person->marriageCount(); ++i) {
      const Family* family = familyAt(person->marriage(i));
      drawText(column(4 + i), family != nullptr ? numberOf(family->spouseOf(person->number())) : kMissing,
               'N');
      if (family == nullptr) continue;
      for (int c = 1; c <= family->childCount(); ++c) children.push_back(numberOf(family->child(c)));
    }
    if (person->marriageCount() == 0) drawText(column(5), kMissing, 'N');
    return layOutChildren(children);
  }

  // Every children line holds at least one number, however long the names made it.
  bool layOutChildren(const std::vector<std::string>& children) {
    int k = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const bool lineFull = k > 12 && column(k + 1) >= lineRect().right;
      if (k == 0 || lineFull) {
        if (!nextLine()) return false;
        drawText(a11_, text(kChildrenText), 'N');
        k = 12;
      }
      drawText(column(k), children[i], 'N');
      ++k;
    }
    return true;
  }

  int a1_ = 0, a2_ = 0, a3_ = 0, a11_ = 0, numberWidth_ = 0;
  int widestName_ = -1;
};

}  // namespace

std::unique_ptr<ReportPrintout> makePersonIndexPrintout(PrintJob& job,
                                                        const ReportContext& context,
                                                        std::string title) {
  return std::make_unique<PersonIndexPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
