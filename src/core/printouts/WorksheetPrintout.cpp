/*
 * Lays out a worksheet for one person as a sequence of parts, from the name box down to the notes.
 * Each part takes its lines through nextLine or labelLine and returns false when there is no room,
 * which stops the parts after it. Labels stand at lab_, values at valX_ and places at placeX_,
 * while ruleEnd_ and gap_, set in measureColumns, bound the rules. The blank form runs through the
 * same code and differs in the name and the sex line.
 */
#include <cmath>

#include "core/printouts/LayoutParts.h"
#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kSiblingsLabel = 185;
constexpr int kAddressRules = 6;

// "Person worksheet" and the blank worksheets: a person's data with a rule wherever a
// field is empty, and ruled lines for notes down to the page bottom, to fill in by hand.
class WorksheetPrintout : public SheetPrintout {
 public:
  using SheetPrintout::SheetPrintout;

 private:
  bool blank() const { return job().kind == ReportKind::blankWorksheets; }

  void measureColumns() override {
    measureSheetColumns();
    ruleEnd_ = boxRight() - dx(5);
    gap_ = dx(4);
    // Lines are half as high again as in print, to leave room for handwriting: a printer line
    // height of 60 at scale 1.0 becomes 90. The product is rounded once, at the end.
    setLineHeight(static_cast<int>(std::lround(job().printerLineHeight * job().scaleY * 1.5)));
  }

  bool layOutRecord(int index) override {
    const Person* person = personOfRecord(job(), index);
    // A record without a person is passed over as done. This holds for blank worksheets too, so
    // they also need a person in the set.
    if (person == nullptr) return true;
    drawNameBox(blank() ? std::string() : shownName(*this, *person));
    if (!nextLine()) return false;
    // The && chain fixes the order on paper and skips the remaining parts as soon as one returns
    // false.
    return layOutDetails(*person) && layOutEvents(*person) && layOutTexts(*person) &&
           layOutAddress(*person) && layOutParents(*person) && layOutMarriages(*person) &&
           layOutNotes(*person);
  }

  // Moves to a new line first, so the value drawn next lands beside its label. On false nothing
  // has been drawn, and the caller must not draw the value.
  bool labelLine(const std::string& label) {
    if (!nextLine()) return false;
    drawText(lab_, label, 'B');
    return true;
  }

  // The text at x, or a rule from x to ruleEnd where it is empty.
  void valueOrRule(int x, const std::string& value, int ruleEnd, char style = 'N') {
    if (value.empty()) {
      drawRule(x, ruleEnd);
    } else {
      drawText(x, value, style);
    }
  }

  bool layOutDetails(const Person& person) {
    if (job().choice(DataChoice::ancestorNumber)) {
      if (!labelLine(text(kAncestorNumberLabel))) return false;
      drawField(valX_, person, kAncestorNumberField, 'N');
    }
    if (!labelLine(text(kSexLabel))) return false;
    // The sex is not taken from the person on a blank sheet; a short rule of gap_ width marks the
    // place for it.
    if (blank()) {
      drawRule(valX_, valX_ + gap_);
    } else {
      drawText(valX_, sexText(person), 'N');
    }
    return true;
  }

  bool layOutEvents(const Person& person) {
    for (const EventRow& row : kEventRows) {
      if (!labelLine(text(row.label))) return false;
      // The date's rule stops gap_ short of the place column, so the two rules on the line stay
      // apart.
      valueOrRule(valX_, person.fieldText(row.dateField, false), placeX_ - gap_);
      valueOrRule(placeX_, person.fieldText(row.placeField, false), ruleEnd_);
      // A source gets its own line only where one is stored; an empty one leaves no rule.
      if (hasSource(person, row)) {
        if (!labelLine(text(kSourceLabel))) return false;
        if (!drawWrapped(row.sourceField, valX_, lab_, person)) return false;
      }
    }
    return true;
  }

  bool layOutTexts(const Person& person) {
    for (const TextRow& row : kTextRows) {
      if (!labelLine(rowLabel(*this, row))) return false;
      valueOrRule(valX_, person.fieldText(row.field, false), ruleEnd_);
    }
    return true;
  }

