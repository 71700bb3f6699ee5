// ColliderShape: a collider's geometry in world space at one moment: a circle, or a box turned by
// an angle (an axis-aligned box is a box at angle 0). Overlap tests count touching as overlapping.
#pragma once
#include "platform/engine/Math.h"

namespace Corvel::Platform {

struct ColliderShape {
  enum class Kind { Circle, Box };

  Kind kind = Kind::Circle;
  Vector2 centre{};
  float radius = 0;          // circles
  Vector2 halfExtents{};     // boxes, along the box's own axes
  float angleDegrees = 0;    // boxes, counter-clockwise

  static ColliderShape Circle(Vector2 centre, float radius);
  static ColliderShape Box(Vector2 centre, Vector2 size, float angleDegrees = 0);

  // Smallest axis-aligned rectangle holding the shape.
  Rect Bounds() const;
  bool Overlaps(const ColliderShape& other) const;
  bool Contains(Vector2 point) const;
};

}  // namespace Corvel::Platform
