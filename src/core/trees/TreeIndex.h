#pragma once

#include <vector>

#include "core/dates/Today.h"
#include "core/editing/PersonItemList.h"
#include "core/trees/TreeLayout.h"

namespace kinvela {

class PersonList;
struct PrintJob;
struct Profile;

// The index of a tree printed as a book: one entry per box, so a person shown twice has
// two, sorted by name, ID part and life span (list mode 1).
PersonItemList buildTreeIndex(const TreeLayout& layout, const Profile& profile, const Today& today);

// Each person's page in the printed tree: the page of the person's box met last in
// pre-order (0 for persons without a drawn box), by person number - 1.
std::vector<std::int16_t> treePages(const TreeLayout& layout);

// Gives every person of the list its treePage from the tree, 0 when it has no box: what
// the index printout and the person finder read.
void noteTreePages(const TreeLayout& layout, PersonList& persons);

// The printout of the index after a book is printed: every entry with its person's
// page, titled "Index of tree", with title, page number and date in the headline.
void setTreeIndexPrintout(PrintJob& job, const TreeLayout& layout, const Profile& profile,
                          const Today& today);

}  // namespace kinvela
