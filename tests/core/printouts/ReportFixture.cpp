/*
 * Gives the report tests a small database, a job measured for a recording surface, and runs whose
 * pages can be searched for texts. Tests add persons and families, put persons in job.set or
 * collect them, and then call print() or fileText(). Job and surface are shared by these helpers,
 * so a change to either holds for the later runs of the same test.
 */
#include "ReportFixture.h"

#include "core/editing/PersonListItem.h"
#include "core/printouts/ReportRun.h"

namespace kinvela::test {

// The loop reads the member ops, as the parameter has been moved from. Texts keep their drawing
// order, and a weight of 700 or more counts as bold.
PrintedPage::PrintedPage(std::vector<DrawOp> recorded) : ops(std::move(recorded)) {
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::textInRect) texts.push_back({op.text, op.rect, op.font.weight >= 700, op.font.height});
  }
}

// The pointer leads into texts, so it is good only while the page lives unchanged.
const PrintedText* PrintedPage::find(std::string_view text) const {
  for (const PrintedText& t : texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

PrintedText PrintedPage::get(std::string_view text) const {
  if (const PrintedText* found = find(text)) return *found;
  // Marks the test as failed but lets it go on with an empty text.
  ADD_FAILURE() << "no text \"" << text << "\" on the page";
  return {};
}

std::vector<DrawOp> PrintedPage::opsOf(DrawOp::Kind kind) const {
  std::vector<DrawOp> result;
  for (const DrawOp& op : ops) {
    if (op.kind == kind) result.push_back(op);
  }
  return result;
}

ReportFixture::ReportFixture() {
  profile.dateFormat = 1;
  profile.printoutFont = makeFont("Arial", -40, 400);
  profile.userFieldLabels = {"My choice 1", "My choice 2", "My choice 3"};
  job.printoutFont = profile.printoutFont;
  setPrinterMeasures(job, surface.deviceCaps());
  // Gets nothing but the job, so the surface's measures are put there first.
  setPrintGeometry(job);
}

Person& ReportFixture::addPerson(std::string_view name, bool male) {
  Person& person = *database.persons.addPerson();
  person.setTextSlot(Person::kNameSlot, name);
  person.setMale(male);
  return person;
}

std::int16_t ReportFixture::addFamily(std::int16_t husband, std::int16_t wife,
                                      std::initializer_list<std::int16_t> children) {
  Family& family = *database.families.addFamily();
  if (husband != 0) {
    // A refused member fails the test, yet the family's number is still returned.
    EXPECT_TRUE(family.setHusband(*database.persons.personByNumber(husband)));
  }
  if (wife != 0) {
    EXPECT_TRUE(family.setWife(*database.persons.personByNumber(wife)));
  }
  for (std::int16_t child : children) {
    EXPECT_TRUE(family.addChild(*database.persons.personByNumber(child), database.persons, 1, today));
  }
  return family.number();
}

void ReportFixture::printPersons(std::initializer_list<std::int16_t> numbers) {
  std::vector<PersonListItem> items;
  for (std::int16_t n : numbers) {
    items.emplace_back(ListMode::none, *database.persons.personByNumber(n), profile, today);
  }
  job.set.entries = std::move(items);
}

std::vector<PrintedPage> ReportFixture::print() {
  std::vector<PrintedPage> pages;
  auto printout = makeReportPrintout(job, context);
  EXPECT_TRUE(printout);
  // A kind without a printout gives a failure and no pages instead of a null dereference.
  if (!printout) return pages;
  printout->beginPrinting(surface);
  for (int page = 1; page <= 200; ++page) {
    surface.clearOps();
    printout->printPage(page, surface);
    pages.emplace_back(surface.ops());
    if (!printout->hasNextPage(page)) break;
  }
  printout->endPrinting(surface);
  return pages;
}

std::string ReportFixture::fileText() {
  return reportText(job, context, surface).value_or("<no text form>");
}

void ReportFixture::setPageHeight(int pixels) {
  job.printerHeightPx = static_cast<std::int16_t>(pixels);
  // Lines outside the clip are laid out but not drawn, so on a page made higher the old clip would
  // hide the lowest lines.
  surface.setClip({0, 0, job.printerWidthPx, pixels});
}

}  // namespace kinvela::test
