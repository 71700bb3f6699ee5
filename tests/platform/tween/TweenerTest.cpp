/*
 * Covers the life of a single tween: its delay, start, easing, loops, pausing, completion, restart
 * and rejected arguments. Most tests tween a float through a getter and setter, advance a counted
 * number of frames and compare the value with one worked out by hand. With the 0.125 s step, eight
 * frames make one second exactly, so end values are compared with EXPECT_EQ. The start value is
 * read when the tween starts, not when it is created, unless From has fixed it, and several tests
 * change the value in between to show this.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/tween/TweenFixture.h"
#include "tests/platform/ReadableParamName.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;

class TweenerTest : public TweenFixture {
 protected:
  TweenerPtr<float> TweenX(float to, float duration) {
    return Tweens::Value([this] { return x; }, [this](float v) { x = v; }, to, duration);
  }
  float x = 0;
};

TEST_F(TweenerTest, ReachesItsEndExactlyAndReportsEachStageOnce) {
  // Neither 0.1 nor 0.7 is exact in binary, so the EXPECT_EQ at the end holds only if the last
  // step writes the end value itself and not a rounded interpolation.
  x = 0.1f;
  auto tween = TweenX(0.7f, 1.0f);
  tween->SetEase(Ease::Linear)
      .OnStart(Record("start"))
      .OnComplete(Record("complete"))
      .OnKill(Record("kill"));
  int updates = 0;
  tween->OnUpdate([&] { ++updates; });

  Frames(7);
  EXPECT_FALSE(tween->IsComplete());
  EXPECT_NEAR(x, 0.1f + 0.6f * 0.875f, 1e-6f);
  Frames(1);
  EXPECT_EQ(x, 0.7f);
  // Frames after the end must change nothing: the update count stays at 8 and no stage is reported
  // twice.
  Frames(5);
  EXPECT_EQ(updates, 8);
  EXPECT_THAT(events, ElementsAre("start@1", "complete@8", "kill@8"));
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenerTest, FollowsItsEase) {
  TweenX(10, 1)->SetEase(Ease::OutQuad);
  Frames(4);
  // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, hence 7.5 of 10.
  EXPECT_FLOAT_EQ(x, 7.5f);
  Frames(4);
  EXPECT_EQ(x, 10.0f);
}

// Uses a step of 0.02 s, which has no exact binary form, so summed frame times drift slightly from
// the nominal time.
class TweenerFrameStepTest : public TweenFixture {
 protected:
  TweenerFrameStepTest() : TweenFixture(0.02f) {}
};

TEST_F(TweenerFrameStepTest, EndsOnTheFrameItsDurationNamesDespiteRounding) {
  float value = 0;
  int completedAt = 0;
  // 1.0 / 0.02 is 50 frames and 1.1 / 0.02 is 55. A sum that falls just short of the duration must
  // not push the end to the following frame.
  Tweens::Value([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)->OnComplete([&] {
    completedAt = Time::frameCount();
  });
  Tweens::DelayedCall(1.1f, Record("timer"), false);
  Frames(60);
  EXPECT_EQ(completedAt, 50);
  EXPECT_THAT(events, ElementsAre("timer@55"));
}

TEST_F(TweenerTest, ReadsItsStartValueWhenTheDelayEnds) {
  auto tween = TweenX(10, 1);
  tween->SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Record("start"));
  Frames(2);
  x = 6;  // changed during the delay: the tween starts from here
  Frames(2);
  EXPECT_THAT(events, ElementsAre("start@4"));
  // The delay ends on frame 4, after x was set to 6, so 6 is the start. Half a second later x is 6
  // + (10 - 6) * 0.5 = 8.
  EXPECT_EQ(tween->startValue(), 6.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(x, 8.0f);
  Frames(4);
  EXPECT_EQ(x, 10.0f);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenerTest, TimeLeftOverFromTheDelayCountsTowardsTheTween) {
  auto tween = TweenX(1, 1);
  // The default ease does not matter here, since the check is on elapsed time and not on the
  // value.
  tween->SetDelay(0.3f);
  Frames(3);  // 0.375 s: 0.075 s past the delay
  EXPECT_NEAR(tween->Elapsed(), 0.075f, 1e-6f);
}

TEST_F(TweenerTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
  float held = 0;
  float free = 0;
  // Tweens follow the time scale by default; SetUpdate(true) below moves the other one to unscaled
  // time.
  auto scaled = Tweens::Value([&] { return held; }, [&](float v) { held = v; }, 1.0f, 1.0f);
  auto unscaled = Tweens::Value([&] { return free; }, [&](float v) { free = v; }, 1.0f, 1.0f);
  scaled->SetEase(Ease::Linear).OnStart(Record("scaled start"));
  unscaled->SetEase(Ease::Linear).SetUpdate(true);

  Time::SetTimeScale(0);
  Frames(8);
  EXPECT_EQ(free, 1.0f);
  EXPECT_FALSE(unscaled->IsActive());
  EXPECT_EQ(held, 0.0f);
  EXPECT_TRUE(events.empty());  // a frozen tween has not even started

  Time::SetTimeScale(0.5f);
  // At half scale a frame counts 0.0625 s, so four of them bring held to 0.25. The six frames at
  // full scale add the remaining 0.75.
  Frames(4);
  EXPECT_FLOAT_EQ(held, 0.25f);
  Time::SetTimeScale(1);
  Frames(6);
  EXPECT_EQ(held, 1.0f);
}

// A loop setup, the number of frames to play and the state expected after them. The number of
// completed steps includes the last loop's, so a finished run of 3 loops reports 3.
struct LoopCase {
  LoopType type;
  int loops;
  int frames;  // of 0.125 s, on a 1 s linear tween from 0 to 8
  float expected;
  int stepsCompleted;
  bool complete;
  friend void PrintTo(const LoopCase& c, std::ostream* out) {
    *out << (c.type == LoopType::Yoyo ? "Yoyo" : "Restart") << ' '
         << (c.loops < 0 ? std::string("Forever") : std::to_string(c.loops) + " loops") << ' ' << c.frames << " frames";
  }
};

class TweenerLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenerLoopTest, PlaysItsLoops) {
  const LoopCase& c = GetParam();
  float value = 0;
  int steps = 0;
  int completes = 0;
  auto tween = Tweens::Value([&] { return value; }, [&](float v) { value = v; }, 8.0f, 1.0f);
  tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  tween->OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  Frames(c.frames);
  EXPECT_FLOAT_EQ(value, c.expected);
  EXPECT_EQ(steps, c.stepsCompleted);
  EXPECT_EQ(completes, c.complete ? 1 : 0);
  // A tween that has completed is killed by default, so being active is the exact opposite of
  // being complete in these cases.
  EXPECT_EQ(tween->IsActive(), !c.complete);
}

// Traced examples: 12 frames are 1.5 s, half way through the second Restart loop, so 4 with one
// step done. For Yoyo, 10 frames are 0.25 s into the way back, so 8 - 2 = 6. An even number of
// Yoyo loops ends at 0 and an odd one at 8. In the endless case 81 frames are 10.125 s: ten steps,
// then 0.125 * 8 = 1.
INSTANTIATE_TEST_SUITE_P(Loops, TweenerLoopTest,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 4, 4, 0, false},
                                           LoopCase{LoopType::Restart, 3, 12, 4, 1, false},
                                           LoopCase{LoopType::Restart, 3, 24, 8, 3, true},
                                           LoopCase{LoopType::Restart, 3, 30, 8, 3, true},
                                           LoopCase{LoopType::Yoyo, 2, 10, 6, 1, false},
                                           LoopCase{LoopType::Yoyo, 2, 16, 0, 2, true},
                                           LoopCase{LoopType::Yoyo, 3, 20, 4, 2, false},
                                           LoopCase{LoopType::Yoyo, 3, 24, 8, 3, true},
                                           LoopCase{LoopType::Restart, -1, 81, 1, 10, false}),
    Testing::ReadableParamName<LoopCase>);

TEST_F(TweenerTest, EndlessLoopsIgnoreCompleteButCanBeKilled) {
  auto tween = TweenX(1, 1);
  tween->SetLoops(-1).OnComplete(Record("complete"));
  EXPECT_TRUE(std::isinf(tween->Duration()));
  Frames(2);
  tween->Complete();
  EXPECT_TRUE(tween->IsActive());
  // An endless tween has no end to jump to, so asking for completion here only kills it and the
  // complete callback stays silent.
  tween->Kill(true);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenerTest, FromGivesTheStartAndShowsItAtOnce) {
  x = 5;
  auto tween = TweenX(10, 1);
  // From writes the value immediately, even though the delay has yet to run. Six frames are 0.75
  // s, of which 0.25 s is delay, so x is half way: 2 + 8 * 0.5 = 6.
  tween->From(2).SetDelay(0.25f).SetEase(Ease::Linear);
  EXPECT_EQ(x, 2.0f);
  Frames(6);
  EXPECT_FLOAT_EQ(x, 6.0f);
}

TEST_F(TweenerTest, FromWithoutValueRunsBackToTheCurrentValue) {
  x = 3;
  // Without an argument the two ends are swapped: the tween starts from its target 11, shown at
  // once, and returns to the 3 that x held.
  TweenX(11, 1)->From().SetEase(Ease::Linear);
  EXPECT_EQ(x, 11.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(x, 7.0f);
  Frames(4);
  EXPECT_EQ(x, 3.0f);
}

TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheStart) {
  x = 4;
  auto tween = TweenX(254, 0.5f);
  // The 254 now counts from the start value, so the end is 4 + 254 = 258.
  tween->SetRelative();
  Frames(4);
  EXPECT_EQ(x, 258.0f);
}

TEST_F(TweenerTest, IntegerTweensRoundToNearestEven) {
  int value = 0;
  std::vector<int> seen;
  auto tween = Tweens::Value([&] { return value; }, [&](int v) { value = v; }, 10, 1.0f);
  tween->SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(value); });
  Frames(8);
  // Each frame adds 1.25. The ties show the rounding rule: 2.5 goes down to 2 and 7.5 goes up to
  // 8, each to the even neighbour.
  EXPECT_THAT(seen, ElementsAre(1, 2, 4, 5, 6, 8, 9, 10));
}

TEST_F(TweenerTest, PausedTweensHoldAndResume) {
  auto tween = TweenX(8, 1);
  tween->SetEase(Ease::Linear);
  Frames(2);
  tween->Pause();
  EXPECT_FALSE(tween->IsPlaying());
  // These three frames must not be caught up after Play: two frames before the pause and two after
  // it give 4.
  Frames(3);
  EXPECT_FLOAT_EQ(x, 2.0f);
  tween->Play();
  Frames(2);
  EXPECT_FLOAT_EQ(x, 4.0f);
}

TEST_F(TweenerTest, CompleteJumpsToTheEndAndFiresOnce) {
  auto tween = TweenX(8, 1);
  tween->OnUpdate(Record("update")).OnComplete(Record("complete")).OnKill(Record("kill"));
  tween->Complete();  // before its first frame: it starts from the current value
  EXPECT_EQ(x, 8.0f);
  tween->Complete();
  Frames(2);
  // No frame has run yet, so the events carry frame 0. The second Complete finds a finished tween
  // and adds nothing.
  EXPECT_THAT(events, ElementsAre("update@0", "complete@0", "kill@0"));
}

TEST_F(TweenerTest, RestartReplaysFromTheFirstStartValue) {
  x = 1;
  auto tween = TweenX(9, 1);
  // Without auto-kill the tween stays active after completing on frame 8, which is what lets
  // Restart use it later.
  tween->SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Record("complete"));
  Frames(10);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_TRUE(tween->IsComplete());
  x = 100;
  // Restart goes back to the remembered start 1 and ignores the 100 written since. It is called
  // after frame 10, so the second completion falls on frame 18.
  tween->Restart();
  EXPECT_EQ(x, 1.0f);
  Frames(4);
  EXPECT_FLOAT_EQ(x, 5.0f);
  Frames(4);
  EXPECT_THAT(events, ElementsAre("complete@8", "complete@18"));
}

TEST_F(TweenerTest, BadArgumentsAreReportedAndHarmless) {
  // A rejected tween still comes back as a usable handle that is merely inactive, so callers can
  // go on calling its methods.
  auto noSetter = Tweens::Value<float>([] { return 0.0f; }, nullptr, 1.0f, 1.0f);
  EXPECT_FALSE(noSetter->IsActive());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "getter and a setter"));

  auto negative = TweenX(3, -1);
  // The negative duration makes the tween end on its first frame and not at creation, so a
  // callback attached afterwards is still called.
  negative->OnComplete(Record("complete"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "duration"));
  Frames(1);
  EXPECT_EQ(x, 3.0f);
  EXPECT_THAT(events, ElementsAre("complete@1"));
}

}  // namespace
}  // namespace Corvel::Platform
