/*
 * Describes a box by a local size that is never negative and builds its world shape on demand from
 * the transform's scale and rotation.
 */
#include "platform/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Json.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(BoxCollider2D)

void BoxCollider2D::SetSize(Vector2 size) {
  // Negative sides become 0: (-2, 3) is stored as (0, 3).
  size_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
  MarkGeometryChanged();
}

ColliderShape BoxCollider2D::WorldShape() const {
  const Vector3 scale = transform().lossyScale();
  // A mirrored object has a negative scale; the absolute value keeps the sides positive, so size 2
  // at scale -3 gives 6.
  return ColliderShape::Box(WorldCentre(), {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)},
                            transform().worldRotationZ());
}

void BoxCollider2D::Deserialize(const nlohmann::ordered_json& fields) {
  Collider2D::Deserialize(fields);
  const Vector2 size = ReadVector2(fields, "size", size_);
  size_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
}

}  // namespace Corvel::Platform
