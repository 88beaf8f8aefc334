/*
 * Fills a PrintJob for a single person, for the data sheet or the family group. Both start from
 * the same one-person set with every data choice on, then the data sheet makes its own changes.
 */
#include "gui/printouts/PersonPrintouts.h"

#include <vector>

#include "core/editing/PersonListItem.h"

namespace kinvela {

namespace {

// One person, as a sorted set of one item made by first name.
void setOnePerson(PrintJob& job, ReportKind kind, const Person& person, const Profile& profile,
                  const Today& today) {
  job.kind = kind;
  job.include = Include::onePerson;
  job.sortKey = static_cast<std::int16_t>(ListMode::firstName);
  // The job keeps only a pointer, so the person must outlive its use.
  job.person = &person;
  job.set.entries = std::vector<PersonListItem>{PersonListItem(ListMode::firstName, person, profile, today)};
  job.dataFlags.fill(true);
}

}  // namespace

void setPersonSheetPrintout(PrintJob& job, const Person& person, const Profile& profile,
                            const Today& today) {
  setOnePerson(job, ReportKind::personData, person, profile, today);
  // Has to follow setOnePerson, which turns all data choices on.
  job.setChoice(DataChoice::ancestorNumber, false);
  job.setHeadline(true);
}

void setFamilyGroupPrintout(PrintJob& job, const Person& person, const Profile& profile,
                            const Today& today) {
  setOnePerson(job, ReportKind::familyGroup, person, profile, today);
}

}  // namespace kinvela
