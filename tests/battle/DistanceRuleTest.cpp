// The distance rule between bodies (circle and box, in both orders), which targeting, range
// checks and area damage all measure with.
#include <gtest/gtest.h>

#include "battle/control/UnitBody.h"

namespace Corvel {
namespace {

// Checks the geometry of UnitBody on bodies made by hand, without a booted game. Two helpers build
// a circle or a box, a table pairs a source with a target, and one parameterised test compares the
// gap and the direction from source to target that Between returns. A last test calls Collision,
// the point-to-box rule, on its own.
UnitBody Circle(float x, float y, float radius) {
  return UnitBody{.centre = {x, y}, .ignoreBodyDistance = radius, .isCircle = true};
}

// The body distance is half the diagonal of a square of side w, about 0.707 for a side of 1; the
// height does not enter into it.
UnitBody Box(float x, float y, float w, float h) {
  return UnitBody{.centre = {x, y}, .ignoreBodyDistance = w * 0.5f * 1.41421f, .isBox = true, .boxWidth = w,
                  .boxHeight = h};
}

struct DistanceCase {
  const char* name;
  UnitBody source, target;
  float gap;
  Platform::Vector2 direction;
};

class DistanceRule : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DistanceRule, GivesTheGapAndTheDirection) {
  auto [direction, gap] = UnitBody::Between(GetParam().source, GetParam().target);
  EXPECT_NEAR(gap, GetParam().gap, 1e-5f);
  EXPECT_NEAR(direction.x, GetParam().direction.x, 1e-5f);
  EXPECT_NEAR(direction.y, GetParam().direction.y, 1e-5f);
}

// The circles' centres are 5 apart, and 5 - 0.25 - 0.5 = 4.25. For the circle off the corner the
// gap runs from the corner (0.5, 0.5) to (3.5, 4.5), which is 5, while the direction still joins
// the centres.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceRule,
    ::testing::Values(
        DistanceCase{"CirclesLoseBothRadii", Circle(0, 0, 0.25f), Circle(3, 4, 0.5f), 4.25f, {0.6f, 0.8f}},
        DistanceCase{"OverlappingCirclesTouch", Circle(0, 0, 1), Circle(1, 0, 1), 0, {1, 0}},
        DistanceCase{"CircleToTheSideOfABox", Circle(-2, 0, 0.5f), Box(0, 0, 1, 1), 1.0f, {1, 0}},
        DistanceCase{"CircleOffABoxCorner", Circle(3.5f, 4.5f, 0), Box(0, 0, 1, 1), 5.0f, {-0.6139406f, -0.7893522f}},
        DistanceCase{"BoxToACircleMeasuresTheSameWay", Box(0, 0, 1, 1), Circle(0, 2, 0.5f), 1.0f, {0, 1}},
        DistanceCase{"ACircleTouchingABoxHasGapZeroAndADirection", Circle(0.6f, 0, 0.2f), Box(0, 0, 1, 1), 0,
                     {-1, 0}},
        DistanceCase{"BoxesUseCentresAndTheirHalfDiagonals", Box(0, 0, 1, 1), Box(3, 0, 1, 1), 3 - 1.41421f, {1, 0}},
        DistanceCase{"CoincidingCentresHaveNoDirection", Circle(1, 1, 0.1f), Circle(1, 1, 0.1f), 0, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DistanceRule, CollisionIsThePointToBoxRule) {
  // Half the width and the radius come off the offset: 2 - 0.5 - 0.5 = 1.
  EXPECT_FLOAT_EQ(UnitBody::Collision(2, 0, 1, 1, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(UnitBody::Collision(0.2f, 0.1f, 1, 1, 0), 0) << "inside the box";
  EXPECT_FLOAT_EQ(UnitBody::Collision(0, -3, 2, 2, 1), 1);
}

}  // namespace
}  // namespace Corvel
