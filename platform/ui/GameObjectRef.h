// GameObjectRef: a weak reference to a GameObject that the UI keeps across frames (the pressed
// object of a pointer, the target of a template listener). Get() is null once the object has
// been destroyed, even if another object later takes the same address.
#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {

class GameObjectRef {
 public:
  GameObjectRef() = default;
  GameObjectRef(GameObject* object)  // NOLINT: implicit, like a pointer
      : object_(object), world_(object ? &object->world() : nullptr), id_(object ? object->instanceId() : 0) {}

  GameObject* Get() const {
    if (!object_ || !world_ || !world_->IsAlive(object_)) return nullptr;
    if (object_->instanceId() != id_ || object_->IsDestroyed()) return nullptr;
    return object_;
  }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const GameObjectRef& o) const { return Get() == o.Get(); }
  bool Is(const GameObject* object) const { return object && Get() == object; }
  void Reset() { *this = GameObjectRef(); }

 private:
  GameObject* object_ = nullptr;
  World* world_ = nullptr;
  int id_ = 0;
};

}  // namespace Corvel::Platform
