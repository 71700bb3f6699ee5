#include <gtest/gtest.h>

#include "platform/physics/ColliderShape.h"
#include "tests/platform/ReadableParamName.h"

namespace Corvel::Platform {
namespace {

struct OverlapCase {
  const char* name;
  ColliderShape a, b;
  bool overlaps;
};

std::ostream& operator<<(std::ostream& out, const OverlapCase& c) { return out << c.name; }

class ColliderShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ColliderShapeOverlap, IsSymmetricAndAsExpected) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
  EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapeOverlap,
    ::testing::Values(
        OverlapCase{"circles touching count", ColliderShape::Circle({0, 0}, 1), ColliderShape::Circle({2, 0}, 1), true},
        OverlapCase{"circles apart", ColliderShape::Circle({0, 0}, 1), ColliderShape::Circle({2.01f, 0}, 1), false},
        OverlapCase{"circle beside box edge", ColliderShape::Circle({1.4f, 0}, 0.5f), ColliderShape::Box({0, 0}, {2, 2}), true},
        // Near the corner of the box, inside its bounds' reach but not the corner's.
        OverlapCase{"circle off box corner", ColliderShape::Circle({1.4f, 1.4f}, 0.5f), ColliderShape::Box({0, 0}, {2, 2}), false},
        OverlapCase{"circle off turned box", ColliderShape::Circle({1.2f, 0}, 0.1f), ColliderShape::Box({0, 0}, {2, 0.2f}, 90), false},
        OverlapCase{"circle on turned box", ColliderShape::Circle({0, 0.95f}, 0.1f), ColliderShape::Box({0, 0}, {2, 0.2f}, 90), true},
        // Axis-aligned bounds overlap, but the diagonal bar misses the square: SAT separates them.
        OverlapCase{"turned bar misses square", ColliderShape::Box({0, 0}, {4, 0.2f}, 45), ColliderShape::Box({1.3f, -1.3f}, {0.5f, 0.5f}), false},
        OverlapCase{"turned bar crosses square", ColliderShape::Box({0, 0}, {4, 0.2f}, 45), ColliderShape::Box({1, 1}, {0.5f, 0.5f}), true},
        OverlapCase{"circle inside box", ColliderShape::Circle({0.1f, 0.1f}, 0.1f), ColliderShape::Box({0, 0}, {2, 2}, 30), true}),
    Testing::ReadableParamName<OverlapCase>);

TEST(ColliderShape, BoundsOfATurnedBoxHoldItsCorners) {
  const Rect bounds = ColliderShape::Box({1, 2}, {2, 0}, 90).Bounds();
  EXPECT_NEAR(bounds.width, 0, 1e-5f);
  EXPECT_NEAR(bounds.height, 2, 1e-5f);
  EXPECT_NEAR(bounds.center().x, 1, 1e-5f);
  EXPECT_NEAR(bounds.center().y, 2, 1e-5f);
  const Rect diagonal = ColliderShape::Box({0, 0}, {2, 2}, 45).Bounds();
  EXPECT_NEAR(diagonal.width, 2.828427f, 1e-4f);
}

}  // namespace
}  // namespace Corvel::Platform
