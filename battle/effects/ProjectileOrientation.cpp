/*
 * Finds the signed angle between the marker axis and the flight vector, and sets it as the
 * entity's local z rotation.
 */
#include "battle/effects/ProjectileOrientation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace Corvel {

using namespace Platform;

Vector2 OrientTowards(Transform& entity, const Transform* startPoint, const Transform* endPoint, Vector2 targetPos) {
  const Vector2 targetV = targetPos - entity.position().XY();
  if (startPoint == nullptr || endPoint == nullptr) return targetV;
  const Vector2 nose = (endPoint->localPosition() - startPoint->localPosition()).XY();
  const float lengths = nose.Magnitude() * targetV.Magnitude();
  float angle = 0;
  // Coinciding markers or an entity already at the target would divide by about zero; the angle
  // then stays 0.
  if (lengths >= 1e-15f)
    angle = std::acos(std::clamp(Vector2::Dot(nose, targetV) / lengths, -1.0f, 1.0f)) * 57.29578f;
  // The cross product's sign picks the side: nose (0,1) and target (1,0) give -1, so -90, a
  // clockwise turn.
  entity.SetLocalEulerAngles({0, 0, nose.x * targetV.y - nose.y * targetV.x > 0 ? angle : -angle});
  return targetV;
}

}  // namespace Corvel
