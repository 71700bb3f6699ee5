/*
 * Wraps CanvasSpace for callers that hold a canvas, rect or object rather than a space. Each
 * conversion builds a new space through CanvasSpace::Of, which climbs the hierarchy and updates
 * the root rect, so keep one CanvasSpace when converting many points.
 */
#include "platform/ui/CanvasUtility.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSpace.h"

namespace Corvel::Platform {

Vector2 CanvasUtility::ScreenToCanvasPoint(const Canvas& canvas, Vector2 screenPoint) {
  // The result is in the root canvas's units even when a nested canvas is passed.
  return CanvasSpace::Of(canvas.gameObject()).ScreenToCanvas(screenPoint);
}

Vector2 CanvasUtility::CanvasToScreenPoint(const Canvas& canvas, Vector2 canvasPoint) {
  return CanvasSpace::Of(canvas.gameObject()).CanvasToScreen(canvasPoint);
}

Vector2 CanvasUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint) {
  const Vector2 world = CanvasSpace::Of(rect.gameObject()).ScreenToWorld(screenPoint);
  return rect.InverseTransformPoint(Vector3(world)).XY();
}

bool CanvasUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  // Tests in the rect's local space, so its rotation and scale are taken into account.
  return rect.rect().Contains(ScreenPointToLocalPointInRectangle(rect, screenPoint));
}

Rect CanvasUtility::ScreenRect(const RectTransform& rect) {
  return CanvasSpace::Of(rect.gameObject()).WorldToScreen(rect.WorldRect());
}

Vector2 CanvasUtility::WorldToScreenPoint(const GameObject& inCanvasOf, Vector2 worldPoint) {
  return CanvasSpace::Of(inCanvasOf).WorldToScreen(worldPoint);
}

Vector2 CanvasUtility::ScreenToWorldPoint(const GameObject& inCanvasOf, Vector2 screenPoint) {
  return CanvasSpace::Of(inCanvasOf).ScreenToWorld(screenPoint);
}

std::optional<Rect> CanvasUtility::Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  // Strict comparison: spans 0 to 100 and 100 to 200 yield a rect of zero width, not nullopt, so
  // callers needing visible area must check the size.
  if (x1 < x0 || y1 < y0) return std::nullopt;
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace Corvel::Platform
