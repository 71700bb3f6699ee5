// SdlEventPump: turns SDL window events into engine input. The virtual screen is letter-boxed
// into the window (the largest size that fits, centred), and mouse and finger positions are
// mapped back through that box to virtual-screen pixels, y up: a touch and a click on the same
// spot land on the same pixel whatever the window's size. Mouse events come in window pixels,
// finger events as 0..1 of the window. A quit request goes to the current Application.
#pragma once
#include <SDL_events.h>

#include <map>

#include "platform/engine/Math.h"

namespace Corvel::Platform {

class SdlEventPump {
 public:
  // The window starts the size of the virtual screen until SetWindowSize says otherwise.
  SdlEventPump(int virtualWidth, int virtualHeight)
      : width_(virtualWidth), height_(virtualHeight), windowWidth_(virtualWidth), windowHeight_(virtualHeight) {}

  // The window's size in the pixels of its mouse events.
  void SetWindowSize(int width, int height);
  // Where the virtual screen sits in a window (or drawable) of the given size.
  struct Box {
    float x, y, scale;
  };
  static Box LetterBox(int virtualWidth, int virtualHeight, int windowWidth, int windowHeight);

  // Feeds one event to Input::Current() / Application::Current(); true when it asks to quit.
  bool Dispatch(const SDL_Event& event);

 private:
  // A window pixel (y down) as an engine position (virtual-screen pixels, y up).
  Vector2 ToEngine(float windowX, float windowY) const;
  // Fingers get small pointer ids, the first one down sharing the mouse's 0.
  int FingerPointerId(SDL_FingerID finger, bool assign);

  int width_, height_;
  int windowWidth_, windowHeight_;
  Vector2 lastPosition_;
  std::map<SDL_FingerID, int> fingerIds_;
};

}  // namespace Corvel::Platform
