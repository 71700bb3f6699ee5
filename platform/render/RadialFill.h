// RadialFill: the shape a radial fill leaves visible, as a fan polygon in the unit square of
// the sprite (x right, y up, 0..1), its first point the pivot the pie turns about.
//   360: pivot at the centre; origin 0 bottom, 1 right, 2 top, 3 left.
//   180: pivot at the middle of an edge; origin 0 bottom, 1 left, 2 top, 3 right.
//    90: pivot at a corner; origin 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
// Clockwise is as seen on screen. The polygon follows the square's edges, so it covers exactly
// the part of the square inside the swept angle: the whole square at amount 1.
#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace Corvel::Platform {

class RadialFill {
 public:
  // Empty when nothing is visible (amount <= 0) or the degrees are not 90, 180 or 360.
  static std::vector<Vector2> Polygon(int degrees, int origin, bool clockwise, float amount);
};

}  // namespace Corvel::Platform
