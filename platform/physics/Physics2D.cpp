#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/engine/ComponentLifecycle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyListeners.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/IFixedUpdateHandler.h"
#include "platform/physics/Rigidbody2D.h"

namespace Corvel::Platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot make a polygon thinner than its linear slop; such boxes give no fixture.
constexpr float kThinnestBox = 0.01f;

std::unique_ptr<b2World> MakeWorld() {
  auto world = std::make_unique<b2World>(b2Vec2(0, 0));
  // Sleeping would make a pushed unit's wake-up depend on thresholds; bodies stay awake.
  world->SetAllowSleeping(false);
  return world;
}

bool SameShape(const ColliderShape& a, const ColliderShape& b) {
  constexpr float e = 1e-6f;
  return a.kind == b.kind && std::fabs(a.centre.x - b.centre.x) <= e && std::fabs(a.centre.y - b.centre.y) <= e &&
         std::fabs(a.radius - b.radius) <= e && std::fabs(a.halfExtents.x - b.halfExtents.x) <= e &&
         std::fabs(a.halfExtents.y - b.halfExtents.y) <= e && std::fabs(a.angleDegrees - b.angleDegrees) <= e;
}

}  // namespace

Physics2D& Physics2D::Instance() {
  static Physics2D physics;
  return physics;
}

Physics2D::Physics2D() : world_(MakeWorld()) {
  hierarchyListener_ = HierarchyListeners::AddParentChanged(&Physics2D::ForgetAttachedBodies);
}

Physics2D::~Physics2D() { HierarchyListeners::Remove(hierarchyListener_); }

void Physics2D::ForgetAttachedBodies(GameObject& object) {
  for (const auto& component : object.components())
    if (auto* collider = dynamic_cast<Collider2D*>(component.get())) collider->ForgetAttachedRigidbody();
  for (Transform* child : object.transform().children()) ForgetAttachedBodies(child->gameObject());
}

void Physics2D::CompactColliders() {
  if (!collidersHaveGaps_) return;
  std::erase(colliders_, nullptr);
  for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) colliders_[i]->registryIndex_ = i;
  collidersHaveGaps_ = false;
}

b2World& Physics2D::box2dWorld() { return *world_; }

void Physics2D::JoinCurrentEngine() {
  // AddSystem ignores a system it already has, so asking again per registration is harmless.
  if (Engine* engine = Engine::Current()) engine->AddSystem(this);
}

void Physics2D::Reset() {
  for (Rigidbody2D* body : bodies_) {
    body->body_ = nullptr;
    body->fixtureShapes_.clear();
    body->fixturesDirty_ = false;
  }
  for (Collider2D* collider : colliders_)
    if (collider) collider->registryIndex_ = -1;
  bodies_.clear();
  colliders_.clear();
  collidersHaveGaps_ = false;
  dirtyBodies_.clear();
  triggers_.Clear();
  world_ = MakeWorld();
  accumulator_ = 0;
  stepCount_ = 0;
}

void Physics2D::AddBody(Rigidbody2D* body) {
  if (!body || body->body_) return;
  JoinCurrentEngine();
  const Vector2 at = body->transform().position().XY();
  b2BodyDef def;
  switch (body->bodyType_) {
    case RigidbodyType2D::Static: def.type = b2_staticBody; break;
    case RigidbodyType2D::Kinematic: def.type = b2_kinematicBody; break;
    case RigidbodyType2D::Dynamic: def.type = b2_dynamicBody; break;
  }
  def.position.Set(at.x, at.y);
  def.fixedRotation = true;
  def.allowSleep = false;
  def.enabled = body->IsActiveAndEnabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(body);
  body->body_ = world_->CreateBody(&def);
  body->lastWritten_ = at;
  body->hasLastWritten_ = true;
  body->ApplyMassAndDamping();
  bodies_.push_back(body);
  body->fixturesDirty_ = true;
  dirtyBodies_.push_back(body);
  // Colliders below may have found another body (or none) before this one came.
  ForgetAttachedBodies(body->gameObject());
}

void Physics2D::RemoveBody(Rigidbody2D* body) {
  if (!body || !body->body_) return;
  world_->DestroyBody(body->body_);
  body->body_ = nullptr;
  body->fixtureShapes_.clear();
  std::erase(bodies_, body);
  if (body->fixturesDirty_) std::erase(dirtyBodies_, body);
  body->fixturesDirty_ = false;
  ++bodyRemovals_;
  // A body destroyed with its object takes the colliders below along; one removed alone leaves
  // them to find the next body up.
  if (!body->gameObject().IsDestroyed()) ForgetAttachedBodies(body->gameObject());
}

void Physics2D::AddCollider(Collider2D* collider) {
  if (!collider) return;
  JoinCurrentEngine();
  triggers_.Add(collider);
  collider->registryIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(collider);
  MarkFixturesDirty(collider);
}

void Physics2D::RemoveCollider(Collider2D* collider) {
  if (!collider) return;
  triggers_.Remove(collider);
  // A body that had this fixture still lists its shape, so the next step's check rebuilds it.
  // The slot is emptied now and the list closed up once per step.
  const int index = collider->registryIndex_;
  if (index >= 0 && index < static_cast<int>(colliders_.size()) && colliders_[index] == collider) {
    colliders_[index] = nullptr;
    collidersHaveGaps_ = true;
  }
  collider->registryIndex_ = -1;
}

