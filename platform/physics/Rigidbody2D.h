// Rigidbody2D: a Box2D body for its object (zero gravity, rotation fixed). The body follows the
// object's transform: a transform moved by game code between steps teleports the body before the
// next step, and after each step the body's position is written back to the transform (z kept).
// Colliders that are not triggers on this object or its children become the body's fixtures.
// The body is disabled while its object is inactive; it comes back at rest where its transform is.
// Template fields: "bodyType" ("dynamic", "kinematic", "static"), "mass" (kg, default 1),
// "linearDamping" (or "drag", per second), "maxSpeed" (velocity clamp after each step; 0 = none).
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ForceMode2D.h"
#include "platform/physics/RigidbodyType2D.h"

class b2Body;

namespace Corvel::Platform {

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isStatic() const { return bodyType_ == RigidbodyType2D::Static; }

  float mass() const { return mass_; }
  // Values at or below 0 are logged and ignored.
  void SetMass(float mass);
  float linearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  float maxSpeed() const { return maxSpeed_; }
  void SetMaxSpeed(float speed);

  // World position of the body (the transform's x, y).
  Vector2 position() const;
  // Moves body and transform at once; velocity is kept.
  void SetPosition(Vector2 position);
  Vector2 velocity() const;
  // Ignored on a static body.
  void SetVelocity(Vector2 velocity);
  float speed() const { return velocity().Magnitude(); }
  // Forces add up until the next step and are cleared by it; ignored on non-dynamic bodies.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  // The Box2D body; null while the object has never been active.
  b2Body* box2dBody() const { return body_; }

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  void ApplyMassAndDamping();
  // Physics2D: before a step, teleports the body when game code moved the transform.
  void SyncFromTransform();
  // Physics2D: after a step, clamps the speed and writes the position to the transform.
  void SyncToTransform();

  b2Body* body_ = nullptr;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float linearDamping_ = 0;
  float maxSpeed_ = 0;
  Vector2 lastWritten_{};
  bool hasLastWritten_ = false;
  bool fixturesDirty_ = false;  // listed in Physics2D's dirty bodies
  // Fixture shapes relative to the body's position, as last built.
  std::vector<ColliderShape> fixtureShapes_;
};

}  // namespace Corvel::Platform
