#pragma once

#include "core/printouts/PrintJob.h"

namespace kinvela {

class Person;
struct Profile;
struct Today;

// The person data dialog's print: the data sheet of one person with every data choice but
// the ancestor number, and the whole headline.
void setPersonSheetPrintout(PrintJob& job, const Person& person, const Profile& profile,
                            const Today& today);

// The family editor's print: the family group of its person with every data choice; the
// headline stays as it was chosen last.
void setFamilyGroupPrintout(PrintJob& job, const Person& person, const Profile& profile,
                            const Today& today);

}  // namespace kinvela
