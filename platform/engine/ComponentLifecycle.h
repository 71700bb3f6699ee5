// ComponentLifecycle: the engine-internal steps of a component's life (awake, enable, start,
// update, disable, destroy). Each step keeps the component's flags consistent so it runs at
// most once per transition, and a callback that throws is logged without stopping the caller.
#pragma once
#include <functional>

namespace Corvel::Platform {

class Component;
class GameObject;

class ComponentLifecycle {
 public:
  // Awake when first active, then OnEnable when enabled; nothing if the object is inactive.
  static void Activate(Component& component);
  // OnDisable if OnEnable had run; stops the component's routines.
  static void Deactivate(Component& component);
  // Deactivate, then OnDestroy if it was awoken; marks the component destroyed.
  static void Destroy(Component& component);
  static void SetEnabled(Component& component, bool enabled);

  // Start once, before the first Update.
  static void StartIfNeeded(Component& component);
  static void Update(Component& component);
  static void LateUpdate(Component& component);
  // Active, enabled and neither destroyed nor on an object waiting to be destroyed.
  static bool Updatable(const Component& component);
  static bool Started(const Component& component);

  // Runs `step`, logging what it throws with the component and the step named.
  static void Guard(Component& component, const char* step, const std::function<void()>& call);
};

}  // namespace Corvel::Platform
