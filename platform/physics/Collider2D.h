// Collider2D: base of the 2D colliders. A collider that is not a trigger and sits on (or under)
// an object with a Rigidbody2D is a fixture of that body and collides through Box2D. A trigger
// collider is a sensor of our own trigger layer: once per fixed step it is tested against every
// collider attached to a rigid body other than its own, and the pairs are reported to
// ITriggerHandler2D components (see TriggerWorld). Geometry follows the object's transform,
// children that rotate and scale included, so sensors may spin, grow and be resized at run time.
// Two colliders meet only when each one's category shares a bit with the other's mask (16 bits).
// Template fields: "isTrigger", "tag", "offset" [x, y], "category" (default 1), "mask" (default
// 0xFFFF), plus the shape's own fields.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/ColliderShape.h"

namespace Corvel::Platform {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  std::uint16_t category() const { return category_; }
  void SetCategory(std::uint16_t bits);
  std::uint16_t mask() const { return mask_; }
  void SetMask(std::uint16_t bits);
  // Each one's category meets the other's mask.
  bool CanMeet(const Collider2D& other) const;

  // The nearest Rigidbody2D on this object or its parents; null for a free collider. Cached:
  // asked for every collider on every step, it is looked up again only after an activation,
  // a parent change in the collider's line or a body added or removed above it.
  Rigidbody2D* attachedRigidbody() const;
  void ForgetAttachedRigidbody() { bodyKnown_ = false; }
  // Order in which colliders were created, for a stable report order.
  long long serial() const { return serial_; }

  // Geometry now, in world space.
  virtual ColliderShape WorldShape() const = 0;
  Rect bounds() const { return WorldShape().Bounds(); }
  // Enabled, on an active object, not destroyed (kept by OnEnable / OnDisable, so no walk to
  // the root).
  bool IsLive() const;

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Shapes call it when their size changes so a body fixture is rebuilt before the next step.
  void MarkGeometryChanged();
  // The offset point in world space.
  Vector2 WorldCentre() const;

 private:
  friend class Physics2D;
  bool isTrigger_ = false;
  std::string tag_;
  Vector2 offset_{};
  std::uint16_t category_ = 1;
  std::uint16_t mask_ = 0xFFFF;
  long long serial_;
  bool registered_ = false;
  bool live_ = false;
  mutable bool bodyKnown_ = false;
  mutable Rigidbody2D* cachedBody_ = nullptr;
  int registryIndex_ = -1;  // slot in Physics2D's collider list
};

}  // namespace Corvel::Platform
