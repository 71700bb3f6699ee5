// HierarchyListeners: who wants to hear that an object was put under another parent (the physics
// layer keeps each collider's body and drops it when the collider's line of parents changes).
#pragma once
#include <functional>

namespace Corvel::Platform {

class GameObject;

class HierarchyListeners {
 public:
  using ParentChanged = std::function<void(GameObject& object)>;
  // Returns an id for Remove.
  static int AddParentChanged(ParentChanged listener);
  static void Remove(int id);
  // Transform::SetParent, after the move: `object` and everything under it has a new line.
  static void NotifyParentChanged(GameObject& object);
};

}  // namespace Corvel::Platform
