/*
 * Keeps a local radius that both ways of setting it clamp to 0 or more, and works out the world
 * circle afresh on each request.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Json.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(CircleCollider2D)

void CircleCollider2D::SetRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  MarkGeometryChanged();
}

ColliderShape CircleCollider2D::WorldShape() const {
  const Vector3 scale = transform().lossyScale();
  // Scale (2, -3) with radius 0.5 gives 0.5 * 3 = 1.5; without fabs the mirrored axis would lose
  // to the 2.
  return ColliderShape::Circle(WorldCentre(), radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

void CircleCollider2D::Deserialize(const nlohmann::ordered_json& fields) {
  Collider2D::Deserialize(fields);
  radius_ = std::max(0.0f, ReadFloat(fields, "radius", radius_));
}

}  // namespace Corvel::Platform
