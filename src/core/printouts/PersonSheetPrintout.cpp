/*
 * Prints one person per sheet: a name box, an optional picture, then details, events, texts,
 * address and notes, parents, marriages and reference material. The parts are chained, so the
 * first line that does not fit stops the sheet, and the page loop calls layOutRecord again for the
 * same person on the next page. Each pass must therefore ask for the same lines in the same order.
 * The picture is the exception that needs state: lastPerson and pictureLines remember whose
 * picture is done and how many lines it took.
 */
#include <algorithm>
#include <variant>

#include "core/database/Database.h"
#include "core/printouts/LayoutParts.h"
#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/refmaterial/ObjectDrawing.h"
#include "core/refmaterial/PrintRefItem.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// "Person data (1 per. page)": everything known of a person on a sheet of its own, with
// the picture of its reference material marked for print.
class PersonSheetPrintout : public SheetPrintout {
 public:
  using SheetPrintout::SheetPrintout;

 private:
  void measureColumns() override {
    left_ = boxLeft();
    measureSheetColumns();
  }

  bool layOutRecord(int index) override {
    const Person* person = personOfRecord(job(), index);
    if (person == nullptr) return true;
    // The box and the line under it do not depend on nextLine, so they appear again on each page
    // the sheet runs to.
    drawNameBox(shownName(*this, *person));
    newLine();
    if (job().choice(DataChoice::picture) && !fileMode() && !layOutPicture(*person)) return false;
    if (!nextLine()) return false;
    return layOutDetails(*person) && layOutEvents(*person) && layOutTexts(*person) &&
           layOutAddressAndNotes(*person) && layOutParents(*person) &&
           layOutMarriages(*person) && layOutRefMaterial(*person);
  }

  // The picture beside the sheet's first lines; on a later page of the same sheet only
  // the lines it took are passed over.
  bool layOutPicture(const Person& person) {
    if (&person == lastPerson) {
      // Taking as many lines as the first pass did keeps the sheet's line count the same, so the
      // text after the picture continues where the page before broke off.
      for (int i = 0; i < pictureLines; ++i) {
        if (!nextLine()) return false;
      }
      return true;
    }
    pictureLines = 0;
    // The area is half as wide as the box and centred in it: a box 1000 wide gives a width of 500
    // that starts 250 from the left edge.
    const int width = (boxRight() - left_) / 2;
    const int areaLeft = left_ + (boxRight() - left_ - width) / 2;
    const int areaTop = lineRect().bottom + dy(5);
    // The frame reaches dy(2) below the area, so that much is taken off here to keep the frame's
    // bottom within lowestFrameBottom().
    const int areaBottom = std::min(areaTop + dy(80), lowestFrameBottom() - dy(2));
    // With no height left for a picture the sheet goes on with its text, and no lines are taken.
    if (areaBottom <= areaTop) return true;
    Rect area{areaLeft, areaTop, areaLeft + width, areaBottom};
    // Without an item marked for print the area keeps its full size, and the frame is drawn around
    // it all the same.
    if (const RefItem* item = firstMarkedForPrint(person)) area = printPicture(*item, area);
    const Rect frame{area.left - dx(2), area.top - dy(2), area.right + dx(2), area.bottom + dy(2)};
    surface().setPen(Pen{});
    surface().setBrush(Brush::hollow());
    surface().rectangle(frame);
    while (lineRect().bottom < frame.bottom) {
      if (!nextLine()) return false;
      ++pictureLines;
    }
    // Set only once all the lines beside the picture have fitted, since pictureLines is complete
    // only then.
    lastPerson = &person;
    return true;
  }

  // The picture and the lines beside it must end on the first page: drawn again on the
  // next page, a picture reaching below the bottom would push the text off every page.
  // The lowest frame bottom that the lines beside it can still pass.
  int lowestFrameBottom() const {
    const int top = lineRect().bottom;
    const int height = std::max(1, lineHeight());
    // Rounds the room left down to whole lines: from 100 to a page bottom of 1030 with lines of
    // 40, 23 lines fit and the result is 1020. The minimum height of 1 above keeps the division
    // from being by zero.
    return top + (pageBottom() - top) / height * height;
  }

  // Draws the item's object into area, shrunk to the object's proportions; the area it
  // took. An object that cannot be read leaves the area empty.
  Rect printPicture(const RefItem& item, const Rect& area) {
    const ReportContext& context = this->context();
    const std::string& database = context.database.fileName;
    const auto object = readObjectFile(objectFilePath(item, context.folder, database));
    if (!std::holds_alternative<RefObject>(object)) return area;
    const Rect fitted = fitKeepingAspect(std::get<RefObject>(object).size, area);
    printRefItem(item, surface(), fitted, context.folder, database);
    // The item was drawn on the same surface, so the remembered font can no longer be relied on
    // and the next text has to select its own.
    forgetSelectedFont();
    return fitted;
  }

  bool labelLine(std::string_view label, std::string_view value, char valueStyle = 'N') {
    if (!nextLine()) return false;
    drawText(lab_, label, 'B');
    drawText(valX_, value, valueStyle);
    return true;
  }

