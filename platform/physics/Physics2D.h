// Physics2D: the 2D physics of the current engine, and the engine system that runs it first in
// each frame. Each fixed step (Time::fixedDeltaTime, 0.02 s) does, in order:
//   1. FixedUpdate of every IFixedUpdateHandler on a live body's object (bodies in creation order);
//   2. bodies moved by game code are teleported to their transforms, changed fixtures rebuilt;
//   3. one Box2D step (zero gravity, 8 velocity and 3 position iterations);
//   4. speeds clamped to each body's maxSpeed, positions written back to the transforms;
//   5. the trigger layer's test and report (TriggerWorld).
// PreUpdate runs as many steps as the frame's scaled time holds (at most kMaxStepsPerFrame; the
// rest is dropped), so a headless 0.02 s frame is exactly one step and a time scale of 0 stops
// physics. The system joins the current engine when the first body or collider registers.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/physics/TriggerWorld.h"

class b2World;

namespace Corvel::Platform {

class Collider2D;
class GameObject;
class Rigidbody2D;

class Physics2D final : public EngineSystem {
 public:
  static constexpr int kUpdateOrder = -1000;  // before input and UI dispatch
  static constexpr int kMaxStepsPerFrame = 5;

  static Physics2D& Instance();

  int Order() const override { return kUpdateOrder; }
  void PreUpdate() override;
  // One fixed step of `step` seconds (tests and benchmarks call it directly).
  void Simulate(float step);

  TriggerWorld& triggers() { return triggers_; }
  b2World& box2dWorld();
  int stepCount() const { return stepCount_; }
  int bodyCount() const { return static_cast<int>(bodies_.size()); }
  // Forgets every body, collider and the Box2D world (a new engine starts from nothing).
  void Reset();

  // Component side.
  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  // The collider's body rebuilds its fixtures before the next step.
  void MarkFixturesDirty(Collider2D* collider);

 private:
  Physics2D();
  ~Physics2D() override;
  void JoinCurrentEngine();
  // `colliders`: the body's live solid colliders; `force` rebuilds even when shapes match.
  void RebuildFixtures(Rigidbody2D& body, const std::vector<Collider2D*>& colliders, bool force);

  std::unique_ptr<b2World> world_;
  std::vector<Rigidbody2D*> bodies_;        // creation order
  // Forgets the cached body of every collider at or under `object`.
  static void ForgetAttachedBodies(GameObject& object);
  void CompactColliders();

  std::vector<Collider2D*> colliders_;  // registration order; null where one was removed
  bool collidersHaveGaps_ = false;
  int bodyRemovals_ = 0;
  int hierarchyListener_ = 0;
  std::vector<Rigidbody2D*> dirtyBodies_;
  TriggerWorld triggers_;
  float accumulator_ = 0;
  int stepCount_ = 0;
};

}  // namespace Corvel::Platform
