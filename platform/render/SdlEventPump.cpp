/*
 * Routes SDL events by type to the engine's Input and maps positions on the way. Dispatch handles
 * one event at a time: mouse positions go straight through ToEngine, finger positions are first
 * scaled up to window pixels, and both use the window size last given to SetWindowSize. State kept
 * between events is the last pointer position, which scrolling needs, and the table that gives
 * each touching finger its pointer id.
 */
#include "platform/render/SdlEventPump.h"

#include <SDL_touch.h>

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"

namespace Corvel::Platform {

void SdlEventPump::SetWindowSize(int width, int height) {
  // Sizes of zero or less are ignored, since ToEngine divides by a scale that would then be zero.
  if (width > 0 && height > 0) {
    windowWidth_ = width;
    windowHeight_ = height;
  }
}

SdlEventPump::Box SdlEventPump::LetterBox(int virtualWidth, int virtualHeight, int windowWidth, int windowHeight) {
  // The smaller ratio fits both sides. A 750 by 1560 screen in a 750 by 780 window gets scale
  // min(1, 0.5) = 0.5, is shown 375 wide and starts at x 187.5.
  const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(virtualWidth),
                               static_cast<float>(windowHeight) / static_cast<float>(virtualHeight));
  return {(static_cast<float>(windowWidth) - static_cast<float>(virtualWidth) * scale) / 2,
          (static_cast<float>(windowHeight) - static_cast<float>(virtualHeight) * scale) / 2, scale};
}

Vector2 SdlEventPump::ToEngine(float windowX, float windowY) const {
  // Positions in the bars map outside the screen, where nothing is hit.
  const Box box = LetterBox(width_, height_, windowWidth_, windowHeight_);
  const float x = (windowX - box.x) / box.scale;
  const float y = (windowY - box.y) / box.scale;
  // Flips y so that the top row is height - 1 and the bottom row 0. In a 750 by 1560 window of the
  // same size, window y 0 becomes 1559.
  return {x, static_cast<float>(height_ - 1) - y};
}

int SdlEventPump::FingerPointerId(SDL_FingerID finger, bool assign) {
  if (auto found = fingerIds_.find(finger); found != fingerIds_.end()) return found->second;
  if (!assign) return -1;
  // Takes the lowest id not in use. With fingers on 0 and 1, lifting the first frees 0, and the
  // next finger down gets 0 again.
  int id = 0;
  auto used = [&](int candidate) {
    return std::any_of(fingerIds_.begin(), fingerIds_.end(), [&](const auto& entry) { return entry.second == candidate; });
  };
  while (used(id)) ++id;
  fingerIds_[finger] = id;
  return id;
}

bool SdlEventPump::Dispatch(const SDL_Event& event) {
  Input& input = Input::Current();
  switch (event.type) {
    case SDL_QUIT:
      Application::Current().Quit();
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(event.window.data1, event.window.data2);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches also arrive as synthetic mouse events; the finger events already carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      lastPosition_ = ToEngine(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN)
        input.PointerDown(lastPosition_.x, lastPosition_.y, 0);
      else
        input.PointerUp(lastPosition_.x, lastPosition_.y, 0);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      lastPosition_ = ToEngine(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      input.PointerMove(lastPosition_.x, lastPosition_.y, 0);
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // Scrolling is reported at the last known pointer position, kept from the mouse or from the
      // finger holding id 0. Flipped wheels are negated, so both settings give the same sign for
      // the same content movement.
      input.Scroll(lastPosition_.x, lastPosition_.y, Vector2(event.wheel.preciseX, event.wheel.preciseY) * direction);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Finger coordinates are 0..1 of the window.
      Vector2 position = ToEngine(event.tfinger.x * static_cast<float>(windowWidth_ - 1),
                                  event.tfinger.y * static_cast<float>(windowHeight_ - 1));
      // Only a finger going down may claim an id; motion and release just look one up.
      int id = FingerPointerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) break;  // motion or release of a finger we never saw go down
      if (id == 0) lastPosition_ = position;
      if (event.type == SDL_FINGERDOWN) {
        input.PointerDown(position.x, position.y, id);
      } else if (event.type == SDL_FINGERUP) {
        input.PointerUp(position.x, position.y, id);
        // Released after PointerUp, so the id serves the whole touch and then becomes free for
        // another finger.
        fingerIds_.erase(event.tfinger.fingerId);
      } else {
        input.PointerMove(position.x, position.y, id);
      }
      break;
    }
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so holding a key presses it once.
      if (event.key.repeat) break;
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        // The Android back button arrives as SDLK_AC_BACK and acts as Escape.
        case SDLK_AC_BACK: input.PressKey(KeyCode::Escape); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.PressKey(KeyCode::Return); break;
        case SDLK_SPACE: input.PressKey(KeyCode::Space); break;
        default: break;
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace Corvel::Platform
