#pragma once

#include <string>

#include "core/dates/Today.h"
#include "core/printouts/PrintJob.h"

namespace kinvela {

struct Database;
struct Profile;

// Fills job.set from job.kind, job.include, job.sortKey and job.person as the printout
// setup's OK does: the blank worksheets get ten times the blank person, the others the
// person, its ancestors (pre-order, with ancestor numbers), its descendants (pre-order,
// with generations) or everybody in number order; persons not in use are left out, and a
// person reached twice is printed twice. sortKey 1..5 sorts the set by that list text;
// kinds 7 and 8 are never sorted. false (and nothing changed) when a person is needed and
// job.person is none.
bool collectPrintSet(PrintJob& job, Database& database, const Profile& profile,
                     const Today& today);

// The title of job's printout: the kind's words and who it is for ("Person-list for
// ancestors of Hans Jensen"), or the blank worksheets' and statistics' own titles.
std::string printoutTitle(const PrintJob& job);

}  // namespace kinvela
