// Component: behaviour attached to a GameObject, with the usual lifecycle.
// Order for each component: Awake (when its object is first active), OnEnable, Start (before its
// first Update), Update / LateUpdate every frame while active and enabled, OnDisable, OnDestroy.
#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Routine.h"

namespace Corvel::Platform {

class GameObject;
class Transform;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;

  // Routines run on the main thread, resumed once a frame; they stop when the component is
  // disabled or destroyed, or when StopAllRoutines is called.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Registered type name (from ComponentRegistry); empty for unregistered types.
  virtual std::string TypeName() const;
  // Fills fields from a template's component record; unknown fields are ignored.
  virtual void Deserialize(const nlohmann::ordered_json& fields) {}
  // Runs after the whole template tree is built, so references by path can be resolved.
  virtual void OnTemplateLinked(const nlohmann::ordered_json& fields) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentLifecycle;
  GameObject* gameObject_ = nullptr;
  int updateSlot_ = -1;  // index in the world's update list
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
  bool destroyed_ = false;
};

}  // namespace Corvel::Platform
