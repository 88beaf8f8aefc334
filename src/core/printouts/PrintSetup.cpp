/*
 * Turns the choices held in a PrintJob into the records to print and the words that head them.
 * collectPrintSet gathers persons by the include choice, drops those not in use, makes a list item
 * of each one left and sorts the items when a sort key is set. printoutTitle changes nothing in
 * the job; it joins the kind's words with the name of job.person, so kind, include and person must
 * be set first.
 */
#include "core/printouts/PrintSetup.h"

#include <utility>
#include <vector>

#include "core/database/Database.h"
#include "core/database/Relations.h"
#include "core/editing/PersonItemList.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

constexpr std::int16_t kBlankPersonNumber = 32767;
constexpr int kBlankWorksheetCount = 10;
constexpr std::int16_t kAncestorsStartGeneration = 999;

const Person& blankPerson(PrintJob& job) {
  if (!job.blankPerson) {
    job.blankPerson = std::make_unique<Person>(kBlankPersonNumber);
    job.blankPerson->setTextSlot(Person::kNameSlot, " ");
  }
  return *job.blankPerson;
}

// The blank worksheets bring their own person, so a missing job.person does not stop them,
// whatever include says.
bool needsPerson(const PrintJob& job) {
  return job.kind != ReportKind::blankWorksheets &&
         (job.include == Include::onePerson || job.include == Include::ancestors ||
          job.include == Include::descendants);
}

// The persons of the selection, in selection order, those not in use included.
std::vector<const Person*> selectedPersons(PrintJob& job, Database& database) {
  std::vector<const Person*> persons;
  if (job.kind == ReportKind::blankWorksheets) {
    persons.assign(kBlankWorksheetCount, &blankPerson(job));
    // The blank person replaces the caller's choice and stays in the job; another kind printed
    // from the same job needs job.person set again.
    job.person = persons.front();
    return persons;
  }
  // The collectors get the database's own object, found by number. If the number finds nothing,
  // ancestors and descendants give an empty set, while onePerson still takes job.person itself.
  Person* start =
      job.person != nullptr ? database.persons.personByNumber(job.person->number()) : nullptr;
  PersonSelection selection;
  switch (job.include) {
    case Include::onePerson:
      persons.push_back(job.person);
      break;
    case Include::ancestors:
      if (start != nullptr) {
        collectAncestors(database, selection, kAncestorsStartGeneration, 1, *start);
      }
      break;
    case Include::descendants:
      if (start != nullptr) collectDescendants(database, selection, 0, *start);
      break;
    case Include::allPersons:
      for (int i = 0; i < database.persons.count(); ++i) persons.push_back(database.persons.at(i));
      break;
    default:
      break;
  }
  // Each case fills at most one of the two lists, so this append cannot mix two selections.
  persons.insert(persons.end(), selection.begin(), selection.end());
  return persons;
}

}  // namespace

bool collectPrintSet(PrintJob& job, Database& database, const Profile& profile,
                     const Today& today) {
  if (needsPerson(job) && job.person == nullptr) return false;
  // Must come before mode is taken, because every item is built with that mode.
  if (job.kind == ReportKind::descendantChart || job.kind == ReportKind::blankWorksheets) {
    job.sortKey = 0;
  }
  const auto mode = static_cast<ListMode>(job.sortKey);
  std::vector<PersonListItem> items;
  for (const Person* person : selectedPersons(job, database)) {
    if (person != nullptr && person->isInUse()) items.emplace_back(mode, *person, profile, today);
  }
  if (job.sortKey != 0) {
    const PersonItemList sorted(std::move(items));
    items.assign(sorted.begin(), sorted.end());
  }
  job.set.entries = std::move(items);
  return true;
}

std::string printoutTitle(const PrintJob& job) {
  int first = 0;
  switch (job.kind) {
    case ReportKind::personData:
    case ReportKind::personSheets: first = 144; break;  // "All data for "
    case ReportKind::personList: first = 145; break;
    case ReportKind::worksheet: first = 146; break;
    case ReportKind::missingData: first = 147; break;
    case ReportKind::personIndex: first = 148; break;
    case ReportKind::descendantChart: first = 149; break;
    case ReportKind::familyGroup: first = 180; break;
    case ReportKind::textSearch: first = 286; break;  // "Text search"
    case ReportKind::lifeLines: first = 104; break;
    case ReportKind::treeIndex: first = 177; break;
    case ReportKind::validation: first = 151; break;
    case ReportKind::blankWorksheets: return text(150);  // "10 blank worksheets"
    case ReportKind::barChart: return job.customTitle;
  }
  std::string title = text(first);
  const std::string name = job.person != nullptr ? job.person->name() : std::string();
  switch (job.include) {
    case Include::onePerson: title += name; break;
    case Include::ancestors: title += text(152) + name; break;    // "ancestors of "
    case Include::descendants: title += text(153) + name; break;  // "descendants of "
    case Include::allPersons: title += text(154); break;          // "all persons"
    // none and treeIndex leave the kind's words alone as the title.
    default: break;
  }
  return title;
}

}  // namespace kinvela