void Physics2D::MarkFixturesDirty(Collider2D* collider) {
  if (!collider) return;
  Rigidbody2D* body = collider->attachedRigidbody();
  if (body && body->body_ && !body->fixturesDirty_) {
    body->fixturesDirty_ = true;
    dirtyBodies_.push_back(body);
  }
}

void Physics2D::RebuildFixtures(Rigidbody2D& body, const std::vector<Collider2D*>& colliders, bool force) {
  b2Body* b = body.body_;
  if (!b) return;
  const Vector2 origin = body.transform().position().XY();
  std::vector<ColliderShape> shapes;
  shapes.reserve(colliders.size());
  for (Collider2D* collider : colliders) {
    ColliderShape shape = collider->WorldShape();
    shape.centre = shape.centre - origin;
    shapes.push_back(shape);
  }
  const bool same = shapes.size() == body.fixtureShapes_.size() &&
                    std::equal(shapes.begin(), shapes.end(), body.fixtureShapes_.begin(), SameShape);
  if (same && !force) return;
  const std::vector<Collider2D*>& owners = colliders;
  while (b2Fixture* f = b->GetFixtureList()) b->DestroyFixture(f);
  for (size_t i = 0; i < shapes.size(); ++i) {
    const ColliderShape& shape = shapes[i];
    b2FixtureDef def;
    def.density = 0;
    def.friction = 0;
    def.restitution = 0;
    def.filter.categoryBits = owners[i]->category();
    def.filter.maskBits = owners[i]->mask();
    b2CircleShape circle;
    b2PolygonShape box;
    if (shape.kind == ColliderShape::Kind::Circle) {
      circle.m_p.Set(shape.centre.x, shape.centre.y);
      circle.m_radius = shape.radius;
      def.shape = &circle;
    } else {
      if (shape.halfExtents.x * 2 < kThinnestBox || shape.halfExtents.y * 2 < kThinnestBox) continue;
      box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, b2Vec2(shape.centre.x, shape.centre.y),
                   shape.angleDegrees * std::numbers::pi_v<float> / 180.0f);
      def.shape = &box;
    }
    b->CreateFixture(&def);
  }
  body.fixtureShapes_ = std::move(shapes);
  body.ApplyMassAndDamping();
}

void Physics2D::Simulate(float step) {
  // 1. Fixed updates, on a snapshot: handlers may create or destroy bodies.
  const std::vector<Rigidbody2D*> bodies = bodies_;
  const int removalsBefore = bodyRemovals_;
  for (Rigidbody2D* body : bodies) {
    // Searched only once a handler has removed some body.
    if (bodyRemovals_ != removalsBefore && std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) continue;
    if (!body->IsActiveAndEnabled()) continue;
    for (const auto& component : body->gameObject().components()) {
      auto* handler = dynamic_cast<IFixedUpdateHandler*>(component.get());
      if (!handler || !component->IsActiveAndEnabled()) continue;
      ComponentLifecycle::Guard(*component, "FixedUpdate", [handler] { handler->FixedUpdate(); });
    }
  }
  // 2. Transforms moved by game code, and fixtures whose geometry changed.
  for (Rigidbody2D* body : bodies_)
    if (body->IsActiveAndEnabled()) body->SyncFromTransform();
  std::vector<Rigidbody2D*> dirty;
  dirty.swap(dirtyBodies_);
  CompactColliders();
  std::unordered_map<Rigidbody2D*, std::vector<Collider2D*>> solidByBody;
  for (Collider2D* collider : colliders_) {
    if (collider->isTrigger() || !collider->IsLive()) continue;
    if (Rigidbody2D* owner = collider->attachedRigidbody()) solidByBody[owner].push_back(collider);
  }
  static const std::vector<Collider2D*> kNone;
  for (Rigidbody2D* body : bodies_) {
    const bool marked = body->fixturesDirty_;
    body->fixturesDirty_ = false;
    auto found = solidByBody.find(body);
    const std::vector<Collider2D*>& solids = found == solidByBody.end() ? kNone : found->second;
    // Child colliders may move or turn without telling anyone, so geometry is compared every
    // step; only a change (or a marked filter change) rebuilds the fixtures.
    if (marked || !solids.empty() || !body->fixtureShapes_.empty()) RebuildFixtures(*body, solids, marked);
  }
  // 3.-4. Box2D, then speed clamps and positions back to the transforms.
  world_->Step(step, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : bodies_)
    if (body->IsActiveAndEnabled()) body->SyncToTransform();
  ++stepCount_;
  // 5. Our trigger layer.
  triggers_.Step();
}

void Physics2D::PreUpdate() {
  const float step = Time::fixedDeltaTime();
  if (!(step > 0)) return;
  accumulator_ += Time::deltaTime();
  int steps = 0;
  // A hair of tolerance, so a frame of exactly one step is one step despite rounding.
  while (accumulator_ >= step * 0.9999f && steps < kMaxStepsPerFrame) {
    Simulate(step);
    accumulator_ -= step;
    ++steps;
  }
  if (steps == kMaxStepsPerFrame || accumulator_ < 0) accumulator_ = 0;
}

}  // namespace Corvel::Platform
