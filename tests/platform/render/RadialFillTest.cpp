// Radial fill shapes: which part of the unit square each origin, direction and amount leaves.
#include "platform/render/RadialFill.h"

#include <gtest/gtest.h>

#include <cmath>


namespace Corvel::Platform {
namespace {

float Area(const std::vector<Vector2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

bool Inside(const std::vector<Vector2>& p, Vector2 q) {
  bool in = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].y > q.y) != (p[j].y > q.y) && q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  }
  return in;
}

struct Case {
  const char* name;
  int degrees, origin;
  bool clockwise;
  float amount;
  float area;
  Vector2 shown, hidden;  // a point the fill covers and one it leaves out
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

class RadialFillCases : public ::testing::TestWithParam<Case> {};

TEST_P(RadialFillCases, CoversTheSweptPartOfTheSquare) {
  const Case& c = GetParam();
  const auto polygon = RadialFill::Polygon(c.degrees, c.origin, c.clockwise, c.amount);
  ASSERT_GE(polygon.size(), 3u);
  EXPECT_NEAR(Area(polygon), c.area, 1e-4f);
  EXPECT_TRUE(Inside(polygon, c.shown));
  EXPECT_FALSE(Inside(polygon, c.hidden));
}

INSTANTIATE_TEST_SUITE_P(
    RadialFill, RadialFillCases,
    ::testing::Values(
        // 360 from the bottom: clockwise on screen goes to the left side first.
        Case{"Full360", 360, 0, true, 1, 1, {0.9f, 0.9f}, {2, 2}},
        Case{"Quarter360FromBottomClockwise", 360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        Case{"Quarter360FromBottomCounterClockwise", 360, 0, false, 0.25f, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        Case{"Half360FromTopClockwise", 360, 2, true, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        Case{"ThreeQuarters360FromRight", 360, 1, true, 0.75f, 0.75f, {0.2f, 0.8f}, {0.8f, 0.8f}},
        // 180 about the middle of the bottom edge, clockwise from the left side.
        Case{"Half180FromBottom", 180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        Case{"Full180FromLeft", 180, 1, true, 1, 1, {0.5f, 0.9f}, {1.5f, 0.5f}},
        // 90 about a corner: half of it is the triangle on one side of the diagonal.
        Case{"Half90FromBottomLeftClockwise", 90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        Case{"Half90FromBottomLeftCounterClockwise", 90, 0, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        Case{"Full90FromTopRight", 90, 2, true, 1, 1, {0.1f, 0.1f}, {-0.5f, 0.5f}}),
    CaseName);

TEST(RadialFill, NothingToDrawForNoAmountOrAnUnknownSweep) {
  EXPECT_TRUE(RadialFill::Polygon(360, 0, true, 0).empty());
  EXPECT_TRUE(RadialFill::Polygon(360, 0, true, -1).empty());
  EXPECT_TRUE(RadialFill::Polygon(45, 0, true, 0.5f).empty());
  EXPECT_NEAR(Area(RadialFill::Polygon(360, 0, true, 7)), 1, 1e-4f) << "amounts past 1 fill the whole square";
}

}  // namespace
}  // namespace Corvel::Platform
