/*
 * Drives immediate-mode GUI code through real engine frames and checks taps, scroll views and the
 * recorded drawing. Each test puts its GUI calls into the client's draw function, feeds input and
 * ticks the engine, which runs the draw function. Results come back through captured variables or
 * through the last recorded frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/GUI.h"
#include "platform/ui/ImmediateGUISystem.h"

namespace Corvel::Platform {
namespace {

// A client whose OnGUI is whatever the test sets.
struct LambdaClient : IGUIClient {
  std::function<void()> draw;
  // The check lets a frame run before a test has set draw, since calling an empty std::function
  // throws.
  void OnGUI() override {
    if (draw) draw();
  }
};

class ImmediateGUITest : public ::testing::Test {
 protected:
  // The GUI system is a single shared instance that outlives the fixture, so the client added here
  // has to be removed in the destructor, which runs before the client member is destroyed.
  ImmediateGUITest() { gui().AddClient(&client); }
  ~ImmediateGUITest() override { gui().RemoveClient(&client); }
  static ImmediateGUISystem& gui() { return ImmediateGUISystem::Instance(); }
  // Screen positions in GUI space (y down) into engine input (y up).
  void Down(float x, float y) { engine.input().PointerDown(x, 1560 - y); }
  // Flips y over the 1560 screen height: GUI y 140 becomes input y 1420.
  void Up(float x, float y) { engine.input().PointerUp(x, 1560 - y); }

  Engine engine;
  LambdaClient client;
};

TEST_F(ImmediateGUITest, AButtonReportsATapOnlyWhenPressedAndReleasedOnIt) {
  int taps = 0;
  // Adds up the results instead of storing the last one, so a tap reported twice would give 2 and
  // fail.
  client.draw = [&] { taps += GUI::Button(Rect(100, 100, 200, 80), "Press"); };
  struct Case {
    const char* name;
    std::function<void()> act;
    int taps;
  };
  // The button spans x 100 to 300 and y 100 to 180, so (150, 140) and (160, 150) are on it and
  // (600, 600) is not.
  const Case cases[] = {
      {"tap inside", [&] { engine.input().Tap(150, 1560 - 140); }, 1},
      {"down inside, up outside", [&] { Down(150, 140); engine.Tick(); Up(600, 600); }, 0},
      {"down outside, up inside", [&] { Down(600, 600); engine.Tick(); Up(150, 140); }, 0},
      {"held across frames", [&] { Down(150, 140); engine.Tick(); engine.Tick(); Up(160, 150); }, 1},
  };
  for (const auto& c : cases) {
    taps = 0;
    c.act();
    engine.Tick();
    // The second tick would reveal a tap that is reported again in a later frame.
    engine.Tick();
    EXPECT_EQ(taps, c.taps) << c.name;
  }
}

TEST_F(ImmediateGUITest, ScrollViewShowsContentFromItsTopLeftAndClipsIt) {
  Vector2 scroll{0, 0};
  bool lowerTapped = false;
  client.draw = [&] {
    // Content y 405 appears at screen y 400 when unscrolled. "lower" therefore lands at 400 + 500
    // = 900, below the view's end at 700.
    scroll = GUI::BeginScrollView(Rect(0, 400, 750, 300), scroll, Rect(0, 405, 750, 1000));
    GUI::Button(Rect(0, 405, 300, 80), "top");
    lowerTapped |= GUI::Button(Rect(0, 905, 300, 80), "lower");
    GUI::EndScrollView();
  };
  engine.Tick();
  const auto* top = gui().lastFrame().FindButton("top");
  const auto* lower = gui().lastFrame().FindButton("lower");
  ASSERT_TRUE(top && lower);
  EXPECT_EQ(top->rect, Rect(0, 400, 300, 80));
  EXPECT_FALSE(lower->VisibleRect().has_value());
  engine.input().Tap(100, 1560 - 900);  // where "lower" would be without the clip
  engine.Tick();
  EXPECT_FALSE(lowerTapped);

  scroll.y = 5000;  // clamped to the content
  engine.Tick();
  // The furthest scroll is the content height less the view height, 1000 - 300.
  EXPECT_EQ(scroll.y, 700);
  scroll.y = 450;
  engine.Tick();
  // Looked up again, because the earlier pointer belongs to a frame recorded before the scroll.
  lower = gui().lastFrame().FindButton("lower");
  ASSERT_TRUE(lower->VisibleRect().has_value());
  // Gives 450, inside the view's 400 to 700, so the tap below must now reach it.
  EXPECT_EQ(lower->rect.y, 400 + (905 - 405) - 450);
  Vector2 centre = lower->VisibleRect()->center();
  engine.input().Tap(centre.x, 1560 - centre.y);
  engine.Tick();
  EXPECT_TRUE(lowerTapped);
}

TEST_F(ImmediateGUITest, TheMouseWheelScrollsTheViewUnderIt) {
  Vector2 scroll{0, 0};
  client.draw = [&] {
    scroll = GUI::BeginScrollView(Rect(0, 0, 750, 300), scroll, Rect(0, 0, 750, 3000));
    GUI::EndScrollView();
  };
  engine.input().Scroll(100, 1560 - 100, Vector2{0, -2});
  engine.Tick();
  // A wheel delta of -2 moves the content by 120, or 60 units a step.
  EXPECT_EQ(scroll.y, 120);
  engine.input().Scroll(100, 1560 - 1000, Vector2{0, -2});  // outside the view
  engine.Tick();
  EXPECT_EQ(scroll.y, 120);
}

TEST_F(ImmediateGUITest, TheRecordedFrameReplaysThroughARendererWithItsClips) {
  // A copy, so the changes below do not reach the shared skin.
  GUIStyle style = GUI::skin().label;
  style.fontSize = 30;
  style.wordWrap = true;
  client.draw = [&] {
    GUI::BeginScrollView(Rect(5, 0, 745, 390), Vector2{0, 0}, Rect(5, 0, 740, 2000));
    GUI::Label(Rect(5, 0, 735, 390), "line one\nline two", style);
    GUI::EndScrollView();
    GUI::Button(Rect(0, 500, 375, 120), "after");
  };
  engine.Tick();
  NullRenderer renderer;
  renderer.BeginFrame(Color::Black());
  // Drawing happens after the tick, from the recording alone; the client is not asked again.
  gui().lastFrame().Draw(renderer);
  ASSERT_TRUE(renderer.DrewText("line one\nline two"));
  bool labelClipped = false, buttonUnclipped = false;
  for (const auto& record : renderer.records()) {
    if (record.text == "line one\nline two") labelClipped = record.clip == Rect(5, 0, 745, 390);
    if (record.text == "after") buttonUnclipped = !record.clip.has_value();
  }
  EXPECT_TRUE(labelClipped);
  EXPECT_TRUE(buttonUnclipped);
  // Replay has to leave no clip behind, or whatever is drawn next would be cut off.
  EXPECT_FALSE(renderer.clipRect().has_value());
}

}  // namespace
}  // namespace Corvel::Platform
