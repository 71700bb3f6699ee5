/*
 * Plays sequences on a fixed 0.125 s frame step and compares what their callbacks report with the
 * expected order and frames. Step builds linear child tweens over the fixture's floats, and
 * Record's callbacks write "name@frame" into the shared events vector, so one ElementsAre check
 * covers both order and timing. To turn a time into a frame, divide it by 0.125: a callback due at
 * 0.5 s is logged as @4. Children are configured and added before the first Frames call, because a
 * started sequence refuses edits.
 */
#include <gtest/gtest.h>

#include "tests/platform/tween/TweenFixture.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
 protected:
  // A linear tween of `value` that records its completion.
  TweenerPtr<float> Step(float& value, float to, float duration, std::string name) {
    // The getter and setter both hold a reference to the caller's float, so it has to outlive the
    // tween; the tests pass fixture members for this reason.
    auto tween = Tweens::Value([&value] { return value; }, [&value](float v) { value = v; }, to, duration);
    tween->SetEase(Ease::Linear).OnComplete(Record(std::move(name)));
    return tween;
  }
  float a = 0, b = 0, c = 0;
};

TEST_F(SequenceTest, LaysOutAppendJoinIntervalAndCallbacks) {
  auto seq = Tweens::Sequence();
  // A plays over [0, 0.5] and B is joined to A's start, over [0, 0.25]. The interval moves the end
  // to 0.75, where the callback sits, and C fills [0.75, 1.25]. The late InsertCallback at 0 adds
  // no length.
  seq->Append(Step(a, 1, 0.5f, "A"))
      .Join(Step(b, 1, 0.25f, "B"))
      .AppendInterval(0.25f)
      .AppendCallback(Record("callback"))
      .Append(Step(a, 3, 0.5f, "C"))
      .InsertCallback(0, Record("at zero"));
  seq->OnComplete(Record("sequence"));
  EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);

  Frames(8);  // 1.0 s: C runs from where A left the value
  EXPECT_FLOAT_EQ(a, 2.0f);
  Frames(4);
  EXPECT_EQ(a, 3.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_THAT(events, ElementsAre("at zero@1", "B@2", "A@4", "callback@6", "C@10", "sequence@10"));
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, InsertPrependAndDelaysShiftStarts) {
  auto seq = Tweens::Sequence();
  auto late = Step(b, 1, 0.25f, "late");
  late->OnStart(Record("late start"));
  auto delayed = Step(c, 1, 0.25f, "delayed");
  delayed->SetDelay(0.25f).OnStart(Record("delayed start"));
  // Insert puts late at [0.5, 0.75]. Append then starts delayed's slot at 0.75, and its own delay
  // holds it until 1.0. Prepending 0.25 s moves both, so late starts at 0.75 s, which is frame 6,
  // and delayed at 1.25 s, which is frame 10.
  seq->Insert(0.5f, late).Append(delayed).PrependInterval(0.25f);
  // late [0.75, 1.0], delayed [1.25, 1.5]
  EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
  Frames(12);
  EXPECT_THAT(events, ElementsAre("late start@6", "late@8", "delayed start@10", "delayed@12"));
}

TEST_F(SequenceTest, CallbacksAtTheSameTimeRunInTheOrderAdded) {
  auto seq = Tweens::Sequence();
  // The third callback is placed by time and not appended, yet it shares time 0 with the other
  // two, so the order of adding decides.
  seq->AppendCallback(Record("first")).AppendCallback(Record("second")).InsertCallback(0, Record("third"));
  Frames(2);
  EXPECT_THAT(events, ElementsAre("first@1", "second@1", "third@1"));
}

