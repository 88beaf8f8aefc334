/*
 * Tests the order of the item list and the search in it. listTextLess is checked first on pairs,
 * since both the sort and the search are expected to follow it. The list tests then give each item
 * a known text and read back the person numbers. Equal texts are the delicate part: the later item
 * must come before the earlier one, as if each had been inserted in turn before its equals, and a
 * large test compares the list with exactly such a model.
 */
#include "core/editing/PersonItemList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/database/Person.h"
#include "core/shell/Profile.h"

namespace kinvela {
namespace {

struct OrderCase {
  std::string name;
  std::string first;  // sorts before second, or equals it
  std::string second;
  bool equal = false;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class ListTextOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(ListTextOrderTest, ComparesFoldingOnlyAToZ) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(listTextLess(c.first, c.second), !c.equal);
  // The second text is never less than the first. For an equal pair both comparisons are false,
  // which is how the order expresses equality.
  EXPECT_FALSE(listTextLess(c.second, c.first));
}

// Folding goes to upper case: "zorro" counts as "ZORRO", and Z (0x5A) comes just before "["
// (0x5B), whereas a small z (0x7A) would come after it. Bytes above 127 compare as unsigned, so
// 0xC5 follows Z, and 0xC6 and 0xE6 remain different letters.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ListTextOrderTest,
    testing::Values(OrderCase{"CaseOfAToZIsIgnored", "jensen", "JENSEN", true},
                    OrderCase{"PrefixFirst", "Jen", "Jensen"}, OrderCase{"EmptyBeforeAll", "", " "},
                    OrderCase{"SpaceBeforeLetters", " (6)", "Ane"},
                    OrderCase{"LowerCaseComparesAsUpperCase", "zorro", "["},
                    OrderCase{"UnderscoreAfterLowerCaseLetters", "abe", "_abe"},
                    OrderCase{"AccentedLetterAfterZ", "zorro", "\xC5se"},
                    OrderCase{"AccentedLettersByCodeValue", "\xC5se", "\xC6r\xF8"},
                    OrderCase{"AccentedCaseIsNotFolded", "\xC6r\xF8", "\xE6r\xF8"},
                    OrderCase{"DigitsAsTextNotAsNumbers", "18500312", "9550000"}),
    [](const auto& info) { return info.param.name; });

class PersonItemListTest : public testing::Test {
 protected:
  PersonItemListTest() {
    // All persons are created here, before any item exists. The items point to them, and a vector
    // that grew later could move them.
    for (std::int16_t n = 1; n <= 6; ++n) persons.emplace_back(n);
  }

  // An item of person n with the given text.
  PersonListItem item(int n, const std::string& text) {
    PersonListItem made(ListMode::none, persons[static_cast<std::size_t>(n - 1)], profile, today);
    made.text = text;
    return made;
  }

  static std::vector<int> numbers(const PersonItemList& list) {
    std::vector<int> result;
    for (const PersonListItem& i : list) result.push_back(i.person->number());
    return result;
  }

  std::vector<Person> persons;
  Profile profile;
  Today today;
};

TEST_F(PersonItemListTest, PutsEachItemBeforeItsEqualsAsInsertingInTurnWould) {
  // Inserted in turn: 1; 2 1; 2 3 1; 2 4 3 1; 2 4 5 3 1; 6 2 4 5 3 1. The three spellings of Hans
  // are equal, so they end up as 5, 3, 1.
  const PersonItemList list({item(1, "Hans"), item(2, "Ane"), item(3, "HANS"), item(4, "Bo"),
                             item(5, "hans"), item(6, "Ane")});
  EXPECT_EQ(numbers(list), (std::vector<int>{6, 2, 4, 5, 3, 1}));
}

TEST_F(PersonItemListTest, SortsTextsByFoldingOnlyAToZAndComparingOtherBytesUnsigned) {
  const PersonItemList list({item(1, "\xC5se"), item(2, "_abe"), item(3, "["), item(4, "zorro"),
                             item(5, "Jensen"), item(6, "jen")});
  EXPECT_EQ(numbers(list), (std::vector<int>{6, 5, 4, 3, 2, 1}));
  const PersonItemList prefixes({item(1, "Ane  "), item(2, ""), item(3, "Ane"), item(4, " (6)")});
  EXPECT_EQ(numbers(prefixes), (std::vector<int>{2, 4, 3, 1}));
}

// Many items over a few texts that differ in case, accents and prefixes only: enough for
// the sort to merge runs and move items along long cycles, not only to insert a few.
TEST(PersonItemListOrderTest, ManyItemsGoWhereInsertingThemInTurnWouldPutThem) {
  const std::vector<std::string> texts = {"Anna  1850-1910", "ANNA  1850-1910", "Anna", "anna  ",
                                          "\xC5se  ?-1880", "\xE5se  ?-1880", "Anna (7)  1850-",
                                          "Bo  1901-1950",   "bo  1901-1950",   "",
                                          "Anna Marie",      "_abe",            "zorro"};
  std::vector<Person> persons;
  for (std::int16_t n = 1; n <= 500; ++n) persons.emplace_back(n);
  std::vector<PersonListItem> items;
  std::vector<const Person*> inserted;  // the persons, each inserted before its equals
  for (std::size_t i = 0; i < persons.size(); ++i) {
    // 7 and 13 have no common factor, so each run of 13 persons uses all 13 texts once. i / 13
    // shifts the next run by one: person 1 gets text 0 and person 14 gets text 1.
    const std::string& text = texts[(i * 7 + i / 13) % texts.size()];
    items.emplace_back(persons[i], text);
    // lower_bound stops at the first text that is not less, so the person goes in front of its
    // equals. The text is found through the person number, which works because items are added in
    // number order.
    const auto place = std::lower_bound(
        inserted.begin(), inserted.end(), text, [&](const Person* p, const std::string& t) {
          return listTextLess(items[static_cast<std::size_t>(p->number() - 1)].text, t);
        });
    inserted.insert(place, &persons[i]);
  }
  const PersonItemList list(items);
  ASSERT_EQ(list.count(), static_cast<int>(inserted.size()));
  for (int row = 0; row < list.count(); ++row) {
    EXPECT_EQ(list.at(row)->person, inserted[static_cast<std::size_t>(row)]) << "row " << row;
    // The text must have moved together with its person, not just the pointer.
    EXPECT_EQ(list.at(row)->text, items[static_cast<std::size_t>(
                                      list.at(row)->person->number() - 1)].text);
  }
}

TEST_F(PersonItemListTest, SearchFindsTheFirstTextNotLessThanTheKey) {
  // The rows are Andersen, Jensen Hans, Jensen Ole (5), Jensen Ole (3) and Kj\xE6r, numbered from
  // 0. "Jenz" is greater than every Jensen and stops at row 4; the two keys that follow the last
  // row give 5, the count, which is no row.
  const PersonItemList list({item(1, "Andersen"), item(2, "Jensen, Hans"), item(3, "Jensen, Ole"),
                             item(4, "Kj\xE6r"), item(5, "Jensen, Ole")});
  EXPECT_EQ(list.search(""), 0);
  EXPECT_EQ(list.search("jen"), 1);
  EXPECT_EQ(list.search("JENSEN, O"), 2);
  EXPECT_EQ(numbers(list)[2], 5) << "the later of two equal texts comes first";
  EXPECT_EQ(list.search("Jenz"), 4);
  EXPECT_EQ(list.search("Kj\xE6rgaard"), 5);
  EXPECT_EQ(list.search("\xC6"), 5);
}

}  // namespace
}  // namespace kinvela
