/*
 * Drives coroutine routines through the engine's frame loop and checks when they resume, when they
 * are dropped and what happens to their exceptions. Routines are started on a Host component or
 * directly on the world, run up to their first wait inside the start call, and then advance as the
 * engine ticks. Steps go into one shared list tagged with the frame number, so most tests compare
 * that list with an exact sequence. The world's routine count shows whether finished or stopped
 * routines are really gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;

// An empty concrete component, needed only as an owner for routines.
class Host : public Component {};

// Steps are logged with the frame they ran in: "name@frame".
class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() { host = world.CreateGameObject("Host")->AddComponent<Host>(); }
  void Mark(const std::string& step) { steps.push_back(step + "@" + std::to_string(Time::frameCount())); }

  // Logs n numbered steps with a one-frame wait after each, then "done". Started at frame 0,
  // Frames(2) therefore finishes in frame 2, while Frames(0) never suspends and logs "done" at
  // once.
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Mark("frame" + std::to_string(i));
      co_await NextFrame{};
    }
    Mark("done");
  }

  // Declared before the engine, so the capture exists while the engine is built and is destroyed
  // after it. The world reference in turn must follow the engine it is taken from.
  LogCapture log;
  Engine engine;
  World& world = engine.world();
  Host* host;
  std::vector<std::string> steps;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
  RoutineHandle h = host->StartRoutine(Frames(2));
  // Zero is the handle value for a routine that was not started, as the disabled-component test
  // shows.
  EXPECT_NE(h, 0);
  EXPECT_THAT(steps, ElementsAre("frame0@0"));
  engine.RunFrames(3);
  EXPECT_THAT(steps, ElementsAre("frame0@0", "frame1@1", "done@2"));
  EXPECT_EQ(world.routineCount(), 0);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterUpdates) {
  struct Updater : Component {
    std::vector<std::string>* steps;
    void Update() override { steps->push_back("update@" + std::to_string(Time::frameCount())); }
  };
  world.CreateGameObject("U")->AddComponent<Updater>()->steps = &steps;
  // The lambda is kept in a named variable because a coroutine lambda reads its captures through
  // the lambda object. A temporary would be gone by the first resume, leaving "this" dangling.
  auto routine = [this]() -> Routine {
    co_await NextFrame{};
    Mark("next");
    co_await WaitForEndOfFrame{};
    Mark("end");
    // Waiting for the end of frame while already at the end of frame 1 must mean the end of frame
    // 2, otherwise "end2" would be logged in the same frame.
    co_await WaitForEndOfFrame{};
    Mark("end2");
  };
  host->StartRoutine(routine());
  engine.RunFrames(2);
  // Within a frame the order is Update, then routines waiting for the next frame, then those
  // waiting for its end.
  EXPECT_THAT(steps, ElementsAre("update@1", "next@1", "end@1", "update@2", "end2@2"));
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledTimeAndHoldsAtZeroScale) {
  auto routine = [this]() -> Routine {
    co_await WaitForSeconds{0.1f};
    Mark("scaled");
  };
  auto realtime = [this]() -> Routine {
    co_await WaitForSecondsRealtime{0.1f};
    Mark("real");
  };
  host->StartRoutine(routine());
  host->StartRoutine(realtime());
  engine.RunFrames(2);  // 0.04 s of scaled time
  Time::SetTimeScale(0);
  engine.RunFrames(10);
  // At 0.02 s a frame, 0.1 s of real time is over at frame 5 although the time scale became zero
  // after frame 2.
  EXPECT_THAT(steps, ElementsAre("real@5"));
  Time::SetTimeScale(1);
  engine.RunFrames(3);
  // The scaled wait had 0.04 s behind it at frame 2, stood still through frames 3 to 12, and needs
  // three more frames for the other 0.06 s: frame 15.
  EXPECT_THAT(steps, ElementsAre("real@5", "scaled@15"));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  bool ready = false;
  auto routine = [&]() -> Routine {
    co_await WaitUntil{[&] { return ready; }};
    Mark("ready");
  };
  host->StartRoutine(routine());
  engine.RunFrames(3);
  EXPECT_TRUE(steps.empty());
  // The predicate reads this local by reference, so the change is noticed at the next check, in
  // frame 4.
  ready = true;
  engine.Tick();
  EXPECT_THAT(steps, ElementsAre("ready@4"));
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheOuterOne) {
  auto outer = [this]() -> Routine {
    Mark("outer start");
    co_await Frames(2);
    Mark("outer after");
    co_await Frames(0);  // finishes at once, so the outer goes straight on
    Mark("outer end");
  };
  host->StartRoutine(outer());
  EXPECT_THAT(steps, ElementsAre("outer start@0", "frame0@0"));
  engine.RunFrames(3);
  // The inner routine ends and the outer one continues in the same frame 2. Frames(0) adds its
  // "done" there too, with no frame lost.
  EXPECT_THAT(steps, ElementsAre("outer start@0", "frame0@0", "frame1@1", "done@2", "outer after@2", "done@2",
                                 "outer end@2"));
}

TEST_F(RoutineTest, StopsWhenItsComponentIsDisabledOrStopped) {
  host->StartRoutine(Frames(10));
  RoutineHandle second = host->StartRoutine(Frames(10));
  EXPECT_EQ(world.routineCount(), 2);
  // Stopping by handle removes just that routine at once; the first one goes on and logs
  // "frame1@1" in the next tick.
  world.StopRoutine(second);
  EXPECT_EQ(world.routineCount(), 1);
  engine.Tick();
  host->SetEnabled(false);
  EXPECT_EQ(world.routineCount(), 0);
  engine.RunFrames(3);
  EXPECT_THAT(steps, ElementsAre("frame0@0", "frame0@0", "frame1@1"));
  // A disabled owner refuses new routines with handle 0 and a warning.
  EXPECT_EQ(host->StartRoutine(Frames(1)), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive or disabled"));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  host->StartRoutine(Frames(10));
  // Deactivating drops the routine immediately, with no tick in between. For Destroy below, the
  // count is read after a tick.
  host->gameObject().SetActive(false);
  EXPECT_EQ(world.routineCount(), 0);
  host->gameObject().SetActive(true);
  host->StartRoutine(Frames(10));
  world.Destroy(&host->gameObject());
  engine.Tick();
  EXPECT_EQ(world.routineCount(), 0);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
  RoutineHandle self = 0;
  auto routine = [&]() -> Routine {
    co_await NextFrame{};
    // The routine is stopped while its own body is running, so its coroutine frame must survive
    // until the next suspension.
    host->StopAllRoutines();
    Mark("after stop");  // runs on until the next wait, then the routine is gone
    co_await NextFrame{};
    Mark("never");
  };
  self = host->StartRoutine(routine());
  EXPECT_NE(self, 0);
  engine.RunFrames(3);
  EXPECT_THAT(steps, ElementsAre("after stop@1"));
  EXPECT_EQ(world.routineCount(), 0);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndOnlyThatRoutineDropped) {
  auto failing = [&]() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  };
  host->StartRoutine(failing());
  host->StartRoutine(Frames(3));
  engine.RunFrames(4);
  // The error log carries both the exception text and the owner's object name.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "routine broke"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Host'"));
  // The other routine was waiting in the same frame as the failing one and still runs to its end
  // at frame 3.
  EXPECT_EQ(steps.back(), "done@3");
}

TEST_F(RoutineTest, NestedExceptionReachesTheAwaitingRoutine) {
  auto inner = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("inner broke");
  };
  auto outer = [&]() -> Routine {
    try {
      // The inner failure is rethrown at this co_await. As the outer routine catches it, nothing
      // escapes to the engine and no error is logged.
      co_await inner();
    } catch (const std::exception& e) {
      Mark(std::string("caught ") + e.what());
    }
  };
  host->StartRoutine(outer());
  engine.Tick();
  EXPECT_THAT(steps, ElementsAre("caught inner broke@1"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RoutineTest, WorldRoutineWithoutOwnerRunsUntilStopped) {
  // A null owner means no component can end this routine by being disabled or destroyed.
  RoutineHandle h = world.StartRoutine(nullptr, Frames(100));
  engine.RunFrames(2);
  world.StopRoutine(h);
  engine.RunFrames(2);
  // One step from the start and one from each of the two frames before the stop; the two frames
  // after it add none.
  EXPECT_EQ(steps.size(), 3u);
}

}  // namespace
}  // namespace Corvel::Platform
