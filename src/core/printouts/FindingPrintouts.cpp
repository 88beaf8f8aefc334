/*
 * Prints the results of two searches over the data: text hits, one line each, and validation
 * findings grouped under the person or family they concern. Both take their items from the job's
 * set by record index, and a record with no matching item takes no line and counts as done. A
 * finding's code is looked up in one of two tables that give its text and the kind of value to
 * print beside it. The validation report remembers the heading it drew last, which is the only
 * state carried from one record to the next.
 */
#include <optional>
#include <string>

#include "core/database/Database.h"
#include "core/dates/Ages.h"
#include "core/printouts/LayoutParts.h"
#include "core/printouts/PageLoops.h"
#include "core/printouts/ReportLayouts.h"
#include "core/shell/Profile.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr int kDeathPlaceText = 278;  // "Death place :", the widest field label

// The text-search result: one line per hit, the field's label and whose it is.
class TextSearchPrintout : public ListPrintout {
 public:
  using ListPrintout::ListPrintout;

 private:
  void measureColumns() override {
    c0_ = xAt(15);
    // Names start right after the widest label, so they line up whatever field was hit.
    c1_ = c0_ + textWidth(text(kDeathPlaceText));
  }

  bool layOutRecord(int index) override {
    const auto* hits = job().set.as<SearchHit>();
    // The set may hold no search hits, or fewer than the index asks for; both lay out nothing.
    if (hits == nullptr || index >= static_cast<int>(hits->size())) return true;
    const SearchHit& hit = (*hits)[static_cast<std::size_t>(index)];
    if (!nextLine()) return false;
    drawText(c0_, text(hit.labelId), 'N');
    drawText(c1_, hitName(hit), 'B');
    return true;
  }

  // Names carry their numbers here whether or not "Id #" is chosen. If the number finds no record
  // the name is empty, but the hit's line is still printed.
  std::string hitName(const SearchHit& hit) const {
    if (hit.isPerson) {
      const Person* person = personAt(hit.number);
      return person != nullptr ? person->nameWithNumber(true) : std::string();
    }
    const Family* family = familyAt(hit.number);
    return family != nullptr ? coupleName(*this, *family) : std::string();
  }

  int c0_ = 0, c1_ = 0;
};

// One row of the validation texts: the finding's string and the value shown beside it.
enum class FindingValue { none, field, age, marriageDate, divorceDate };
// The field code is read only when the value kind is field; rows of other kinds hold 0 there.
struct FindingText {
  int text;
  FindingValue value;
  int field;
};

// Codes count from 1, so code 6 gives string 236 with the age beside it. String 237 is missing
// from the table because it is the suffix for that age, and code 7 goes on with 238. The limit in
// the return must follow the number of rows; other codes give nullptr.
const FindingText* personFinding(int code) {
  static constexpr FindingText kTexts[] = {
      {231, FindingValue::field, 2}, {232, FindingValue::field, 4}, {233, FindingValue::field, 6},
      {234, FindingValue::field, 8}, {235, FindingValue::none, 0},  {236, FindingValue::age, 0},
      {238, FindingValue::none, 0},
  };
  return code >= 1 && code <= 7 ? &kTexts[code - 1] : nullptr;
}

// Works like personFinding() with six codes: code 3 gives string 241 with the marriage date.
const FindingText* familyFinding(int code) {
  static constexpr FindingText kTexts[] = {
      {239, FindingValue::none, 0}, {240, FindingValue::none, 0},
      {241, FindingValue::marriageDate, 0}, {242, FindingValue::divorceDate, 0},
      {243, FindingValue::none, 0}, {244, FindingValue::none, 0},
  };
  return code >= 1 && code <= 6 ? &kTexts[code - 1] : nullptr;
}

constexpr int kYearsText = 237;  // " years"

// The data-validation report: the findings of a person or family under one heading, the
// heading repeated on a page where they continue.
class ValidationPrintout : public ListPrintout {
 public:
  using ListPrintout::ListPrintout;

 private:
  void measureColumns() override {
    c0_ = xAt(15);
    // Findings are indented under their heading by the width of "1234 ", and values stand 40 units
    // further right.
    c1_ = c0_ + textWidth("1234 ");
    c2_ = c1_ + dx(40);
  }

  // A new page forgets the heading, so findings continued here are headed again.
  void drawPageHeader(int /*page*/) override { headed_.reset(); }

  bool layOutRecord(int index) override {
    const auto* findings = job().set.as<ValidationFinding>();
    if (findings == nullptr || index >= static_cast<int>(findings->size())) return true;
    const ValidationFinding& finding = (*findings)[static_cast<std::size_t>(index)];
    // Only one of the two is looked up; the other stays null, and both are null when the number
    // finds no record.
    const Person* person = finding.isPerson ? personAt(finding.number) : nullptr;
    const Family* family = finding.isPerson ? nullptr : familyAt(finding.number);
    const Heading heading{finding.number, finding.isPerson};
    // An empty headed_ equals no heading, so the first finding is always headed. Only neighbours
    // are grouped: owners 5, 5, 7, 5 on one page give three headings.
    if (headed_ != heading) {
      // The first line stays empty as a gap, the second takes the heading.
      if (!nextLine() || !nextLine()) return false;
      drawText(c0_, headingText(person, family), 'B');
      // Remembered only once drawn, so if a line was refused above, the heading is still due on
      // the next call.
      headed_ = heading;
    }
    const FindingText* row = finding.isPerson ? personFinding(finding.code) : familyFinding(finding.code);
    // An unknown code prints no line of its own, though its heading may already be drawn.
    if (row == nullptr) return true;
    if (!nextLine()) return false;
    drawText(c1_, text(row->text), 'N');
    if (row->value != FindingValue::none) drawText(c2_, valueText(*row, person, family), 'N');
    return true;
  }

  std::string headingText(const Person* person, const Family* family) const {
    if (person != nullptr) return person->nameWithNumber(true);
    return family != nullptr ? coupleName(*this, *family) : std::string();
  }

  // A missing person or family gives an empty text, so the finding's line then shows its message
  // alone.
  std::string valueText(const FindingText& row, const Person* person, const Family* family) const {
    const ReportContext& context = this->context();
    switch (row.value) {
      case FindingValue::field: return person != nullptr ? person->fieldText(row.field, false) : "";
      case FindingValue::age:
        return person != nullptr ? std::to_string(ageAtDeath(*person, context.profile.dateFormat,
                                                             context.today)) +
                                       text(kYearsText)
                                 : "";
      case FindingValue::marriageDate: return family != nullptr ? family->marriageDate() : "";
      case FindingValue::divorceDate: return family != nullptr ? family->divorceDate() : "";
      case FindingValue::none: break;
    }
    return "";
  }

  // Both members count in the comparison, because person 5 and family 5 are different owners with
  // the same number.
  struct Heading {
    int number;
    bool isPerson;
    bool operator==(const Heading&) const = default;
  };

  int c0_ = 0, c1_ = 0, c2_ = 0;
  std::optional<Heading> headed_;
};

}  // namespace

std::unique_ptr<ReportPrintout> makeTextSearchPrintout(PrintJob& job, const ReportContext& context,
                                                       std::string title) {
  return std::make_unique<TextSearchPrintout>(job, context, std::move(title));
}

// The job's set has to yield ValidationFinding items; when it gives nullptr for them, no record
// prints a line.
std::unique_ptr<ReportPrintout> makeValidationPrintout(PrintJob& job, const ReportContext& context,
                                                       std::string title) {
  return std::make_unique<ValidationPrintout>(job, context, std::move(title));
}

}  // namespace kinvela
