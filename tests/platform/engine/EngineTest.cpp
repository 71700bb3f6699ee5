/*
 * Drives an Engine frame by frame and checks what a frame does: the order of phases, the clocks,
 * the delivery of input, the screen and what happens when engines nest or go away. Probe systems
 * and components append to one shared list of calls, which the fixture empties before each test.
 * Constructing an Engine makes it, its World and its Screen the current ones, so tests reach the
 * same state through the engine or through Current().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;

// One list for all probes. The static lives as long as the process, so entries would carry over
// into the next test if the fixture did not clear it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> order;
  return order;
}

class PhaseSystem : public EngineSystem {
 public:
  PhaseSystem(std::string name, int order, bool throws = false) : name_(std::move(name)), order_(order), throws_(throws) {}
  int Order() const override { return order_; }
  void PreUpdate() override { Record("PreUpdate"); }
  void Update() override {
    // Recorded before the throw, so a failing system still shows its place in the order.
    Record("Update");
    if (throws_) throw std::runtime_error(name_ + " failed");
  }
  void LateUpdate() override { Record("LateUpdate"); }
  void Render() override { Record("Render"); }

 private:
  void Record(const char* phase) { Calls().push_back(name_ + "." + phase); }
  std::string name_;
  int order_;
  bool throws_;
};

class PhaseComponent : public Component {
  void Update() override { Calls().push_back("component.Update"); }
  void LateUpdate() override { Calls().push_back("component.LateUpdate"); }
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { Calls().clear(); }
  LogCapture log;
};

TEST_F(EngineTest, FrameRunsPhasesInOrderAndSurvivesAThrowingSystem) {
  Engine engine;
  PhaseSystem late("late", 10, true), early("early", -5);
  engine.AddSystem(&late);
  engine.AddSystem(&early);
  engine.world().CreateGameObject("C")->AddComponent<PhaseComponent>();
  engine.Tick();
  // Components run ahead of the systems in Update and in LateUpdate. Systems run by ascending
  // Order(), so -5 comes before 10 although late was added first. The exception in late.Update
  // does not cost that system its LateUpdate. No Render entry appears, because a headless engine
  // does not render by default.
  EXPECT_THAT(Calls(), ElementsAre("early.PreUpdate", "late.PreUpdate", "component.Update", "early.Update",
                                   "late.Update", "component.LateUpdate", "early.LateUpdate", "late.LateUpdate"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "late failed"));
  engine.RemoveSystem(&late);
  Calls().clear();
  engine.Tick();
  // Three phases of early plus the component's Update and LateUpdate; the removed system adds
  // nothing.
  EXPECT_EQ(Calls().size(), 5u);
}

TEST_F(EngineTest, RenderRunsOnlyWhenAsked) {
  EngineOptions options;
  options.renderHeadless = true;
  Engine engine(options);
  PhaseSystem system("s", 0);
  engine.AddSystem(&system);
  engine.Tick();
  EXPECT_EQ(Calls().back(), "s.Render");
}

TEST_F(EngineTest, TimeAdvancesByTheStepAndScale) {
  EngineOptions options;
  options.fixedFrameStep = 0.05f;
  Engine engine(options);
  EXPECT_EQ(Time::frameCount(), 0);
  engine.RunFrames(4);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.05f);
  // Scale 0 freezes time() and deltaTime(), while the unscaled clock goes on: four steps of 0.05
  // plus the explicit 0.5 make 0.7. The argument to Tick replaces the fixed step for that frame.
  Time::SetTimeScale(0);
  float held = Time::time();
  engine.Tick(0.5f);
  EXPECT_EQ(Time::time(), held);
  EXPECT_EQ(Time::deltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
  EXPECT_NEAR(Time::unscaledTime(), 0.7f, 1e-5f);
  // A negative scale is clamped to 0, so time can not run backwards.
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::timeScale(), 0);
  Engine fresh;  // a new engine starts its clocks again
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(EngineTest, InputQueuedBeforeATickIsThatFramesInput) {
  Engine engine;
  struct Reader : EngineSystem {
    std::vector<std::vector<PointerEvent>> frames;
    void PreUpdate() override {
      frames.push_back(Input::Current().FrameEvents());
      // By PreUpdate this frame's events are already fixed, so the move lands in frames[1] and not
      // in frames[0].
      if (frames.size() == 1) Input::Current().PointerMove(1, 1);  // arrives next frame
    }
  } reader;
  engine.AddSystem(&reader);
  Input& input = Input::Current();
  EXPECT_EQ(&input, &engine.input());
  input.Tap(100, 200);
  input.PressKey(KeyCode::Escape);
  engine.Tick();
  // Events last for one tick only. After it the list is empty, which is why the reader copies them
  // during PreUpdate.
  EXPECT_TRUE(input.FrameEvents().empty());
  engine.Tick();
  engine.Tick();
  ASSERT_EQ(reader.frames.size(), 3u);
  ASSERT_EQ(reader.frames[0].size(), 2u);
  EXPECT_EQ(reader.frames[0][0].type, PointerEventType::Down);
  EXPECT_EQ(reader.frames[0][1].type, PointerEventType::Up);
  EXPECT_EQ(reader.frames[0][1].position, Vector2(100, 200));
  ASSERT_EQ(reader.frames[1].size(), 1u);
  EXPECT_EQ(reader.frames[1][0].type, PointerEventType::Move);
  EXPECT_TRUE(reader.frames[2].empty());
  EXPECT_EQ(input.mousePosition(), Vector2(1, 1));
}

TEST_F(EngineTest, PointerStateFollowsFrameEvents) {
  Engine engine;
  Input& input = engine.input();
  input.PointerDown(5, 5);
  // BeginFrame and EndFrame are called by hand here, so the state can be examined in the middle of
  // a frame, which Tick would not allow.
  input.BeginFrame();
  EXPECT_TRUE(input.IsPointerDown());
  EXPECT_TRUE(input.PointerDownThisFrame());
  EXPECT_FALSE(input.PointerUpThisFrame());
  input.EndFrame();
  input.PressKey(KeyCode::Escape);
  input.BeginFrame();
  // Being held lasts across frames until an Up arrives, while PointerDownThisFrame is true only in
  // the frame that received the Down.
  EXPECT_TRUE(input.IsPointerDown());
  EXPECT_FALSE(input.PointerDownThisFrame());
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Return));
}

TEST_F(EngineTest, ScreenDefaultsAndSafeArea) {
  Engine engine;
  Screen& screen = Screen::Current();
  EXPECT_EQ(&screen, &engine.screen());
  EXPECT_EQ(screen.width(), 750);
  EXPECT_EQ(screen.height(), 1560);
  EXPECT_EQ(screen.dpi(), 326);
  EXPECT_EQ(screen.safeArea(), Rect(0, 0, 750, 1560));
  screen.SetSize(1080, 1920);
  EXPECT_EQ(screen.safeArea(), Rect(0, 0, 1080, 1920));
  // Until a safe area is set it follows the screen size. Once set it stays as given, even when the
  // height grows from 1920 to 2000.
  screen.SetSafeArea({0, 60, 1080, 1800});
  screen.SetSize(1080, 2000);
  EXPECT_EQ(screen.safeArea(), Rect(0, 60, 1080, 1800));
}

TEST_F(EngineTest, DestroyingTheEngineRestoresThePreviousOne) {
  Engine outer;
  {
    Engine inner;
    EXPECT_EQ(Engine::Current(), &inner);
    EXPECT_EQ(World::Current(), &inner.world());
  }
  EXPECT_EQ(Engine::Current(), &outer);
  EXPECT_EQ(World::Current(), &outer.world());
  EXPECT_EQ(&Screen::Current(), &outer.screen());
}

TEST_F(EngineTest, ShutdownRunsOnDestroyWhileTheWorldIsReachable) {
  struct Watcher : Component {
    bool* sawWorld;
    void OnDestroy() override { *sawWorld = Engine::Current() && Engine::Current()->world().Find("Other") != nullptr; }
  };
  // Declared outside the block because the component writes to it while the engine is being
  // destroyed.
  bool sawWorld = false;
  {
    Engine engine;
    engine.world().CreateGameObject("Watcher")->AddComponent<Watcher>()->sawWorld = &sawWorld;
    engine.world().CreateGameObject("Other");
  }
  EXPECT_TRUE(sawWorld);
}

TEST_F(EngineTest, QuitRequestIsVisibleToTheLoop) {
  Engine engine;
  EXPECT_FALSE(engine.quitRequested());
  engine.application().Quit();
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace Corvel::Platform
