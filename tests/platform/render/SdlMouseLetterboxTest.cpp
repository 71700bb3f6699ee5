// The mouse in a window whose shape differs from the game's: SDL maps window pixels through the
// letter-box to the virtual screen, and the event pump hands them to Input with y up, so a click
// lands where the player sees the widget, and bars outside the picture map onto its edge.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/engine/Input.h"
#include "platform/render/SdlRenderer.h"

namespace Corvel::Platform {
namespace {

struct Press {
  const char* name;
  int windowX, windowY;
  Vector2 engine;
};

TEST(SdlMouseLetterbox, WindowPixelsMapThroughTheLetterBoxToTheVirtualScreen) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  LogCapture quiet;
  SdlRendererOptions options;
  options.virtualWidth = 200;
  options.virtualHeight = 400;
  options.windowWidth = 600;  // a landscape window: bars of 200 pixels left and right
  options.windowHeight = 400;
  auto renderer = SdlRenderer::Create(options);
  if (!renderer) GTEST_SKIP() << "SDL's offscreen video driver is not available";
  Input input;
  Input::SetCurrent(&input);

  const Press presses[] = {
      {"CentreOfThePicture", 300, 200, {100, 199}},
      {"TopLeftOfThePicture", 200, 0, {0, 399}},
      {"BottomRightOfThePicture", 399, 399, {199, 0}},
  };
  for (const Press& press : presses) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = renderer->windowId();
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = press.windowX;
    event.button.y = press.windowY;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = renderer->windowId();
    event.motion.which = 0;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = press.windowX;
    event.motion.y = press.windowY;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    renderer->PollEvents();
    input.BeginFrame();
    ASSERT_EQ(input.FrameEvents().size(), 2u) << press.name;
    EXPECT_EQ(input.FrameEvents()[0].type, PointerEventType::Down);
    EXPECT_NEAR(input.FrameEvents()[0].position.x, press.engine.x, 1) << press.name;
    EXPECT_NEAR(input.FrameEvents()[0].position.y, press.engine.y, 1) << press.name;
    EXPECT_EQ(input.FrameEvents()[1].type, PointerEventType::Move) << "a drag with the button held";
    EXPECT_TRUE(input.IsPointerDown());
    input.EndFrame();
  }
  Input::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Corvel::Platform
