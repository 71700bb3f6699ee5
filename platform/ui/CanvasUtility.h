// CanvasUtility: conversions between screen pixels (y up, as Input reports them) and the UI:
// canvas points, local points of a rect, and where a rect lies on the screen.
#pragma once
#include <optional>

#include "platform/engine/Math.h"

namespace Corvel::Platform {

class Canvas;
class GameObject;
class RectTransform;

class CanvasUtility {
 public:
  // Point in the root canvas's space (canvas units, origin at the canvas centre).
  static Vector2 ScreenToCanvasPoint(const Canvas& canvas, Vector2 screenPoint);
  static Vector2 CanvasToScreenPoint(const Canvas& canvas, Vector2 canvasPoint);
  // Point in the rect's local space (origin at its pivot, as RectTransform::rect() uses).
  static Vector2 ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  // The rect's world rect in screen pixels (y up).
  static Rect ScreenRect(const RectTransform& rect);
  static Vector2 WorldToScreenPoint(const GameObject& inCanvasOf, Vector2 worldPoint);
  static Vector2 ScreenToWorldPoint(const GameObject& inCanvasOf, Vector2 screenPoint);
  // Intersection of two rects; nullopt when they do not overlap.
  static std::optional<Rect> Intersect(const Rect& a, const Rect& b);
};

}  // namespace Corvel::Platform
