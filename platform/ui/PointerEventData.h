// PointerEventData: what a pointer handler is told about the pointer: where it is (screen
// pixels, y up, like Input), where it went down, how far it moved since the last event, the
// point in the canvas of the object it is over, and which objects took the press and the drag.
#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/GameObjectRef.h"

namespace Corvel::Platform {

class Graphic;

// One graphic under a screen point, as the event system's raycast reports it.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;  // of the canvas that sorts the graphic
  int depth = 0;         // draw position; higher is drawn later (on top)
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, y up
  Vector2 pressPosition;  // where the pointer went down
  Vector2 delta;          // movement since the previous event of this pointer
  Vector2 scrollDelta;
  // `position` in the space of the root canvas the pointer is over (canvas units, origin at
  // the canvas centre), as CanvasUtility::ScreenToCanvasPoint gives it.
  Vector2 canvasPosition;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  GameObjectRef pointerEnter;     // object the pointer is over (the raycast hit)
  GameObjectRef pointerPress;     // object that took the press (its down or click handler)
  GameObjectRef rawPointerPress;  // object hit when the pointer went down
  GameObjectRef pointerClick;     // object whose click handler the press may end in
  GameObjectRef pointerDrag;      // object with the drag handler

  bool eligibleForClick = false;
  bool dragging = false;
  // Drags start once the pointer has moved the event system's threshold; a slider turns it off.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;

  bool used = false;
  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace Corvel::Platform
