/*
 * Prints the chosen items of each person as label and value lines, with several persons to a page.
 * The parts of a record run in a fixed order, and the first line that does not fit ends the record
 * with false. The page loop then lays out the same person again on the next page, so every part
 * must ask for the same lines on each pass for the lines already printed to be passed over
 * correctly.
 */
#include "core/printouts/LayoutParts.h"
#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// "Person data in listform": each chosen item of a person on a line of its own, labels
// in one column and values in the next.
class PersonListPrintout : public ListPrintout {
 public:
  using ListPrintout::ListPrintout;

 private:
  // The columns follow from the widths of sample texts in the current font, so they are measured
  // again on each page. c2_ and c3_ each leave room for a full date before the next column.
  void measureColumns() override {
    c0_ = xAt(15);
    c1_ = c0_ + dx(3);
    c2_ = c1_ + textWidth("ABCDEFGHIJK");
    c3_ = c2_ + textWidth("12 MAR 1993    ");
    c4_ = c3_ + textWidth("12 MAR 1993    ");
  }

  bool layOutRecord(int index) override {
    const Person* person = personOfRecord(job(), index);
    if (person == nullptr) return true;
    // Two lines are taken and the name goes on the second, which leaves an empty line above each
    // person.
    if (!nextLine() || !nextLine()) return false;
    drawText(c0_, shownName(*this, *person, name_), 'B');
    return layOutDetails(*person) && layOutEvents(*person) && layOutTexts(*person) &&
           layOutMarriages(*person) && layOutRefMaterial(*person);
  }

  bool labelLine(int number, const std::string& value) { return labelLine(label(number), value); }

  bool labelLine(const std::string& label, const std::string& value) {
    if (!nextLine()) return false;
    drawText(c1_, label, 'B');
    drawText(c2_, value, 'N');
    return true;
  }

  // The choice is tested before labelLine, so an item that is not chosen takes no line and still
  // counts as laid out.
  bool layOutDetails(const Person& person) {
    const PrintJob& job = this->job();
    if (job.choice(DataChoice::ancestorNumber) &&
        !labelLine(kAncestorNumberLabel, person.fieldText(kAncestorNumberField, false))) {
      return false;
    }
    if (job.choice(DataChoice::sex) && !labelLine(kSexLabel, sexText(person))) return false;
    return !job.choice(DataChoice::age) || ageLine(person);
  }

  // The age's dates are parsed only for a line that is drawn, not for the lines of a
  // record that a page before already printed.
  bool ageLine(const Person& person) {
    if (!nextLine()) return false;
    drawText(c1_, label(kAgeLabel), 'B');
    if (lineVisible() || fileMode()) drawText(c2_, ageOf(*this, person), 'N');
    return true;
  }

  bool layOutEvents(const Person& person) {
    for (const EventRow& row : kEventRows) {
      const EventTexts event =
          job().choice(row.choice) ? eventTexts(person, row) : EventTexts{};
      // An event that is not chosen has empty texts and takes no line. Its source is tested
      // separately below, under a choice of its own.
      if (!event.empty()) {
        if (!nextLine()) return false;
        drawText(c1_, label(row.label), 'B');
        drawText(c2_, event.date, 'N');
        drawText(c3_, event.place, 'N');
      }
      if (job().choice(DataChoice::sources) && hasSource(person, row)) {
        if (!nextLine()) return false;
        drawText(c1_, label(kSourceLabel), 'B');
        if (!drawWrapped(person.event(row.event)->source(), c2_, c1_)) return false;
      }
    }
    return true;
  }

  bool layOutTexts(const Person& person) {
    for (const TextRow& row : kTextRows) {
      if (!job().choice(row.choice)) continue;
      const std::string& value = rowValue(person, row);
      if (!value.empty() && !labelLine(rowLabel(*this, row), value)) return false;
    }
    return true;
  }

  bool layOutMarriages(const Person& person) {
    if (!job().choice(DataChoice::marriage)) return true;
    for (int i = 1; i <= person.marriageCount(); ++i) {
      const Marriage marriage = marriageOf(*this, person, i);
      // A marriage without a known spouse is left out entirely. The dereference below relies on
      // marriageOf giving a family whenever it gives a spouse.
      if (marriage.spouse == nullptr) continue;
      const Family& family = *marriage.family;
      if (!nextLine()) return false;
      drawText(c1_, label(family.married() ? kSpouseLabel : kNotMarriedLabel), 'B');
      drawText(c2_, shownName(*this, *marriage.spouse, name_), 'N');
      if (!family.marriageDate().empty() || !family.marriagePlace().empty()) {
        if (!nextLine()) return false;
        drawText(c2_, family.marriageDate(), 'N');
      }
      if (!family.divorceDate().empty()) {
        drawText(c3_, label(kDivorcedLabel), 'B');
        drawText(c4_, family.divorceDate(), 'N');
      } else {
        drawText(c3_, family.marriagePlace(), 'N');
      }
    }
    return true;
  }

  bool layOutRefMaterial(const Person& person) {
    if (!job().choice(DataChoice::refMaterial) || person.refItemCount() == 0) return true;
    if (!nextLine()) return false;
    drawText(c1_, label(kRefMaterialLabel), 'B');
    for (int i = 1; i <= person.refItemCount(); ++i) {
      // The first item shares the line of the label, so three items take three lines, not four.
      if (i > 1 && !nextLine()) return false;
      drawText(c2_, person.refItemDescription(i), 'N');
    }
    return true;
  }

  int c0_ = 0, c1_ = 0, c2_ = 0, c3_ = 0, c4_ = 0;
  std::string name_;  // the shown name being drawn
};

}  // namespace

std::unique_ptr<ReportPrintout> makePersonListPrintout(PrintJob& job, const ReportContext& context,
                                                       std::string title) {
  return std::make_unique<PersonListPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
