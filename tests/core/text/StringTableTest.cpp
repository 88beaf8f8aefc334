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

TEST(StringTable, TextsKeepTheirBlanksAndPunctuation) {
  struct Entry {
    int number;
    const char* text;
  };
  const Entry entries[] = {
      {18 + 15, "There are no persons in the data-base"},  // message 18
      {48, "Message"},
      {56, "    Free format"},
      {71, "Anc. # : "},
      {229, "Children :  "},
      {93, "Last saved : %02li %s %li at %02li.%02li.%02li"},
  };
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.number);
    EXPECT_EQ(text(entry.number), entry.text);
  }
}

TEST(StringTable, UnknownNumbersGiveEmptyText) {
  EXPECT_EQ(text(-1), "");
  EXPECT_EQ(text(99999), "");
}

}  // namespace
}  // namespace kinvela
