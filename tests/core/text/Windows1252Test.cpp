/*
 * Checks conversion between Windows-1252 and UTF-8 in both directions, and the count of what could
 * not be converted.
 */
#include "core/text/Windows1252.h"

#include <gtest/gtest.h>

namespace kinvela {
namespace {

TEST(Windows1252, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  // Zero is left out; bytes that Windows-1252 leaves undefined, such as 0x81, must survive as
  // well.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  int lost = 0;
  EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all), &lost), all);
  EXPECT_EQ(lost, 0);
}

TEST(Windows1252, LettersAboveAsciiMapToTheirCodePoints) {
  EXPECT_EQ(windows1252ToUtf8("S\xF8ren"), "Søren");
  EXPECT_EQ(windows1252ToUtf8("\x86"), "†");
  EXPECT_EQ(windows1252ToUtf8("\x80"), "€");
  EXPECT_EQ(unicodeToWindows1252(U'é'), 0xE9);
  EXPECT_EQ(unicodeToWindows1252(U'ř'), -1);
}

TEST(Windows1252, UnrepresentableAndMalformedBecomeQuestionMarksAndAreCounted) {
  int lost = 0;
  EXPECT_EQ(utf8ToWindows1252("Dvořák", &lost), "Dvo?\xE1k");
  EXPECT_EQ(lost, 1);
  // Calls add to the counter without resetting it: 1 + 2 + 3 = 6, one for each malformed byte,
  // while the valid two-byte ř above counts once.
  lost = 0;
  EXPECT_EQ(utf8ToWindows1252("a\xC3", &lost), "a?");            // cut sequence at the end
  EXPECT_EQ(utf8ToWindows1252("\xC0\xAF", &lost), "??");          // overlong form
  EXPECT_EQ(utf8ToWindows1252("\xED\xA0\x80", &lost), "???");     // surrogate
  EXPECT_EQ(lost, 6);
}

}  // namespace
}  // namespace kinvela
