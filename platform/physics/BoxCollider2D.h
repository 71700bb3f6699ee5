// BoxCollider2D: a box of `size` (local units) centred on the offset, turned and scaled with the
// object's transform, so a box on a rotating child is an oriented box. Field: "size" [w, h].
#pragma once
#include "platform/physics/Collider2D.h"

namespace Corvel::Platform {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  // Negative sizes count as 0.
  void SetSize(Vector2 size);
  ColliderShape WorldShape() const override;
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace Corvel::Platform
