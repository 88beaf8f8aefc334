#include "core/trees/TreeIndex.h"

#include "core/database/Database.h"
#include "core/editing/ListMode.h"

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

}  // namespace kinvela