TEST_F(SequenceTest, NestedSequencesFollowTheirParent) {
  auto inner = Tweens::Sequence();
  inner->Append(Step(a, 1, 0.25f, "inner A")).AppendCallback(Record("inner callback"));
  inner->OnComplete(Record("inner"));
  auto outer = Tweens::Sequence();
  outer->AppendInterval(0.25f).Append(inner).Append(Step(b, 1, 0.25f, "B"));
  outer->OnComplete(Record("outer"));
  // The inner sequence starts at 0.25 s and its tween ends at 0.5 s, so three events fall on frame
  // 4: the child first, then the callback after it, then the inner sequence's own completion.
  Frames(6);
  EXPECT_THAT(events, ElementsAre("inner A@4", "inner callback@4", "inner@4", "B@6", "outer@6"));
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
  auto seq = Tweens::Sequence();
  seq->Append(Step(a, 4, 0.5f, "A")).AppendCallback(Record("callback"));
  seq->SetLoops(2, LoopType::Restart).OnComplete(Record("sequence"));
  Frames(6);  // 0.25 s into the second loop: A plays from its first start again
  EXPECT_FLOAT_EQ(a, 2.0f);
  Frames(2);
  EXPECT_THAT(events, ElementsAre("A@4", "callback@4", "A@8", "callback@8", "sequence@8"));
}

TEST_F(SequenceTest, YoyoLoopsPlayChildrenBackwards) {
  auto seq = Tweens::Sequence();
  seq->Append(Step(a, 4, 0.5f, "A")).AppendCallback(Record("middle")).Append(Step(b, 4, 0.5f, "B"));
  seq->InsertCallback(0, Record("zero"));
  seq->SetLoops(2, LoopType::Yoyo).OnComplete(Record("sequence"));
  // On the way back the callbacks fire again, middle at 1.5 s and zero at 2.0 s, but the
  // children's OnComplete does not: A and B appear once each in the list.
  Frames(10);  // 0.25 s back from the end: B half way down, A still at its end
  EXPECT_FLOAT_EQ(b, 2.0f);
  EXPECT_EQ(a, 4.0f);
  Frames(6);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_THAT(events, ElementsAre("zero@1", "A@4", "middle@4", "B@8", "middle@12", "zero@16", "sequence@16"));
}

TEST_F(SequenceTest, RefusesTweensItCannotOwnAndEditsAfterStart) {
  auto running = Step(a, 1, 1, "running");
  // One frame is enough to start the tween, and a started tween can no longer be handed to a
  // sequence.
  Frames(1);
  auto seq = Tweens::Sequence();
  seq->Append(running);
  seq->Append(seq);
  EXPECT_EQ(seq->ItemCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already running"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot contain itself"));

  // The interval gives the sequence a length without counting as an item, so ItemCount stays 0
  // while Duration is 0.5. The next frame starts the sequence, which closes it to further edits.
  seq->AppendInterval(0.5f);
  Frames(1);
  seq->Append(Step(b, 1, 1, "late"));
  EXPECT_EQ(seq->ItemCount(), 0);
  EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot change once it has started"));
}

TEST_F(SequenceTest, OwnsItsTweens) {
  auto child = Step(a, 1, 1, "child");
  child->OnKill(Record("child kill"));
  auto seq = Tweens::Sequence();
  seq->Append(child);
  EXPECT_TRUE(child->IsNested());
  // A nested tween is not counted on its own; the 1 is the sequence.
  EXPECT_EQ(Tweens::ActiveCount(), 1);

  child->Pause();  // the sequence decides
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inside a sequence"));
  // The refused Pause has no effect: two frames move the child 0.25 s into its 1 s run.
  Frames(2);
  EXPECT_FLOAT_EQ(a, 0.25f);

  seq->Kill();
  EXPECT_FALSE(child->IsActive());
  EXPECT_THAT(events, ElementsAre("child kill@2"));
}

TEST_F(SequenceTest, DelayedCallsRunOnTheClockAsked) {
  // Without the third argument the call runs on unscaled time. Passing false ties it to the time
  // scale, so the four frames at scale 0 do not count and its 0.5 s begins at frame 5.
  Tweens::DelayedCall(0.5f, Record("unscaled"));
  Tweens::DelayedCall(0.5f, Record("scaled"), false);
  Time::SetTimeScale(0);
  Frames(4);
  Time::SetTimeScale(1);
  Frames(4);
  EXPECT_THAT(events, ElementsAre("unscaled@4", "scaled@8"));
}

}  // namespace
}  // namespace Corvel::Platform
