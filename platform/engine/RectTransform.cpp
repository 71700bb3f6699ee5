/*
 * Computes UI rectangles from anchors, pivot and size on demand. Nothing is cached: each query
 * climbs through the parent rectangles, so a change to a parent shows at once in its children. The
 * OffsetInParent overrides feed anchor placement into the position code of Transform.
 */
#include "platform/engine/RectTransform.h"

#include <algorithm>

namespace Corvel::Platform {

Rect RectTransform::parentRect() const {
  auto* parentRectTransform = dynamic_cast<const RectTransform*>(parent_);
  return parentRectTransform ? parentRectTransform->rect() : Rect{};
}

// The anchors pick a sub-rectangle of the parent's rect; sizeDelta is what this rect adds to it.
Rect RectTransform::rect() const {
  Rect p = parentRect();
  // With a parent 750 wide, anchors 0 to 1 and sizeDelta -20, the width is 730; a pivot of 0.5
  // then puts the left edge at -365.
  float width = sizeDelta_.x + p.width * (anchorMax_.x - anchorMin_.x);
  float height = sizeDelta_.y + p.height * (anchorMax_.y - anchorMin_.y);
  return {-pivot_.x * width, -pivot_.y * height, width, height};
}

Vector2 RectTransform::AnchorReference() const {
  Rect p = parentRect();
  float minX = p.x + p.width * anchorMin_.x, maxX = p.x + p.width * anchorMax_.x;
  float minY = p.y + p.height * anchorMin_.y, maxY = p.y + p.height * anchorMax_.y;
  return {minX + (maxX - minX) * pivot_.x, minY + (maxY - minY) * pivot_.y};
}

Vector3 RectTransform::OffsetInParent() const {
  Vector2 at = AnchorReference() + anchoredPosition_;
  return {at.x, at.y, localPosition_.z};
}

// Inverse of OffsetInParent: x and y are stored relative to the anchors, z directly.
void RectTransform::SetOffsetInParent(Vector3 p) {
  anchoredPosition_ = Vector2{p.x, p.y} - AnchorReference();
  localPosition_.z = p.z;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  Rect p = parentRect();
  // Solves the width formula of rect() for sizeDelta: 300 wanted in a 750 parent with anchors 0 to
  // 1 stores -450.
  if (horizontal)
    sizeDelta_.x = size - p.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - p.height * (anchorMax_.y - anchorMin_.y);
}

Rect RectTransform::WorldRect() const {
  Rect r = rect();
  Vector3 at = position();
  Vector3 s = lossyScale();
  float x0 = at.x + r.xMin() * s.x, x1 = at.x + r.xMax() * s.x;
  float y0 = at.y + r.yMin() * s.y, y1 = at.y + r.yMax() * s.y;
  // A negative scale swaps the edges, so min and abs restore a lower-left corner and a positive
  // size.
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

}  // namespace Corvel::Platform
