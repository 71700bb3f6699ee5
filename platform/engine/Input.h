// Input: pointer (and a few key) events for the frame. Positions are screen pixels with x to the
// right and y UP from the bottom edge, as the engine reports them; a window backend converts
// from its y-down coordinates (y = height - 1 - windowY).
// Events pushed between frames become the events of the next Engine::Tick: the engine calls
// BeginFrame before the systems' PreUpdate (where the UI consumes FrameEvents()) and EndFrame
// after the frame, which clears them. Events pushed during a frame wait for the next one.
#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace Corvel::Platform {

enum class PointerEventType { Down, Up, Move, Scroll };

struct PointerEvent {
  PointerEventType type = PointerEventType::Move;
  Vector2 position;
  int pointerId = 0;
  Vector2 scrollDelta;  // Scroll only: wheel steps, y positive away from the user
};

// Keys the game reacts to (Escape stands for the phone's back button).
enum class KeyCode { Escape, Return, Space };

class Input {
 public:
  // The current engine's input; a default one when no engine exists.
  static Input& Current();
  static void SetCurrent(Input* input);

  // Queue events for the next frame.
  void Push(const PointerEvent& event);
  void PointerDown(float x, float y, int pointerId = 0);
  void PointerUp(float x, float y, int pointerId = 0);
  void PointerMove(float x, float y, int pointerId = 0);
  void Scroll(float x, float y, Vector2 delta);
  // Down and up at the same place in the same frame.
  void Tap(float x, float y);
  void PressKey(KeyCode key);

  // This frame's events, in the order they were pushed.
  const std::vector<PointerEvent>& FrameEvents() const { return frameEvents_; }
  // Last known pointer position (after this frame's events).
  Vector2 mousePosition() const { return mousePosition_; }
  // Whether pointer 0 is held after this frame's events.
  bool IsPointerDown() const { return pointerDown_; }
  // Pointer 0 went down / up during this frame.
  bool PointerDownThisFrame() const;
  bool PointerUpThisFrame() const;
  bool GetKeyDown(KeyCode key) const;
  int pendingCount() const { return static_cast<int>(pending_.size() + pendingKeys_.size()); }

  // Engine side.
  void BeginFrame();
  void EndFrame();

 private:
  std::vector<PointerEvent> pending_;
  std::vector<PointerEvent> frameEvents_;
  std::vector<KeyCode> pendingKeys_;
  std::vector<KeyCode> frameKeys_;
  Vector2 mousePosition_;
  bool pointerDown_ = false;
};

}  // namespace Corvel::Platform
