// ComponentRef: a weak reference to a component on another object (a toggle's checkmark, a
// button's target graphic). Get() is null once its object has been destroyed or the component
// removed from it. Get() compiles where T is only declared (forms keep refs to forward-declared
// widgets), so the component is remembered as a Component too, taken while T is complete.
#pragma once
#include "platform/ui/GameObjectRef.h"

namespace Corvel::Platform {

template <typename T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component)  // NOLINT: implicit, like a pointer
      : object_(component ? &component->gameObject() : nullptr), component_(component), asComponent_(component) {}

  T* Get() const {
    GameObject* object = object_.Get();
    if (!object || !component_) return nullptr;
    for (const auto& owned : object->components())
      if (owned.get() == asComponent_) return component_;
    return nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  GameObjectRef object_;
  T* component_ = nullptr;
  const Component* asComponent_ = nullptr;
};

}  // namespace Corvel::Platform
