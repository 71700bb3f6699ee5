// PhysicsFixture: an engine with a fresh Physics2D, and small builders for bodies and colliders.
// TriggerRecorder logs what its object hears as "<self>:<enter|stay|exit>:<other>".
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ITriggerHandler2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Corvel::Platform::Testing {

class TriggerRecorder : public Component, public ITriggerHandler2D {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void(Collider2D&)> onEnter;
  void OnTriggerEnter2D(Collider2D& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

 private:
  void Note(const char* kind, Collider2D& other) {
    if (log) log->push_back(gameObject().name() + ":" + kind + ":" + other.gameObject().name());
  }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() { Physics2D::Instance().Reset(); }
  ~PhysicsFixture() override {
    engine.world().DestroyAll();
    Physics2D::Instance().Reset();
  }

  GameObject* Object(const std::string& name, Vector2 at = {}, GameObject* parent = nullptr) {
    GameObject* object = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    if (parent)
      object->transform().SetLocalPosition(Vector3(at));
    else
      object->transform().SetPosition(Vector3(at));
    return object;
  }
  // A dynamic body with a solid circle and a recorder.
  GameObject* Unit(const std::string& name, Vector2 at, float radius = 0.25f, std::uint16_t category = 1) {
    GameObject* object = Object(name, at);
    object->AddComponent<Rigidbody2D>();
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetCategory(category);
    Record(object);
    return object;
  }
  // A free trigger circle with a recorder.
  CircleCollider2D* Sensor(const std::string& name, Vector2 at, float radius = 0.1f, GameObject* parent = nullptr) {
    GameObject* object = Object(name, at, parent);
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetRadius(radius);
    Record(object);
    return circle;
  }
  TriggerRecorder* Record(GameObject* object) {
    auto* recorder = object->AddComponent<TriggerRecorder>();
    recorder->log = &log;
    return recorder;
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) Physics2D::Instance().Simulate(0.02f);
  }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  LogCapture logCapture;
  Engine engine;
  World& world = engine.world();
  std::vector<std::string> log;
};

}  // namespace Corvel::Platform::Testing
