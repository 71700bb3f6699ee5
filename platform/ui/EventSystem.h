// EventSystem: turns the frame's pointer events (from Input, in PreUpdate) into UI events.
// Each event is hit-tested against the graphics of clickable canvases (see CanvasGraphicList
// for the order): the topmost graphic that is a raycast target, not under a canvas group that
// lets rays through, inside its masks and accepted by its raycast filters, is hit. Then:
//   down  - pointer-down goes to the first handler from the hit object upwards; that object (or
//           the click handler) takes the press; the drag handler is noted;
//   move  - enter/exit follow the hovered object; a held pointer that moves pixelDragThreshold
//           (at once for a slider) begins a drag, which ends the press on another object, so a
//           drag started over a button in a scroll view does not click it;
//   up    - pointer-up goes to the pressed object; a click goes to the click handler when the
//           release is over the same click handler the press found; a drag ends;
//   wheel - scroll goes to the first scroll handler upwards.
// Widgets that are not interactable take clicks and do nothing with them.
// One event system is current at a time (the latest constructed); the engine ticks it once it
// is added with Engine::AddSystem.
#pragma once
#include <map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class GameObject;
class World;

class EventSystem : public EngineSystem {
 public:
  EventSystem();
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem* current();

  // Screen pixels a held pointer moves before a drag begins.
  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

  // Input first, before other systems.
  int Order() const override { return -100; }
  void PreUpdate() override;
  // Handles one pointer event now (PreUpdate feeds it the frame's events).
  void ProcessEvent(const PointerEvent& event);

  // Every graphic under a screen point (pixels, y up) that would take the pointer, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // The topmost of RaycastAll; invalid when nothing is hit.
  RaycastResult Raycast(Vector2 screenPoint) const;

  // Sends down, up and click to `object` (its handlers, found from it upwards) as if it were
  // tapped at its centre, whatever lies above it. False (and logged) when it is inactive or
  // nothing there handles a click.
  bool ClickObject(GameObject& object);

  // Whether the pointer's last event was over a UI graphic that takes the pointer.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // The object the pointer is over; null when none.
  GameObject* hoveredObject(int pointerId = 0) const;
  // The pointer's current event data; null for a pointer never seen.
  const PointerEventData* pointerData(int pointerId = 0) const;

  // The world to act on: World::Current() unless set.
  void SetWorld(World* world) { world_ = world; }

 private:
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
    bool hasPosition = false;
    GameObjectRef currentHit;            // what this event's raycast hit
    std::vector<GameObjectRef> hovered;  // the hovered object and its ancestors
  };

  World* world() const;
  void UpdatePosition(PointerState& state, Vector2 position);
  void HandleEnterExit(PointerState& state, GameObject* entered);
  void ProcessPress(PointerState& state);
  void ProcessDrag(PointerState& state);
  void ProcessRelease(PointerState& state);
  void ProcessScroll(PointerState& state, Vector2 scrollDelta);

  std::map<int, PointerState> pointers_;
  int pixelDragThreshold_ = 10;
  World* world_ = nullptr;
};

}  // namespace Corvel::Platform
