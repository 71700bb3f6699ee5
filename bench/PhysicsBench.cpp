// Physics cost per fixed step: a bare Box2D world stepping N unit bodies (the battle benchmark's
// baseline), the same bodies through Physics2D with the units' fixed updates, and the trigger
// layer with sensors among them. Bodies stand on a grid of 0.6 cells and walk towards the middle.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/IFixedUpdateHandler.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Corvel::Platform {
namespace {

constexpr float kStep = 0.02f;
constexpr float kCell = 0.6f;

// Grid place of body i among n, centred on the origin.
b2Vec2 GridPlace(int i, int n) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  return {(i % columns - columns / 2) * kCell, (i / columns - columns / 2) * kCell};
}

b2Vec2 TowardsMiddle(b2Vec2 at, float mass) {
  const float length = at.Length();
  if (length < 1e-5f) return {0, 0};
  return (-1.0f / length * mass / kStep) * at;
}

void BM_BareBox2DStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  std::vector<b2Body*> bodies;
  for (int i = 0; i < n; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = GridPlace(i, n);
    def.fixedRotation = true;
    def.linearDamping = 4;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.25f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 0;
    body->CreateFixture(&fixture);
    b2MassData mass{1, {0, 0}, 0};
    body->SetMassData(&mass);
    bodies.push_back(body);
  }
  for (auto _ : state) {
    for (b2Body* body : bodies) body->ApplyForceToCenter(TowardsMiddle(body->GetPosition(), 1), true);
    world.Step(kStep, 8, 3);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BareBox2DStep)->Arg(230)->Arg(1100)->Arg(2000);

class MiddleWalker : public Component, public IFixedUpdateHandler {
 public:
  void FixedUpdate() override {
    const b2Vec2 at(transform().position().x, transform().position().y);
    const b2Vec2 force = TowardsMiddle(at, body->mass());
    body->AddForce({force.x, force.y});
  }
  Rigidbody2D* body = nullptr;
};

// N walking units through Physics2D; with `sensors`, one trigger circle for every fourth unit
// drifts among them (projectiles in flight).
void RunPhysics2D(benchmark::State& state, bool sensors) {
  LogCapture quiet;
  Engine engine;
  Physics2D& physics = Physics2D::Instance();
  physics.Reset();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    GameObject* unit = engine.world().CreateGameObject("unit");
    const b2Vec2 at = GridPlace(i, n);
    unit->transform().SetPosition({at.x, at.y, 0});
    auto* body = unit->AddComponent<Rigidbody2D>();
    body->SetLinearDamping(4);
    GameObject* collider = engine.world().CreateGameObject("unit_collider", &unit->transform());
    collider->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    unit->AddComponent<MiddleWalker>()->body = body;
    if (sensors && i % 4 == 0) {
      GameObject* shot = engine.world().CreateGameObject("shot");
      shot->transform().SetPosition({at.x + 0.3f, at.y, 0});
      auto* circle = shot->AddComponent<CircleCollider2D>();
      circle->SetIsTrigger(true);
      circle->SetRadius(0.1f);
    }
  }
  for (auto _ : state) physics.Simulate(kStep);
  state.counters["pairs"] = physics.triggers().pairCount();
  state.SetItemsProcessed(state.iterations() * n);
  engine.world().DestroyAll();
  physics.Reset();
}

void BM_Physics2DStep(benchmark::State& state) { RunPhysics2D(state, false); }
BENCHMARK(BM_Physics2DStep)->Arg(230)->Arg(1100)->Arg(2000);

void BM_Physics2DStepWithSensors(benchmark::State& state) { RunPhysics2D(state, true); }
BENCHMARK(BM_Physics2DStepWithSensors)->Arg(230)->Arg(1100)->Arg(2000);

}  // namespace
}  // namespace Corvel::Platform
