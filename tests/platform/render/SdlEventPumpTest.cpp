#include "platform/render/SdlEventPump.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"

namespace Corvel::Platform {
namespace {

// Feeds made-up SDL events (no SDL start needed) into a local Input and Application.
class SdlEventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::SetCurrent(&input_);
    Application::SetCurrent(&application_);
  }
  void TearDown() override {
    Input::SetCurrent(nullptr);
    Application::SetCurrent(nullptr);
  }

  static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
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
  pump_.Dispatch(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(Frame().empty());
}

TEST_F(SdlEventPumpTest, FingersGetSmallPointerIdsInLogicalPixels) {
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
  EXPECT_EQ(events[1].position, Vector2(749, 1559));
  EXPECT_EQ(events[2].type, PointerEventType::Up);
  EXPECT_EQ(events[2].pointerId, 0);
  EXPECT_EQ(events[3].pointerId, 0);
}

TEST_F(SdlEventPumpTest, QuitAsksTheApplicationToQuitAndEscapeIsBack) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_FALSE(pump_.Dispatch(key));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(pump_.Dispatch(quit));
  EXPECT_TRUE(application_.quitRequested());
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetKeyDown(KeyCode::Escape));
}

}  // namespace
}  // namespace Corvel::Platform
