#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/skeleton/AnimationState.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;

constexpr const char* kData = R"({"name": "unit", "animations": [
  {"name": "move", "duration": 0.4, "loop": true, "events": [{"name": "step", "time": 0}, {"name": "step2", "time": 0.2}]},
  {"name": "anticipation", "duration": 0.1},
  {"name": "atk", "duration": 0.3, "events": [{"name": "atk", "time": 0.1}, {"name": "atk", "time": 0.2}, {"name": "end", "time": 0.3}]},
  {"name": "recovery", "duration": 0.2},
  {"name": "instant", "duration": 0}]})";

// Records every callback as "<frame>:<kind>:<animation>[:<event>]".
class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest() : state(SkeletonData::Parse("unit", kData)) {
    state.AddStartHandler([this](TrackEntry& e) { Note("start", e.name()); });
    state.AddEndHandler([this](TrackEntry& e) { Note("end", e.name()); });
    state.AddCompleteHandler([this](TrackEntry& e) { Note("complete", e.name()); });
    state.AddEventHandler([this](TrackEntry& e, const SkeletonEventData& ev) { Note("event", e.name() + ":" + ev.name); });
  }
  void Note(const char* kind, const std::string& what) { log.push_back(std::to_string(frame) + ":" + kind + ":" + what); }
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      state.Update(dt);
    }
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  LogCapture capture;
  AnimationState state;
  std::vector<std::string> log;
  int frame = 0;
};

TEST_F(AnimationStateTest, EventsFireOnTheStepThatCrossesThemThenTheCompletion) {
  state.SetAnimation(0, "atk", false);
  Frames(20);
  // 0.1 s is crossed on frame 5, 0.2 on frame 10, 0.3 (the end) on frame 15.
  EXPECT_THAT(Take(), ElementsAre("0:start:atk", "5:event:atk:atk", "10:event:atk:atk", "15:event:atk:end",
                                  "15:complete:atk"));
  EXPECT_TRUE(state.GetCurrent(0)->isComplete());
  EXPECT_FLOAT_EQ(state.GetCurrent(0)->animationTime(), 0.3f);  // held at the end
}

TEST_F(AnimationStateTest, ALoopCompletesAtEveryLoopEndAndAnEventAtZeroFiresEachLoop) {
  state.SetAnimation(0, "move", true);
  Frames(40);
  EXPECT_THAT(Take(), ElementsAre("0:start:move", "1:event:move:step", "10:event:move:step2", "20:complete:move",
                                  "20:event:move:step", "30:event:move:step2", "40:complete:move", "40:event:move:step"));
  // One long update crosses two loop ends: everything in time order.
  state.Update(0.8f);
  EXPECT_THAT(Take(), ElementsAre("40:event:move:step2", "40:complete:move", "40:event:move:step", "40:event:move:step2",
                                  "40:complete:move", "40:event:move:step"));
  EXPECT_EQ(state.GetCurrent(0)->completedLoops(), 4);
}

TEST_F(AnimationStateTest, StateAndEntryTimeScalesMultiplyAndZeroStandsStill) {
  TrackEntryPtr entry = state.SetAnimation(0, "atk", false);
  Take();
  state.SetTimeScale(0);
  Frames(50);
  EXPECT_TRUE(Take().empty());  // not even the start of the clip
  state.SetTimeScale(2);
  entry->SetTimeScale(0.5f);  // 2 x 0.5: real time
  Frames(5);
  EXPECT_THAT(Take(), ElementsAre("55:event:atk:atk"));
  entry->SetTimeScale(2.5f);  // 5x: 0.1 s of clip per frame
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("56:event:atk:atk", "57:event:atk:end", "57:complete:atk"));
}

TEST_F(AnimationStateTest, SetAnimationReplacesAtOnceAndAReplacedEntryReportsNothingMore) {
  state.SetAnimation(0, "move", true);
  Frames(1);
  state.SetAnimation(0, "anticipation", false);
  EXPECT_THAT(Take(), ElementsAre("0:start:move", "1:event:move:step", "1:end:move", "1:start:anticipation"));
  // A completion handler that starts the next clip, as the unit states do: the long update's
  // later "move" events are dropped once "move" is replaced.
  state.SetAnimation(0, "move", true);
  Take();
  const int id = state.AddCompleteHandler([this](TrackEntry& e) {
    if (e.name() == "move") state.SetAnimation(0, "recovery", false);
  });
  state.Update(0.5f);
  EXPECT_THAT(Take(), ElementsAre("1:event:move:step", "1:event:move:step2", "1:complete:move", "1:end:move",
                                  "1:start:recovery"));
  state.RemoveHandler(id);
  Frames(10);
  EXPECT_THAT(Take(), ElementsAre("11:complete:recovery"));
}

TEST_F(AnimationStateTest, QueuedEntriesStartAtTheirTimeAndTakeTheRestOfTheStep) {
  state.SetAnimation(0, "anticipation", false);
  state.AddAnimation(0, "atk", false, 0);     // after anticipation's 0.1 s
  state.AddAnimation(0, "recovery", false, 0.25f);
  Take();
  Frames(3, 0.05f);
  // Frame 2 ends anticipation exactly; frame 3 runs 0.05 s of atk. Then atk's 0.1 s event...
  EXPECT_THAT(Take(), ElementsAre("2:complete:anticipation", "2:end:anticipation", "2:start:atk"));
  Frames(1, 0.1f);  // atk at 0.15: its first event
  Frames(1, 0.15f);  // atk at 0.3 > 0.25: recovery starts with 0.05 s of its own
  EXPECT_THAT(Take(), ElementsAre("4:event:atk:atk", "5:event:atk:atk", "5:end:atk", "5:start:recovery"));
  EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 0.05f, 1e-5f);
}

TEST_F(AnimationStateTest, ClearingAndMissingAnimationsAreSafe) {
  EXPECT_EQ(state.SetAnimation(0, "nope", true), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no animation 'nope'"));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  state.SetAnimation(2, "instant", false);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("0:start:instant", "1:complete:instant"));
  state.ClearTracks();
  Frames(5);
  EXPECT_THAT(Take(), ElementsAre("1:end:instant"));
  EXPECT_EQ(state.GetCurrent(2), nullptr);
  AnimationState empty;
  EXPECT_EQ(empty.SetAnimation(0, "move", true), nullptr);
  empty.Update(1);
}

}  // namespace
}  // namespace Corvel::Platform
