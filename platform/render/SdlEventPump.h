// SdlEventPump: turns SDL window events into engine input. Mouse and touch positions arrive in
// the renderer's logical (virtual-screen) coordinates, y down; the engine wants y up, so
// y = height - 1 - sdlY. A quit request goes to the current Application.
#pragma once
#include <SDL_events.h>

#include <map>

#include "platform/engine/Math.h"

namespace Corvel::Platform {

class SdlEventPump {
 public:
  SdlEventPump(int virtualWidth, int virtualHeight) : width_(virtualWidth), height_(virtualHeight) {}

  // Feeds one event to Input::Current() / Application::Current(); true when it asks to quit.
  bool Dispatch(const SDL_Event& event);

 private:
  Vector2 ToEngine(float x, float y) const { return {x, static_cast<float>(height_ - 1) - y}; }
  // Fingers get small pointer ids, the first one down sharing the mouse's 0.
  int FingerPointerId(SDL_FingerID finger, bool assign);

  int width_, height_;
  Vector2 lastPosition_;
  std::map<SDL_FingerID, int> fingerIds_;
};

}  // namespace Corvel::Platform
