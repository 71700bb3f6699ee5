/*
 * Builds world-space circles and boxes and tests them against each other. The factories clamp
 * negative sizes to 0, which the range clamps and squared comparisons rely on. Overlaps picks a
 * test by the two kinds, and Contains goes through it with a circle of radius 0. Boxes are handled
 * through two unit axes, derived again from the angle in each test.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvel::Platform {
namespace {

struct Axes {
  Vector2 x, y;
};

// Angle 0 gives (1, 0) and (0, 1); 90 gives about (0, 1) and (-1, 0).
Axes BoxAxes(float angleDegrees) {
  const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {{c, s}, {-s, c}};
}

// Half the box's extent along a unit axis.
float ProjectedRadius(const ColliderShape& box, const Axes& axes, Vector2 axis) {
  return box.halfExtents.x * std::fabs(Vector2::Dot(axes.x, axis)) +
         box.halfExtents.y * std::fabs(Vector2::Dot(axes.y, axis));
}

bool CircleCircle(const ColliderShape& a, const ColliderShape& b) {
  const Vector2 d = b.centre - a.centre;
  const float reach = a.radius + b.radius;
  // Squares are compared to avoid a square root: an offset of (3, 4) with radii 2 and 3 gives 25
  // <= 25, a touch.
  return d.SqrMagnitude() <= reach * reach;
}

bool CircleBox(const ColliderShape& circle, const ColliderShape& box) {
  const Axes axes = BoxAxes(box.angleDegrees);
  const Vector2 d = circle.centre - box.centre;
  // The circle's centre in the box's frame, clamped onto the box: the nearest point of the box.
  const float lx = std::clamp(Vector2::Dot(d, axes.x), -box.halfExtents.x, box.halfExtents.x);
  const float ly = std::clamp(Vector2::Dot(d, axes.y), -box.halfExtents.y, box.halfExtents.y);
  // When the circle's centre lies inside the box the clamps leave it alone, so the distance comes
  // to about 0.
  const Vector2 nearest = box.centre + axes.x * lx + axes.y * ly;
  return (circle.centre - nearest).SqrMagnitude() <= circle.radius * circle.radius;
}

// Separating axes: the two boxes' own axes.
bool BoxBox(const ColliderShape& a, const ColliderShape& b) {
  const Axes axesA = BoxAxes(a.angleDegrees), axesB = BoxAxes(b.angleDegrees);
  const Vector2 d = b.centre - a.centre;
  for (Vector2 axis : {axesA.x, axesA.y, axesB.x, axesB.y}) {
    const float gap = std::fabs(Vector2::Dot(d, axis));
    // One axis with a gap proves the boxes apart. For unit squares 1.2 apart on x, one turned 45
    // degrees, the x axis gives 0.5 + 0.707 = 1.207, so it does not separate them.
    if (gap > ProjectedRadius(a, axesA, axis) + ProjectedRadius(b, axesB, axis)) return false;
  }
  return true;
}

}  // namespace

ColliderShape ColliderShape::Circle(Vector2 centre, float radius) {
  ColliderShape shape;
  shape.kind = Kind::Circle;
  shape.centre = centre;
  shape.radius = std::max(0.0f, radius);
  return shape;
}

ColliderShape ColliderShape::Box(Vector2 centre, Vector2 size, float angleDegrees) {
  ColliderShape shape;
  shape.kind = Kind::Box;
  shape.centre = centre;
  shape.halfExtents = {std::max(0.0f, size.x) * 0.5f, std::max(0.0f, size.y) * 0.5f};
  shape.angleDegrees = angleDegrees;
  return shape;
}

Rect ColliderShape::Bounds() const {
  if (kind == Kind::Circle) return {centre.x - radius, centre.y - radius, radius * 2, radius * 2};
  const Axes axes = BoxAxes(angleDegrees);
  // A 2 by 2 box at 45 degrees gives ex = 0.707 + 0.707 = 1.414.
  const float ex = ProjectedRadius(*this, axes, {1, 0});
  const float ey = ProjectedRadius(*this, axes, {0, 1});
  return {centre.x - ex, centre.y - ey, ex * 2, ey * 2};
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  if (kind == Kind::Circle && other.kind == Kind::Circle) return CircleCircle(*this, other);
  if (kind == Kind::Circle) return CircleBox(*this, other);
  // Swapped because CircleBox takes the circle first; overlap is symmetric, so the answer is the
  // same.
  if (other.kind == Kind::Circle) return CircleBox(other, *this);
  return BoxBox(*this, other);
}

bool ColliderShape::Contains(Vector2 point) const {
  return Overlaps(Circle(point, 0));
}

}  // namespace Corvel::Platform
