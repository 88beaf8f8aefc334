/*
 * Lays out one sheet record as a run of lines: the person's name box and data block, then for each
 * marriage the spouse's block and those of the children. All blocks come from layOutBlock, so the
 * user's choice of data applies alike to everyone. Each new line is asked for with nextLine, and a
 * false from it is handed up through every caller to layOutRecord, which stops there.
 */
#include "core/printouts/LayoutParts.h"
#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kSpouseHeading = 181;    // "Spouse"
constexpr int kChildrenHeading = 182;  // "Children"

// "Family group": a person with its parents, then each marriage with the spouse and the
// children, every one of them with the chosen data. (The old announcement of each record
// to every top-level window had no receiver in the program; nothing replaces it.)
class FamilyGroupPrintout : public SheetPrintout {
 public:
  using SheetPrintout::SheetPrintout;

 private:
  void measureColumns() override {
    left_ = boxLeft();
    right_ = boxRight();
    measureSheetColumns();
  }

  bool layOutRecord(int index) override {
    const Person* person = personOfRecord(job(), index);
    // A record without a person counts as laid out, so it does not stop the printout.
    if (person == nullptr) return true;
    // The name box is drawn only when the person changes; a record of the same person as the last
    // one goes straight on with the data.
    if (person != lastPerson) {
      lastPerson = person;
      drawNameBox(shownName(*this, *person));
    }
    if (!layOutBlock(person, true)) return false;
    for (int i = 1; i <= person->marriageCount(); ++i) {
      const Marriage marriage = marriageOf(*this, *person, i);
      // Marriages count from 1. One whose family is not found is skipped, which also gives
      // layOutMarriage the family it dereferences unchecked.
      if (marriage.family != nullptr && !layOutMarriage(marriage)) return false;
    }
    return true;
  }

  bool layOutMarriage(const Marriage& marriage) {
    const Family& family = *marriage.family;
    drawRule(left_, right_);
    if (!heading(kSpouseHeading)) return false;
    if (!nextLine()) return false;
    // An unknown spouse leaves this line blank; the marriage data and the children still follow.
    if (marriage.spouse != nullptr) drawText(lab_, shownName(*this, *marriage.spouse, name_), 'B');
    if (!labelLine(label(family.married() ? kMarriedLabel : kNotMarriedLabel))) return false;
    drawText(valX_, family.marriageDate(), 'N');
    drawText(placeX_, family.marriagePlace(), 'N');
    if (!family.divorceDate().empty()) {
      if (!labelLine(label(kDivorcedLabel))) return false;
      drawText(valX_, family.divorceDate(), 'N');
    }
    if (!layOutBlock(marriage.spouse, true)) return false;
    if (family.childCount() == 0) return true;
    drawRule(left_, right_);
    if (!heading(kChildrenHeading)) return false;
    for (int c = 1; c <= family.childCount(); ++c) {
      // A child number that leads to no person still takes up its line, but gets no name and no
      // block.
      const Person* child = personAt(family.child(c));
      if (!nextLine()) return false;
      if (child != nullptr) drawText(lab_, shownName(*this, *child, name_), 'B');
      // The parents are left out because a child stands under the couple just drawn; its adoptive
      // parents are left out with them.
      if (!layOutBlock(child, false)) return false;
    }
    return true;
  }

  // A line with a bold heading and a rule under it.
  bool heading(int number) {
    if (!nextLine()) return false;
    drawText(placeX_, label(number), 'B');
    drawRule(left_, right_);
    return true;
  }

  // Starts a new line and draws only the label. The caller draws the value afterwards, on the same
  // line, so a value must not be drawn before this has returned true.
  bool labelLine(const std::string& label, char style = 'N') {
    if (!nextLine()) return false;
    drawText(lab_, label, style);
    return true;
  }

  // The chosen data of a person, and with parents its parents; one more line ends it. An
  // absent person is an empty block.
  bool layOutBlock(const Person* person, bool withParents) {
    // No closing line is added in this case either.
    if (person == nullptr) return true;
    const PrintJob& job = this->job();
    if (job.choice(DataChoice::sex)) {
      if (!labelLine(label(kSexLabel))) return false;
      drawText(valX_, sexText(*person), 'N');
    }
    if (job.choice(DataChoice::age)) {
      if (!labelLine(label(kAgeLabel))) return false;
      // Unlike the events and texts below, sex and age keep their line whenever they are chosen,
      // even if the value is empty.
      drawText(valX_, ages_.of(*this, *person), 'N');
    }
    for (const EventRow& row : kEventRows) {
      if (!job.choice(row.choice)) continue;
      const EventTexts event = eventTexts(*person, row);
      if (event.empty()) continue;
      if (!labelLine(label(row.label))) return false;
      drawText(valX_, event.date, 'N');
      drawText(placeX_, event.place, 'N');
    }
    for (const TextRow& row : kTextRows) {
      if (!job.choice(row.choice)) continue;
      const std::string& value = rowValue(*person, row);
      if (value.empty()) continue;
      // A row with label 0 is a field the user has named; its label comes from the profile and is
      // set in bold.
      if (!labelLine(rowLabel(*this, row), row.label == 0 ? 'B' : 'N')) return false;
      drawText(valX_, value, 'N');
    }
    if (withParents && !layOutParents(*person)) return false;
    return nextLine();
  }

  bool layOutParents(const Person& person) {
    // With a parent family both lines appear, and a parent who is not found leaves an empty value.
    // The adoptive parents below get a line only when the person exists.
    if (const Family* parents = familyAt(person.parentFamily())) {
      if (!labelLine(label(kFatherLabel))) return false;
      drawText(valX_, shownNameOf(*this, parents->husband(), name_), 'B');
      if (!labelLine(label(kMotherLabel))) return false;
      drawText(valX_, shownNameOf(*this, parents->wife(), name_), 'B');
    }
    if (const Person* father = personAt(person.adoptiveFather())) {
      if (!labelLine(label(kAdoptiveFatherLabel))) return false;
      drawText(valX_, shownName(*this, *father, name_), 'B');
    }
    if (const Person* mother = personAt(person.adoptiveMother())) {
      if (!labelLine(label(kAdoptiveMotherLabel))) return false;
      drawText(valX_, shownName(*this, *mother, name_), 'B');
    }
    return true;
  }

  int left_ = 0, right_ = 0;
  // Lives as long as the printout, so a person who appears again, say as a child and later as a
  // record, has the age worked out once.
  AgeTexts ages_;
  // Shared by all names here: a view from shownName may point into it, so each name must be drawn
  // before the next is asked for.
  std::string name_;  // the shown name being drawn
};

}  // namespace

std::unique_ptr<ReportPrintout> makeFamilyGroupPrintout(PrintJob& job,
                                                        const ReportContext& context,
                                                        std::string title) {
  return std::make_unique<FamilyGroupPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
