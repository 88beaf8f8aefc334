#include "core/text/StringTable.h"

#include <gtest/gtest.h>

namespace kinvela {
namespace {

TEST(StringTable, MonthNamesAndQualifiersAreNumberedAsLoaded) {
  EXPECT_EQ(text(0), "xxx");
  EXPECT_EQ(text(1), "Jan");
  EXPECT_EQ(text(12), "Dec");
  EXPECT_EQ(text(13), "Bef");
  EXPECT_EQ(text(15), "Aft");
}

TEST(StringTable, UnknownNumbersGiveEmptyText) {
  EXPECT_EQ(text(-1), "");
  EXPECT_EQ(text(99999), "");
}

}  // namespace
}  // namespace kinvela
