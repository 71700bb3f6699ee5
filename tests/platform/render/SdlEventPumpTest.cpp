/*
 * Dispatches hand-made SDL events to the pump and checks the pointer and key input that comes out.
 * Window pixels and finger fractions both have to end up as virtual-screen pixels with y up,
 * letter-box included. The pump is given only a screen size, so it reaches Input and Application
 * through their current instances, which must be set before the first Dispatch. Input shows the
 * results after BeginFrame. One test sends its events through SDL's own queue and a real offscreen
 * window instead.
 */
#include "platform/render/SdlEventPump.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/render/SdlRenderer.h"

#include <cstdlib>

namespace Corvel::Platform {
namespace {

// Feeds made-up SDL events (no SDL start needed) into a local Input and Application.
class SdlEventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::SetCurrent(&input_);
    Application::SetCurrent(&application_);
  }
  // Both objects are members of the fixture and die with it, so the global pointers to them are
  // cleared first.
  void TearDown() override {
    Input::SetCurrent(nullptr);
    Application::SetCurrent(nullptr);
  }

  // SDL marks mouse events it makes from touches with a special `which`; the default 0 is an
  // ordinary mouse.
  static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels, with y down.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // Starts a new frame and returns what was dispatched since the last one. The reference points
  // into Input, so read it before calling this again.
  const std::vector<PointerEvent>& Frame() {
    input_.BeginFrame();
    return input_.FrameEvents();
  }

  Input input_;
  Application application_;
  SdlEventPump pump_{750, 1560};
};

TEST_F(SdlEventPumpTest, MousePositionsAreFlippedToYUp) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  // The last row of a 1560-pixel screen: 1559 - 1559 = 0. In the same way row 0 becomes 1559 and
  // row 60 becomes 1499.
  motion.motion.y = 1559;
  pump_.Dispatch(motion);
  pump_.Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0));
  pump_.Dispatch(MouseButton(SDL_MOUSEBUTTONUP, 100, 60));
  const auto& events = Frame();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, PointerEventType::Move);
  EXPECT_EQ(events[0].position, Vector2(10, 0));
  EXPECT_EQ(events[1].type, PointerEventType::Down);
  EXPECT_EQ(events[1].position, Vector2(100, 1559));
  EXPECT_EQ(events[2].type, PointerEventType::Up);
  EXPECT_EQ(events[2].position, Vector2(100, 1499));
}

TEST_F(SdlEventPumpTest, IgnoresOtherButtonsAndMouseEventsMadeFromTouches) {
  pump_.Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT));
  // SDL can report one touch both as a finger and as a mouse event; taking both would count a tap
  // twice.
  pump_.Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(Frame().empty());
}

TEST_F(SdlEventPumpTest, FingersGetSmallPointerIdsInLogicalPixels) {
  // SDL's finger ids can be large and arbitrary. The pump hands out small ones instead: 9001
  // becomes 0 and 42 becomes 1.
  pump_.Dispatch(Finger(SDL_FINGERDOWN, 9001, 0.0f, 1.0f));
  pump_.Dispatch(Finger(SDL_FINGERDOWN, 42, 1.0f, 0.0f));
  pump_.Dispatch(Finger(SDL_FINGERUP, 9001, 0.0f, 1.0f));
  pump_.Dispatch(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));  // never went down: dropped
  pump_.Dispatch(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));   // reuses the freed id 0
  const auto& events = Frame();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].pointerId, 0);
  EXPECT_EQ(events[0].position, Vector2(0, 0));
  EXPECT_EQ(events[1].pointerId, 1);
  // A fraction of 1 means the last pixel, not one past it: 1.0 x 749 = 749. Its y of 0 is the top
  // row and flips to 1559.
  EXPECT_EQ(events[1].position, Vector2(749, 1559));
  EXPECT_EQ(events[2].type, PointerEventType::Up);
  EXPECT_EQ(events[2].pointerId, 0);
  EXPECT_EQ(events[3].pointerId, 0);
}

