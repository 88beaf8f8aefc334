#include "gui/platform/QtText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kinvela {
namespace {

// One Windows-1252 byte and the character Qt must get for it.
struct ByteRow {
  const char* name;
  char byte;
  char16_t character;
};

void PrintTo(const ByteRow& row, std::ostream* out) { *out << row.name; }

// The bytes 0x80-0x9F are where Windows-1252 and Latin-1 part: a Latin-1 conversion
// would give control characters there.
constexpr ByteRow kBytes[] = {
    {"Dagger", '\x86', u'\u2020'},       {"Euro", '\x80', u'\u20AC'},
    {"OpeningQuote", '\x93', u'\u201C'}, {"YWithDiaeresis", '\x9F', u'\u0178'},
    {"AWithRing", '\xE5', u'\u00E5'},    {"Letter", 'K', u'K'},
};

class Windows1252ByteTest : public testing::TestWithParam<ByteRow> {};

TEST_P(Windows1252ByteTest, TheByteReachesQtAsItsCharacterAndComesBack) {
  const ByteRow& row = GetParam();
  const std::string text = std::string("d. ") + row.byte + " 1901";
  const QString shown = toQString(text);
  ASSERT_EQ(shown.size(), 9);
  EXPECT_EQ(shown.at(3).unicode(), row.character);
  EXPECT_EQ(toWindows1252(shown), text);
}

INSTANTIATE_TEST_SUITE_P(QtText, Windows1252ByteTest, testing::ValuesIn(kBytes),
                         [](const testing::TestParamInfo<ByteRow>& info) {
                           return info.param.name;
                         });

TEST(QtTextTest, Windows1252MeetsQtAtTheBoundary) {
  EXPECT_EQ(toQString("S\xF8ren \x80"), QString::fromUtf8("S\xC3\xB8ren \xE2\x82\xAC"));
  EXPECT_EQ(toWindows1252(QString::fromUtf8("S\xC3\xB8ren")), "S\xF8ren");
  EXPECT_EQ(toWindows1252(QString::fromUtf8("\xCE\xA9")), "?");
}

}  // namespace
}  // namespace kinvela
