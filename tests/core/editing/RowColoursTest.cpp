/*
 * Checks that a row's first colour follows the person's sex with the second left unset, that a new
 * Person counts as male, and that selection replaces both colours.
 */
#include "core/editing/RowColours.h"

#include <gtest/gtest.h>

#include "core/database/Person.h"

namespace kinvela {
namespace {

TEST(RowColours, ShowTheSexUnlessTheRowIsSelected) {
  Person man(1);
  Person woman(2);
  woman.setMale(false);
  EXPECT_EQ(rowColours(man, false), (RowColours{{0, 0, 128}, std::nullopt}));
  EXPECT_EQ(rowColours(woman, false), (RowColours{{128, 0, 0}, std::nullopt}));
  EXPECT_EQ(rowColours(woman, true), (RowColours{{255, 255, 0}, Rgb{0, 0, 0}}));
}

}  // namespace
}  // namespace kinvela