// A 375 x 1000 window holds the 750 x 1560 screen at half size with 110-pixel bars above and
// below; a finger and a mouse on the same window pixel reach the same virtual-screen pixel.
TEST_F(SdlEventPumpTest, FingersAndMouseMapThroughTheLetterBoxAlike) {
  // The smaller of 375 / 750 = 0.5 and 1000 / 1560 = 0.64 sets the scale, so the picture is 780
  // pixels high and (1000 - 780) / 2 = 110 are left for each bar.
  pump_.SetWindowSize(375, 1000);
  struct Case {
    int windowX, windowY;
    Vector2 engine;
  };
  // For the first case x is 187 / 0.5 = 374 and y is (500 - 110) / 0.5 = 780 from the top, which
  // flips to 779. In the bar, (50 - 110) / 0.5 = -120 flips to 1679: positions outside the picture
  // are passed on, not clamped.
  const Case cases[] = {
      {187, 500, Vector2(374, 1559 - 780)},  // the middle of the screen
      {0, 110, Vector2(0, 1559)},            // its top-left corner
      {374, 889, Vector2(748, 1559 - 1558)}, // near its bottom-right corner
      {100, 50, Vector2(200, 1559 + 120)},   // in the top bar: above the screen, hits nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowX << "," << c.windowY);
    // Divides by the window size less one, so that the last window pixel is exactly 1.0 and the
    // finger names the same pixel as the mouse.
    const float fx = static_cast<float>(c.windowX) / 374.0f, fy = static_cast<float>(c.windowY) / 999.0f;
    pump_.Dispatch(Finger(SDL_FINGERDOWN, 5, fx, fy));
    // Lifting the finger frees its pointer id before the next case puts the same finger down
    // again.
    pump_.Dispatch(Finger(SDL_FINGERUP, 5, fx, fy));
    pump_.Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, c.windowX, c.windowY));
    const auto& events = Frame();
    ASSERT_EQ(events.size(), 3u);
    for (const auto& event : events) {
      // One window pixel covers two virtual ones at half size, so a tolerance of 0.6 allows for
      // rounding but still catches being one window pixel off.
      EXPECT_NEAR(event.position.x, c.engine.x, 0.6f);
      EXPECT_NEAR(event.position.y, c.engine.y, 0.6f);
    }
  }
  // A resized window moves the box with it.
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.data1 = 1500;
  resized.window.data2 = 1560;
  pump_.Dispatch(resized);
  // At 1500 x 1560 the scale is 1 and the bars are now at the sides, (1500 - 750) / 2 = 375 wide.
  // Window x 750 is therefore 375 in the picture, and y flips to 1559 - 780 = 779.
  pump_.Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 375 + 375, 780));
  const auto& events = Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].position, Vector2(375, 779));
}

// Finger events pushed through SDL itself reach the engine unchanged by SDL's renderer.
TEST(SdlEventPumpWindowTest, PushedFingerEventsLandWhereTheMouseDoes) {
  // SDL reads the variable when its video part starts, so it must be set before the renderer is
  // created.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlRendererOptions options;
  options.windowWidth = 375;
  options.windowHeight = 1000;
  options.vsync = false;
  auto renderer = SdlRenderer::Create(options);
  if (!renderer) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Input input;
  Input::SetCurrent(&input);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  finger.tfinger.x = 187.0f / 374.0f;
  finger.tfinger.y = 500.0f / 999.0f;
  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on error, so only 1 will do.
  ASSERT_EQ(SDL_PushEvent(&finger), 1) << SDL_GetError();
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 187;
  mouse.button.y = 500;
  ASSERT_EQ(SDL_PushEvent(&mouse), 1) << SDL_GetError();
  renderer->PollEvents();
  input.BeginFrame();
  const auto& events = input.FrameEvents();
  ASSERT_EQ(events.size(), 2u);
  // The finger and the mouse press name the same window pixel, (187, 500), so both are held to one
  // position: the middle case of the letter-box test above.
  for (const auto& event : events) {
    EXPECT_NEAR(event.position.x, 374, 0.6f);
    EXPECT_NEAR(event.position.y, 779, 0.6f);
  }
  Input::SetCurrent(nullptr);
}

TEST_F(SdlEventPumpTest, QuitAsksTheApplicationToQuitAndEscapeIsBack) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_FALSE(pump_.Dispatch(key));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // A true result tells the caller to stop; the Application is also asked to quit, so both ways of
  // noticing it are checked. Escape returned false because it is only a key press.
  EXPECT_TRUE(pump_.Dispatch(quit));
  EXPECT_TRUE(application_.quitRequested());
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetKeyDown(KeyCode::Escape));
}

}  // namespace
}  // namespace Corvel::Platform
