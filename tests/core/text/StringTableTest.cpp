/*
 * Checks looking up texts by number: the fixed order at the start of the table, exact spacing in a
 * sample of entries, and empty text for numbers it does not know.
 */
#include "core/text/StringTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kinvela {
namespace {

TEST(StringTable, MonthNamesAndQualifiersAreNumberedAsLoaded) {
  EXPECT_EQ(text(0), "xxx");
  EXPECT_EQ(text(1), "Jan");
  EXPECT_EQ(text(12), "Dec");
  EXPECT_EQ(text(13), "Bef");
  EXPECT_EQ(text(15), "Aft");
}

struct Entry {
  int number;
  const char* text;
};

// GoogleTest finds this by the parameter's type and prints it for a failing case.
void PrintTo(const Entry& entry, std::ostream* os) { *os << "text " << entry.number; }

class StringTableEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(StringTableEntry, KeepsItsBlanksAndPunctuation) {
  EXPECT_EQ(text(GetParam().number), GetParam().text);
}

// Message n is text n + 15, so message 18 is text 33. The number also names the case, so it must
// not repeat in this list.
INSTANTIATE_TEST_SUITE_P(
    Texts, StringTableEntry,
    ::testing::Values(Entry{18 + 15, "There are no persons in the data-base"},  // message 18
                      Entry{48, "Message"}, Entry{56, "    Free format"}, Entry{71, "Anc. # : "},
                      Entry{229, "Children :  "},
                      Entry{93, "Last saved : %02li %s %li at %02li.%02li.%02li"}),
    [](const auto& info) { return "Text" + std::to_string(info.param.number); });

TEST(StringTable, UnknownNumbersGiveEmptyText) {
  EXPECT_EQ(text(-1), "");
  EXPECT_EQ(text(99999), "");
}

}  // namespace
}  // namespace kinvela