  bool layOutAddress(const Person& person) {
    if (!labelLine(text(kAddressLabel))) return false;
    if (person.hasField(kAddressField)) return drawWrapped(kAddressField, valX_, valX_, person);
    for (int i = 0; i < kAddressRules; ++i) {
      // The first rule shares the line of the label, so the six rules take six lines and not
      // seven.
      if (i > 0 && !nextLine()) return false;
      drawRule(valX_, ruleEnd_);
    }
    // Leaves the last rule's line, so the address ends with one line more than it rules.
    return nextLine();
  }

  bool layOutParents(const Person& person) {
    const Family* parents = familyAt(person.parentFamily());
    if (!labelLine(text(kFatherLabel))) return false;
    valueOrRule(valX_, parents ? shownNameOf(*this, parents->husband()) : "", ruleEnd_, 'B');
    if (!labelLine(text(kMotherLabel))) return false;
    valueOrRule(valX_, parents ? shownNameOf(*this, parents->wife()) : "", ruleEnd_, 'B');
    // The person is one of the children counted here, so siblings exist from a count of two on.
    // Without a parent family both names above have become rules.
    if (parents == nullptr || parents->childCount() <= 1) return true;
    if (!labelLine(text(kSiblingsLabel))) return false;
    for (int c = 1; c <= parents->childCount(); ++c) {
      const Person* sibling = personAt(parents->child(c));
      // The person is recognised by address and not by number, so personAt has to return the same
      // object as the record holds.
      if (sibling == nullptr || sibling == &person) continue;
      drawText(valX_, shownName(*this, *sibling), 'B');
      if (!nextLine()) return false;
    }
    return true;
  }

  bool layOutMarriages(const Person& person) {
    for (int i = 1; i <= person.marriageCount(); ++i) {
      const Marriage marriage = marriageOf(*this, person, i);
      // Marriage numbers start at 1, and one whose family is not found is left out without using a
      // line.
      if (marriage.family == nullptr) continue;
      const Family& family = *marriage.family;
      if (!labelLine(text(family.married() ? kMarriedLabel : kNotMarriedLabel))) return false;
      // Date and place are drawn as they are; unlike the events, an empty one gets no rule.
      drawText(valX_, family.marriageDate(), 'N');
      drawText(placeX_, family.marriagePlace(), 'N');
      if (!labelLine(text(kToLabel))) return false;
      if (marriage.spouse != nullptr) drawText(valX_, shownName(*this, *marriage.spouse), 'B');
      if (!family.divorceDate().empty()) {
        if (!labelLine(text(kDivorcedLabel))) return false;
        drawText(valX_, family.divorceDate(), 'N');
      }
      if (family.childCount() == 0) continue;
      if (!labelLine(text(kChildrenLabel))) return false;
      for (int c = 1; c <= family.childCount(); ++c) {
        if (const Person* child = personAt(family.child(c))) {
          drawField(valX_, *child, kBirthDateField, 'N');
          drawText(placeX_, shownName(*this, *child), 'B');
        }
        // The line is advanced even when the child was not found, which leaves a gap in the list.
        if (!nextLine()) return false;
      }
    }
    return true;
  }

  // The notes, then ruled lines to the page bottom; whatever does not fit is left off.
  bool layOutNotes(const Person& person) {
    // Lack of room gives true here, unlike in the other parts: the sheet then counts as complete
    // and the rest of the notes is dropped.
    if (!labelLine(text(kNotesLabel))) return true;
    int ruleStart = valX_;
    if (person.hasField(kNotesField)) {
      if (!drawWrapped(kNotesField, valX_, lab_, person)) return true;
      // After printed notes the rules begin at the label column; with no notes the first rule
      // starts beside the label.
      ruleStart = lab_;
    }
    drawRule(ruleStart, ruleEnd_);
    while (nextLine()) drawRule(lab_, ruleEnd_);
    return true;
  }

  int ruleEnd_ = 0, gap_ = 0;
};

}  // namespace

std::unique_ptr<ReportPrintout> makeWorksheetPrintout(PrintJob& job, const ReportContext& context,
                                                      std::string title) {
  return std::make_unique<WorksheetPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
