// CircleCollider2D: a circle of `radius` (local units) on the offset; its world radius is the
// radius times the larger of the object's absolute world scales. Field: "radius".
#pragma once
#include "platform/physics/Collider2D.h"

namespace Corvel::Platform {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  // Negative radii count as 0.
  void SetRadius(float radius);
  ColliderShape WorldShape() const override;
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace Corvel::Platform
