/*
 * Collects pointer and key input in pending lists and hands them over as one batch in BeginFrame,
 * which also folds the events into the last position and the held state. The per-frame queries
 * scan that batch, so they can report a press and a release in the same frame. EndFrame drops the
 * batch but keeps position and held state.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace Corvel::Platform {
namespace {
Input* currentInput = nullptr;
}

Input& Input::Current() {
  static Input fallback;
  return currentInput ? *currentInput : fallback;
}

void Input::SetCurrent(Input* input) { currentInput = input; }

void Input::Push(const PointerEvent& event) { pending_.push_back(event); }

void Input::PointerDown(float x, float y, int pointerId) { Push({PointerEventType::Down, {x, y}, pointerId, {}}); }
void Input::PointerUp(float x, float y, int pointerId) { Push({PointerEventType::Up, {x, y}, pointerId, {}}); }
void Input::PointerMove(float x, float y, int pointerId) { Push({PointerEventType::Move, {x, y}, pointerId, {}}); }
void Input::Scroll(float x, float y, Vector2 delta) { Push({PointerEventType::Scroll, {x, y}, 0, delta}); }

// After BeginFrame both ThisFrame queries are true, yet IsPointerDown is false because the up
// comes last.
void Input::Tap(float x, float y) {
  PointerDown(x, y);
  PointerUp(x, y);
}

void Input::PressKey(KeyCode key) { pendingKeys_.push_back(key); }

bool Input::PointerDownThisFrame() const {
  return std::any_of(frameEvents_.begin(), frameEvents_.end(),
                     [](const PointerEvent& e) { return e.type == PointerEventType::Down && e.pointerId == 0; });
}

bool Input::PointerUpThisFrame() const {
  return std::any_of(frameEvents_.begin(), frameEvents_.end(),
                     [](const PointerEvent& e) { return e.type == PointerEventType::Up && e.pointerId == 0; });
}

bool Input::GetKeyDown(KeyCode key) const { return std::find(frameKeys_.begin(), frameKeys_.end(), key) != frameKeys_.end(); }

void Input::BeginFrame() {
  frameEvents_ = std::move(pending_);
  // A moved-from vector has unspecified contents, so it is cleared explicitly to keep old events
  // from returning next frame.
  pending_.clear();
  frameKeys_ = std::move(pendingKeys_);
  pendingKeys_.clear();
  for (const PointerEvent& e : frameEvents_) {
    // Every event moves the position, whatever its pointer or type; only pointer 0 changes the
    // held state below.
    mousePosition_ = e.position;
    if (e.pointerId != 0) continue;
    if (e.type == PointerEventType::Down) pointerDown_ = true;
    if (e.type == PointerEventType::Up) pointerDown_ = false;
  }
}

void Input::EndFrame() {
  frameEvents_.clear();
  frameKeys_.clear();
}

}  // namespace Corvel::Platform
