#include "core/gedcom/CrossReferenceNames.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kinvela {
namespace {

// Names kept as the table needs them: each with eight bytes after it that may be read.
class Names {
 public:
  std::string_view operator()(const std::string& name) {
    kept_.push_back(name + std::string(8, '\0'));
    return std::string_view(kept_.back()).substr(0, name.size());
  }

 private:
  std::deque<std::string> kept_;  // never moves its strings
};

struct Lookup {
  const char* name;
  int position;
};

// A file's names in record order, with a mix of shapes: numbered with the first numbered
// name's prefix, with other prefixes, leading zeros, numbers too large for the array, and
// names without a number.
TEST(CrossReferenceNames, FindsEveryShapeOfNameAndOnlyNamesGiven) {
  const std::vector<std::string> inFile = {"ROOT",
                                           "I1",
                                           "I2",
                                           "I10",
                                           "P7",
                                           "I007",
                                           "I99999",
                                           "I1234567890",
                                           "I2",
                                           "ROOT",
                                           "LONGER_THAN_8_A",
                                           "LONGER_THAN_8_B",
                                           "",
                                           "I3A4",
                                           "3",
                                           "I0"};
  Names names;
  CrossReferenceNames table(static_cast<int>(inFile.size()));
  for (std::size_t i = 0; i < inFile.size(); ++i) {
    table.add(names(inFile[i]), static_cast<int>(i) + 1);
  }
  const Lookup lookups[] = {
      {"ROOT", 1},
      {"I1", 2},
      {"I2", 3},  // the first record of a name keeps it
      {"I10", 4},
      {"P7", 5},
      {"I007", 6},
      {"I99999", 7},
      {"I1234567890", 8},
      {"LONGER_THAN_8_A", 11},
      {"LONGER_THAN_8_B", 12},
      {"", 13},
      {"I3A4", 14},
      {"3", 15},
      {"I0", 16},
      // Not in the file, though close to names that are.
      {"I3", 0},
      {"I01", 0},
      {"I", 0},
      {"P1", 0},
      {"J1", 0},
      {"I20", 0},
      {"I7", 0},
      {"LONGER_THAN_8_C", 0},
      {"ROOT1", 0},
      {"I12345678901", 0},
      {"4", 0},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.name);
    EXPECT_EQ(table.find(names(lookup.name)), lookup.position);
  }
}

TEST(CrossReferenceNames, EmptyTableFindsNothing) {
  Names names;
  const CrossReferenceNames table(0);
  EXPECT_EQ(table.find(names("I1")), 0);
  EXPECT_EQ(table.find(names("X")), 0);
}

// Random names from a small alphabet, so shapes, prefixes and repeats mix freely, against
// a plain map.
TEST(CrossReferenceNames, AgreesWithAMapOnRandomNames) {
  std::mt19937 random(20261218);
  const std::string alphabet = "IF0123456789@_";
  const auto randomName = [&] {
    std::string name(std::uniform_int_distribution<std::size_t>(0, 12)(random), ' ');
    for (char& c : name) c = alphabet[random() % alphabet.size()];
    return name;
  };
  Names names;
  for (int round = 0; round < 20; ++round) {
    const int count = std::uniform_int_distribution<int>(1, 400)(random);
    CrossReferenceNames table(count);
    std::map<std::string, int> expected;
    for (int position = 1; position <= count; ++position) {
      // Half of them numbered in order, as programs write them.
      const std::string name = random() % 2 ? "I" + std::to_string(position + round) : randomName();
      table.add(names(name), position);
      expected.emplace(name, position);
    }
    for (const auto& [name, position] : expected) {
      ASSERT_EQ(table.find(names(name)), position) << name;
    }
    for (int i = 0; i < 500; ++i) {
      const std::string name = randomName();
      const auto it = expected.find(name);
      ASSERT_EQ(table.find(names(name)), it == expected.end() ? 0 : it->second) << name;
    }
  }
}

}  // namespace
}  // namespace kinvela
