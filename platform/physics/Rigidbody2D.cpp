/*
 * Couples a component to one Box2D body, which Physics2D creates on Awake and destroys on removal.
 * Settings live in the component and are copied to the body once it exists, so they can be loaded
 * beforehand. Around each Box2D step, SyncFromTransform pushes positions changed by game code into
 * the body, and SyncToTransform clamps the speed and writes the result back. lastWritten_ holds
 * the position both sides last agreed on, which tells a move by game code from one by physics, so
 * code that places the body must update it too.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics2D.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(Rigidbody2D)

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (body_) Physics2D::Instance().RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToBox2D(type));
  // Box2D recomputes the mass from the fixtures on a type change, and these have density 0, so
  // mass_ must be put back.
  ApplyMassAndDamping();
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negated test so that NaN is refused along with 0 and negatives.
  if (!(mass > 0)) {
    Log::Error("Rigidbody2D '{0}': mass must be above 0, got {1}; kept {2}.", name(), mass, mass_);
    return;
  }
  mass_ = mass;
  ApplyMassAndDamping();
}

void Rigidbody2D::SetLinearDamping(float damping) {
  linearDamping_ = damping < 0 ? 0 : damping;
  ApplyMassAndDamping();
}

void Rigidbody2D::SetMaxSpeed(float speed) { maxSpeed_ = speed < 0 ? 0 : speed; }

void Rigidbody2D::ApplyMassAndDamping() {
  if (!body_) return;
  body_->SetLinearDamping(linearDamping_);
  if (body_->GetType() == b2_dynamicBody) {
    b2MassData data;
    data.mass = mass_;
    // The centre of mass stays on the body's origin wherever its colliders sit; rotation is fixed,
    // so no inertia is needed.
    data.center.SetZero();
    data.I = 0;
    body_->SetMassData(&data);
  }
}

Vector2 Rigidbody2D::position() const { return transform().position().XY(); }

void Rigidbody2D::SetPosition(Vector2 position) {
  const Vector3 current = transform().position();
  transform().SetPosition({position.x, position.y, current.z});
  // Read back instead of copied from the argument: under a parent the transform may return a
  // slightly rounded value, and SyncFromTransform compares against what it returns.
  lastWritten_ = transform().position().XY();
  hasLastWritten_ = true;
  if (body_) body_->SetTransform(b2Vec2(lastWritten_.x, lastWritten_.y), 0);
}

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return {};
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (!body_ || isStatic()) return;
  body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Forces on a missing, disabled or non-dynamic body are dropped, not queued.
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic || !body_->IsEnabled()) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
  else
    body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::SyncFromTransform() {
  if (!body_) return;
  const Vector2 now = transform().position().XY();
  // An unmoved transform is skipped, so the body keeps Box2D's own position.
  if (hasLastWritten_ && now == lastWritten_) return;
  body_->SetTransform(b2Vec2(now.x, now.y), 0);
  lastWritten_ = now;
  hasLastWritten_ = true;
}

void Rigidbody2D::SyncToTransform() {
  if (!body_) return;
  // A maxSpeed_ of 0 means no limit.
  if (maxSpeed_ > 0) {
    b2Vec2 v = body_->GetLinearVelocity();
    const float speed = v.Length();
    if (speed > maxSpeed_) {
      // Scaling both components keeps the direction: (6, 8) has speed 10, so a limit of 5 halves
      // it to (3, 4).
      v *= maxSpeed_ / speed;
      body_->SetLinearVelocity(v);
    }
  }
  const b2Vec2 p = body_->GetPosition();
  const Vector3 current = transform().position();
  if (current.x != p.x || current.y != p.y) transform().SetPosition({p.x, p.y, current.z});
  lastWritten_ = transform().position().XY();
  hasLastWritten_ = true;
}

void Rigidbody2D::Deserialize(const nlohmann::ordered_json& fields) {
  const std::string type = ReadString(fields, "bodyType", "");
  if (type == "static") bodyType_ = RigidbodyType2D::Static;
  else if (type == "kinematic") bodyType_ = RigidbodyType2D::Kinematic;
  else if (type == "dynamic") bodyType_ = RigidbodyType2D::Dynamic;
  else if (!type.empty()) Log::Error("Rigidbody2D '{0}': unknown bodyType \"{1}\"; kept dynamic.", name(), type);
  const float mass = ReadFloat(fields, "mass", mass_);
  if (mass > 0) mass_ = mass;
  else Log::Error("Rigidbody2D '{0}': mass must be above 0, got {1}; kept {2}.", name(), mass, mass_);
  // "drag" supplies the fallback for "linearDamping", so the latter wins when both are given.
  const float damping = ReadFloat(fields, "linearDamping", ReadFloat(fields, "drag", linearDamping_));
  linearDamping_ = damping < 0 ? 0 : damping;
  const float maxSpeed = ReadFloat(fields, "maxSpeed", maxSpeed_);
  maxSpeed_ = maxSpeed < 0 ? 0 : maxSpeed;
}

void Rigidbody2D::Awake() {
  if (!body_) Physics2D::Instance().AddBody(this);
}

void Rigidbody2D::OnEnable() {
  if (!body_) return;
  // Simulate skips both syncs while the component is inactive, so the body is placed where the
  // object is now and starts at rest.
  const Vector2 now = transform().position().XY();
  body_->SetTransform(b2Vec2(now.x, now.y), 0);
  body_->SetLinearVelocity(b2Vec2(0, 0));
  body_->SetEnabled(true);
  lastWritten_ = now;
  hasLastWritten_ = true;
}

void Rigidbody2D::OnDisable() {
  // Disabled, not destroyed, so the same body can be switched on again by OnEnable.
  if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  // RemoveBody sets body_ to null, so the destructor's own check then finds nothing to remove.
  if (body_) Physics2D::Instance().RemoveBody(this);
}

}  // namespace Corvel::Platform
