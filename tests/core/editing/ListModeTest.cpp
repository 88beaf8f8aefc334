/*
 * Holds the sort menu to a fixed content: it splits kSortMenu into modes and looked-up labels and
 * compares both with literal lists, so an entry that is added, dropped, moved or relabelled makes
 * the test fail.
 */
#include "core/editing/ListMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/StringTable.h"

namespace kinvela {
namespace {

TEST(SortMenu, OffersTheFiveOrdersInMenuOrderWithTheirLabels) {
  std::vector<ListMode> modes;
  std::vector<std::string> labels;
  for (const SortMenuItem& item : kSortMenu) {
    modes.push_back(item.mode);
    labels.push_back(text(item.labelText));
  }
  EXPECT_EQ(modes,
            (std::vector<ListMode>{ListMode::firstName, ListMode::lastName, ListMode::reference,
                                   ListMode::birthDate, ListMode::idNumber}));
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Sort by first name", "Sort by lastname", "Sort by reference",
                                      "Sort by date of birth", "Sort by ID-number"}));
}

}  // namespace
}  // namespace kinvela
