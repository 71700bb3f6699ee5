// UnitBody: a unit's (or projectile's) body as the distance rule reads it, taken at one moment:
// its entity id, the centre (the hit point), the radius distances lose, and the box or circle
// shape. Hit loops keep snapshots, so a unit that dies during the loop is still measured where it
// stood and never touched again.
#pragma once
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Math.h"

namespace Corvel {

struct UnitBody {
  int entityId = -1;
  Platform::Vector2 centre;
  float ignoreBodyDistance = 0;
  bool isCircle = false;
  bool isBox = false;
  float boxWidth = 0;
  float boxHeight = 0;

  // The distance rule between two bodies: the unit direction from source to target (zero when the
  // centres nearly coincide) and the gap between them (never below 0). Circle against box measures
  // from the circle's centre to the box; every other pair from centre to centre, both radii off.
  static std::pair<Platform::Vector2, float> Between(const UnitBody& source, const UnitBody& target) {
    const float dx = source.centre.x - target.centre.x;
    const float dy = source.centre.y - target.centre.y;
    float raw;
    if (source.isCircle && target.isBox) {
      raw = Collision(dx, dy, target.boxWidth, target.boxHeight, source.ignoreBodyDistance);
    } else if (source.isBox && target.isCircle) {
      raw = Collision(-dx, -dy, source.boxWidth, source.boxHeight, target.ignoreBodyDistance);
    } else {
      raw = std::sqrt(dx * dx + dy * dy) - source.ignoreBodyDistance - target.ignoreBodyDistance;
    }
    Platform::Vector2 offset{-dx, -dy};
    float length = offset.Magnitude();
    Platform::Vector2 direction = length > 0.00001f ? Platform::Vector2{offset.x / length, offset.y / length}
                                                    : Platform::Vector2{};
    return {direction, raw <= 0 ? 0.0f : raw};
  }

  // Distance from the point (ox, oy), relative to a box's centre, to a w x h box, less r.
  static float Collision(float ox, float oy, float w, float h, float r) {
    const float bx = std::clamp(ox, -w / 2, w / 2) - ox;
    const float by = std::clamp(oy, -h / 2, h / 2) - oy;
    return std::sqrt(bx * bx + by * by) - r;
  }
};

}  // namespace Corvel
