/*
 * Checks that each alignment name survives parsing and printing, and that the factors run 0, 0.5,
 * 1 from left to right and from top to bottom.
 */
#include "platform/render/TextAlignment.h"

#include <gtest/gtest.h>

namespace Corvel::Platform {
namespace {

TEST(TextAlignmentTest, NamesRoundTripAndFactorsFollowRowAndColumn) {
  struct Case {
    const char* name;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {"UpperLeft", 0, 0},      {"UpperCenter", 0.5f, 0},   {"UpperRight", 1, 0},
      {"MiddleLeft", 0, 0.5f},  {"MiddleCenter", 0.5f, 0.5f}, {"MiddleRight", 1, 0.5f},
      {"LowerLeft", 0, 1},      {"LowerCenter", 0.5f, 1},   {"LowerRight", 1, 1},
  };
  for (const Case& c : cases) {
    TextAlignment alignment = ParseTextAlignment(c.name, TextAlignment::UpperLeft);
    EXPECT_STREQ(TextAlignmentName(alignment), c.name);
    EXPECT_FLOAT_EQ(HorizontalFactor(alignment), c.horizontal) << c.name;
    EXPECT_FLOAT_EQ(VerticalFactor(alignment), c.vertical) << c.name;
  }
  // Matching is case-sensitive. The fallback differs from MiddleCenter, so a lenient match would
  // show up.
  EXPECT_EQ(ParseTextAlignment("middlecenter", TextAlignment::LowerRight), TextAlignment::LowerRight);
}

}  // namespace
}  // namespace Corvel::Platform
