/*
 * Turns the boxes of a laid-out tree into a person index and a page lookup. Both walk the roots in
 * order with forEachNode: one collects a list item per box, the other fills a table by person
 * number - 1. That table feeds the persons' treePage as well as the printout's entries, so both
 * follow the same rule for a person's page. The boxes must have their pageNumber before any of
 * this runs, since it is only copied here.
 */
#include "core/trees/TreeIndex.h"

#include "core/database/Database.h"
#include "core/editing/ListMode.h"
#include "core/printouts/PrintJob.h"

namespace kinvela {

PersonItemList buildTreeIndex(const TreeLayout& layout, const Profile& profile,
                              const Today& today) {
  std::vector<PersonListItem> items;
  for (const auto& root : layout.roots) {
    forEachNode(static_cast<const TreeNode&>(*root), [&](const TreeNode& node) {
      items.emplace_back(ListMode::firstName, *node.person, profile, today);
    });
  }
  return PersonItemList(std::move(items));
}

std::vector<std::int16_t> treePages(const TreeLayout& layout) {
  std::vector<std::int16_t> pages(static_cast<std::size_t>(layout.database().persons.count()), 0);
  for (const auto& root : layout.roots) {
    forEachNode(static_cast<const TreeNode&>(*root), [&](const TreeNode& node) {
      const int n = node.person->number();
      if (n >= 1 && n <= static_cast<int>(pages.size())) {
        // A later box overwrites an earlier one: person 7 with boxes on pages 2 and 5, met in that
        // order, leaves 5 at index 6.
        pages[static_cast<std::size_t>(n - 1)] = node.pageNumber;
      }
    });
  }
  return pages;
}

void noteTreePages(const TreeLayout& layout, PersonList& persons) {
  const std::vector<std::int16_t> pages = treePages(layout);
  for (Person* person : persons) {
    if (!person) continue;
    const int n = person->number();
    const bool known = n >= 1 && n <= static_cast<int>(pages.size());
    person->treePage = known ? pages[static_cast<std::size_t>(n - 1)] : 0;
  }
}

void setTreeIndexPrintout(PrintJob& job, const TreeLayout& layout, const Profile& profile,
                          const Today& today) {
  const std::vector<std::int16_t> pages = treePages(layout);
  std::vector<TreeIndexEntry> entries;
  for (const PersonListItem& item : buildTreeIndex(layout, profile, today)) {
    const auto n = static_cast<std::size_t>(item.person->number());
    // The table holds one page per person, so two boxes of one person give two entries with the
    // same page. A negative number becomes a huge size_t, fails the upper bound and gets 0.
    entries.push_back({item, n >= 1 && n <= pages.size() ? pages[n - 1] : std::int16_t{0}});
  }
  job.kind = ReportKind::treeIndex;
  job.include = Include::treeIndex;
  job.person = nullptr;
  job.sortKey = static_cast<std::int16_t>(ListMode::firstName);
  job.set.entries = std::move(entries);
  job.setHeadline(true);
}

}  // namespace kinvela
