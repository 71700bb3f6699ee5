// UnitTriggerHandlers: what a unit does when a tagged sensor touches it, by the sensor's tag.
// Each attacker kind registers its own tag from its own file (projectiles, blades, pendulums,
// boss sweeps, rays, flames), so the unit's trigger callbacks never need to know them all.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvel::Platform {
class Collider2D;
}

namespace Corvel {

class EntityUnitLogicBase;

struct UnitTriggerHandler {
  // On enter and on every stay of a trigger collider with the tag, while the unit is active.
  std::function<void(EntityUnitLogicBase& self, Platform::Collider2D& other)> hit;
  // On exit: forget the collider so it may hit again. May be empty.
  std::function<void(EntityUnitLogicBase& self, Platform::Collider2D& other)> forget;
};

class UnitTriggerHandlers {
 public:
  // Returns true so a file-scope static can hold the registration. A second registration of a
  // tag replaces the first.
  static bool Register(const std::string& tag, UnitTriggerHandler handler);
  // Null for a tag nobody registered.
  static const UnitTriggerHandler* Find(const std::string& tag);

  // The nearest T on the object or above it.
  template <typename T>
  static T* NearestInParents(Platform::GameObject& object) {
    return object.GetComponentInParent<T>();
  }
  // T on the ancestor `levels` up (1: parent, 2: grandparent); null when the chain is shorter.
  template <typename T>
  static T* OnAncestor(Platform::GameObject& object, int levels) {
    Platform::Transform* at = &object.transform();
    for (int i = 0; i < levels && at != nullptr; ++i) at = at->parent();
    return at ? at->gameObject().GetComponent<T>() : nullptr;
  }
};

}  // namespace Corvel
