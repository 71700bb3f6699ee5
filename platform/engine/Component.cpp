/*
 * Forwards a component's calls to its object, that object's world, the lifecycle steps and the
 * type registry. The component itself holds only flags and a back pointer, which is null until it
 * is attached.
 */
#include "platform/engine/Component.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentLifecycle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {

Component::Component() = default;
Component::~Component() = default;

// Needs an attached component, as does name(): the pointer is not checked here, unlike in the
// routine calls below.
Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) { ComponentLifecycle::SetEnabled(*this, value); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_) {
    Log::Error("StartRoutine on a component that is not attached to an object");
    return 0;
  }
  // The world records this component as the owner, which is how StopRoutinesOf finds its routines
  // later.
  return gameObject_->world().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (gameObject_) gameObject_->world().StopRoutine(handle);
}

void Component::StopAllRoutines() {
  if (gameObject_) gameObject_->world().StopRoutinesOf(this);
}

std::string Component::TypeName() const { return ComponentRegistry::Instance().NameOf(*this); }

}  // namespace Corvel::Platform
