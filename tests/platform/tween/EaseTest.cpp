/*
 * Checks the easing functions in two ways: known values at chosen points of single curves, and
 * properties that every curve in a shared list must have, such as exact ends and no jump in the
 * middle. The list also drives the round trip between curves and their names. Curve names appear
 * in the failure messages, so a failing case can be told apart from the others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/Ease.h"
#include "tests/platform/ReadableParamName.h"

namespace Corvel::Platform {
namespace {

// Kept by hand: a curve missing from this list is skipped by the tests that loop over it.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc, Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

// One expected value of one curve. GoogleTest finds PrintTo through the argument's type and uses
// it to print the parameter.
struct KeyPoint {
  Ease ease;
  float t;
  float expected;
  friend void PrintTo(const KeyPoint& p, std::ostream* out) { *out << EaseName(p.ease) << " at " << p.t; }
};

class EaseKeyPointTest : public ::testing::TestWithParam<KeyPoint> {};

TEST_P(EaseKeyPointTest, MatchesTheClassicCurve) {
  const KeyPoint& p = GetParam();
  EXPECT_NEAR(EaseFunction(p.ease, p.t), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.t;
}

// The values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 its
// mirror, 1 - 0.125 = 0.875. InExpo at 0.5 is 2^-5 = 0.03125. InBounce mirrors OutBounce: 1 -
// 0.765625 = 0.234375. The back curves leave the range 0 to 1, so callers cannot count on staying
// inside it.
INSTANTIATE_TEST_SUITE_P(
    KeyPoints, EaseKeyPointTest,
    ::testing::Values(KeyPoint{Ease::Linear, 0.3f, 0.3f}, KeyPoint{Ease::InQuad, 0.5f, 0.25f},
                      KeyPoint{Ease::OutQuad, 0.5f, 0.75f}, KeyPoint{Ease::InOutQuad, 0.25f, 0.125f},
                      KeyPoint{Ease::InOutQuad, 0.75f, 0.875f}, KeyPoint{Ease::InCubic, 0.5f, 0.125f},
                      KeyPoint{Ease::OutCubic, 0.5f, 0.875f}, KeyPoint{Ease::InOutCubic, 0.25f, 0.0625f},
                      KeyPoint{Ease::InQuart, 0.5f, 0.0625f}, KeyPoint{Ease::OutQuart, 0.5f, 0.9375f},
                      KeyPoint{Ease::InOutQuart, 0.25f, 0.03125f}, KeyPoint{Ease::InOutQuart, 0.75f, 0.96875f},
                      KeyPoint{Ease::InSine, 0.5f, 0.2928932f}, KeyPoint{Ease::OutSine, 0.5f, 0.7071068f},
                      KeyPoint{Ease::InOutSine, 0.25f, 0.1464466f}, KeyPoint{Ease::InExpo, 0.5f, 0.03125f},
                      KeyPoint{Ease::OutExpo, 0.5f, 0.96875f}, KeyPoint{Ease::InCirc, 0.5f, 0.1339746f},
                      KeyPoint{Ease::InBack, 0.5f, -0.0876975f}, KeyPoint{Ease::OutBack, 0.5f, 1.0876975f},
                      KeyPoint{Ease::InOutBack, 0.25f, -0.0996818f}, KeyPoint{Ease::InOutBack, 0.75f, 1.0996818f},
                      KeyPoint{Ease::OutBounce, 0.2f, 0.3025f}, KeyPoint{Ease::OutBounce, 0.5f, 0.765625f},
                      KeyPoint{Ease::OutBounce, 0.8f, 0.94f}, KeyPoint{Ease::InBounce, 0.5f, 0.234375f}),
    Testing::ReadableParamName<KeyPoint>);

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease ease : kAllEases) {
    // Compared exactly, since a bare formula can miss its end: 2^(10t - 10) is about 0.001 at t =
    // 0, not 0.
    EXPECT_EQ(EaseFunction(ease, 0), 0.0f) << EaseName(ease);
    EXPECT_EQ(EaseFunction(ease, 1), 1.0f) << EaseName(ease);
    // Times outside 0 to 1 are held at the nearer end.
    EXPECT_EQ(EaseFunction(ease, -0.5f), 0.0f) << EaseName(ease);
    EXPECT_EQ(EaseFunction(ease, 1.5f), 1.0f) << EaseName(ease);
  }
}

TEST(EaseTest, InOutCurvesAreContinuousAtTheMiddle) {
  // Close to the join, since in-out circ stands vertical there.
  for (Ease ease : kAllEases) {
    // In-out circ gives about 0.499 and 0.501 here, well within the tolerance. A step of 0.001
    // would already put the two sides about 0.06 apart and fail a continuous curve.
    const float before = EaseFunction(ease, 0.5f - 1e-6f);
    const float after = EaseFunction(ease, 0.5f + 1e-6f);
    EXPECT_NEAR(before, after, 0.01f) << EaseName(ease);
  }
}

TEST(EaseTest, BackOvershootIsAdjustable) {
  // With no overshoot the back curves become the cubic ones.
  EXPECT_NEAR(EaseFunction(Ease::OutBack, 0.3f, 0), EaseFunction(Ease::OutCubic, 0.3f), 1e-6f);
  // Both sides come to 0.3^3 = 0.027.
  EXPECT_NEAR(EaseFunction(Ease::InBack, 0.3f, 0), EaseFunction(Ease::InCubic, 0.3f), 1e-6f);
  // At 0.6 an overshoot of 3 gives about 1.22, against about 1.10 with the default.
  EXPECT_GT(EaseFunction(Ease::OutBack, 0.6f, 3), EaseFunction(Ease::OutBack, 0.6f));
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesFallBackToLinear) {
  // This also needs the names to be distinct, as two curves sharing one could not both come back.
  for (Ease ease : kAllEases) EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  LogCapture log;
  // An unknown name still gives a usable curve, and the error quotes the name so that the bad data
  // can be found.
  EXPECT_EQ(EaseFromName("OutWobble"), Ease::Linear);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "OutWobble"));
}

}  // namespace
}  // namespace Corvel::Platform
