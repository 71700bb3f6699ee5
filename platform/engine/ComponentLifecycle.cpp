/*
 * Moves components through their life by checking and setting their flags around each callback.
 * Flags change before the callback runs, so a callback that re-enters these steps sees the new
 * state and is not run twice. Guard wraps the callbacks, so a throw is logged and the flag stays
 * set: a failed Awake or Start is not retried.
 */
#include "platform/engine/ComponentLifecycle.h"

#include <exception>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {

void ComponentLifecycle::Guard(Component& component, const char* step, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    std::string type = component.TypeName();
    // Unregistered types have no name in the registry, so the run-time type name stands in.
    if (type.empty()) type = typeid(component).name();
    std::string object = component.gameObject_ ? component.gameObject_->name() : std::string("?");
    Log::Error("{0}.{1} on '{2}' threw: {3}", type, step, object, e.what());
  } catch (...) {
    std::string object = component.gameObject_ ? component.gameObject_->name() : std::string("?");
    Log::Error("{0} on '{1}' threw a non-standard exception", step, object);
  }
}

void ComponentLifecycle::Activate(Component& c) {
  // On an inactive object nothing is marked, so Awake waits for a later call.
  if (c.destroyed_ || !c.gameObject_ || !c.gameObject_->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard(c, "Awake", [&c] { c.Awake(); });
  }
  // Awake may have deactivated, disabled or destroyed it.
  if (c.destroyed_ || !c.enabled_ || c.enabledCalled_ || !c.gameObject_->activeInHierarchy()) return;
  c.enabledCalled_ = true;
  Guard(c, "OnEnable", [&c] { c.OnEnable(); });
}

void ComponentLifecycle::Deactivate(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    Guard(c, "OnDisable", [&c] { c.OnDisable(); });
  }
  // Outside the check above because routines may have been started without OnEnable having run,
  // for example from Awake.
  if (c.gameObject_) c.gameObject_->world().StopRoutinesOf(&c);
}

void ComponentLifecycle::Destroy(Component& c) {
  // Set first so that an OnDisable which re-enables the component cannot activate it again:
  // SetEnabled and Activate both stop at this flag.
  c.destroyed_ = true;
  Deactivate(c);
  if (c.awoken_) {
    c.awoken_ = false;  // OnDestroy runs once
    Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
  }
  // Repeated because OnDestroy may itself have started routines.
  if (c.gameObject_) c.gameObject_->world().StopRoutinesOf(&c);
}

void ComponentLifecycle::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  // Stored even when unattached; a later Activate then honours it.
  c.enabled_ = enabled;
  if (c.destroyed_ || !c.gameObject_) return;
  c.gameObject_->world().TouchHierarchy();
  if (enabled)
    Activate(c);
  else
    Deactivate(c);
}

void ComponentLifecycle::StartIfNeeded(Component& c) {
  // `started_` is never cleared here, so disabling and enabling again repeats OnEnable but not
  // Start.
  if (c.started_ || !Updatable(c)) return;
  c.started_ = true;
  Guard(c, "Start", [&c] { c.Start(); });
}

void ComponentLifecycle::Update(Component& c) {
  if (c.started_ && Updatable(c)) Guard(c, "Update", [&c] { c.Update(); });
}

void ComponentLifecycle::LateUpdate(Component& c) {
  if (c.started_ && Updatable(c)) Guard(c, "LateUpdate", [&c] { c.LateUpdate(); });
}

bool ComponentLifecycle::Updatable(const Component& c) {
  // Requiring `enabledCalled_` keeps Start and the updates from running ahead of OnEnable.
  return !c.destroyed_ && c.enabled_ && c.enabledCalled_ && c.gameObject_ && !c.gameObject_->IsDestroyed() &&
         c.gameObject_->activeInHierarchy();
}

bool ComponentLifecycle::Started(const Component& c) { return c.started_; }

}  // namespace Corvel::Platform