  bool layOutDetails(const Person& person) {
    if (job().choice(DataChoice::ancestorNumber) &&
        !labelLine(text(kAncestorNumberLabel), person.fieldText(kAncestorNumberField, false))) {
      return false;
    }
    // The nextLine at the end leaves an empty line after the block; most of the parts below close
    // in the same way.
    return labelLine(text(kSexLabel), sexText(person)) &&
           labelLine(text(kAgeLabel), ageOf(*this, person)) && nextLine();
  }

  bool layOutEvents(const Person& person) {
    for (const EventRow& row : kEventRows) {
      const EventTexts event = eventTexts(person, row);
      if (!event.empty()) {
        if (!labelLine(text(row.label), event.date)) return false;
        drawText(placeX_, event.place, 'N');
      }
      if (job().choice(DataChoice::sources) && hasSource(person, row)) {
        if (!nextLine()) return false;
        drawText(lab_, text(kSourceLabel), 'B');
        if (!drawWrapped(row.sourceField, valX_, lab_, person) || !nextLine()) return false;
      }
    }
    return true;
  }

  bool layOutTexts(const Person& person) {
    for (const TextRow& row : kTextRows) {
      const std::string& value = rowValue(person, row);
      if (value.empty()) continue;
      if (!labelLine(rowLabel(*this, row), value) || !nextLine()) return false;
    }
    return true;
  }

  // A field the person lacks takes no line at all. xNext is where the wrapped lines go on: the
  // address stays in the value column, while notes return to the label column and so get the wider
  // line.
  bool wrappedField(int label, int field, int xNext, const Person& person) {
    if (!person.hasField(field)) return true;
    if (!nextLine()) return false;
    drawText(lab_, text(label), 'B');
    return drawWrapped(field, valX_, xNext, person) && nextLine();
  }

  bool layOutAddressAndNotes(const Person& person) {
    return wrappedField(kAddressLabel, kAddressField, valX_, person) &&
           wrappedField(kNotesLabel, kNotesField, lab_, person);
  }

  bool layOutParents(const Person& person) {
    if (const Family* parents = familyAt(person.parentFamily())) {
      if (!labelLine(text(kFatherLabel), shownNameOf(*this, parents->husband()), 'B') ||
          !labelLine(text(kMotherLabel), shownNameOf(*this, parents->wife()), 'B') || !nextLine()) {
        return false;
      }
    }
    const Person* father = personAt(person.adoptiveFather());
    const Person* mother = personAt(person.adoptiveMother());
    if (father != nullptr &&
        !labelLine(text(kAdoptiveFatherLabel), shownName(*this, *father), 'B')) {
      return false;
    }
    if (mother != nullptr &&
        !labelLine(text(kAdoptiveMotherLabel), shownName(*this, *mother), 'B')) {
      return false;
    }
    // The closing empty line is taken only if at least one adoptive parent was printed.
    return (father == nullptr && mother == nullptr) || nextLine();
  }

  bool layOutMarriages(const Person& person) {
    for (int i = 1; i <= person.marriageCount(); ++i) {
      const Marriage marriage = marriageOf(*this, person, i);
      // Only a missing family skips the marriage. A missing spouse still gets its line, with an
      // empty name.
      if (marriage.family == nullptr) continue;
      const Family& family = *marriage.family;
      const int label = family.married() ? kMarriedLabel : kNotMarriedLabel;
      if (!labelLine(text(label), family.marriageDate())) return false;
      drawText(placeX_, family.marriagePlace(), 'N');
      const std::string spouse = marriage.spouse ? shownName(*this, *marriage.spouse) : "";
      if (!labelLine(text(kToLabel), spouse, 'B')) return false;
      if (!family.divorceDate().empty() &&
          !labelLine(text(kDivorcedLabel), family.divorceDate())) {
        return false;
      }
      if (!nextLine()) return false;
      if (family.childCount() > 0 && !layOutChildren(family)) return false;
    }
    return true;
  }

  // Each child is followed by nextLine, so the first shares the line of the label and the list
  // ends with an empty line: three children take four lines. A child that is not found still uses
  // up its line.
  bool layOutChildren(const Family& family) {
    if (!nextLine()) return false;
    drawText(lab_, text(kChildrenLabel), 'B');
    for (int c = 1; c <= family.childCount(); ++c) {
      if (const Person* child = personAt(family.child(c))) {
        drawField(valX_, *child, kBirthDateField, 'N');
        drawText(placeX_, shownName(*this, *child), 'B');
      }
      if (!nextLine()) return false;
    }
    return true;
  }

  bool layOutRefMaterial(const Person& person) {
    if (!job().choice(DataChoice::refMaterial) || person.refItemCount() == 0) return true;
    if (!nextLine()) return false;
    drawText(lab_, text(kRefMaterialLabel), 'B');
    for (int i = 1; i <= person.refItemCount(); ++i) {
      if (i > 1 && !nextLine()) return false;
      drawText(valX_, person.refItemDescription(i), 'N');
    }
    return true;
  }

  int left_ = 0;
};

}  // namespace

std::unique_ptr<ReportPrintout> makePersonSheetPrintout(PrintJob& job,
                                                        const ReportContext& context,
                                                        std::string title) {
  return std::make_unique<PersonSheetPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
