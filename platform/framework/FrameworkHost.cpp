#include "platform/framework/FrameworkHost.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Corvel::Platform::Framework {
namespace {

// Higher priority first; equal priorities keep registration order.
std::vector<FrameworkComponent*> ByPriority(const std::vector<FrameworkComponent*>& components) {
  std::vector<FrameworkComponent*> ordered = components;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](FrameworkComponent* a, FrameworkComponent* b) { return a->Priority() > b->Priority(); });
  return ordered;
}

}  // namespace

FrameworkHost& FrameworkHost::Instance() {
  static FrameworkHost host;
  return host;
}

void FrameworkHost::Register(FrameworkComponent* component) {
  if (component == nullptr) return;
  // The current engine ticks the host from its first framework component on; AddSystem
  // ignores a system it already has, so asking again per component is harmless.
  if (Engine* engine = Engine::Current()) engine->AddSystem(this);
  if (std::find(components_.begin(), components_.end(), component) != components_.end()) return;
  components_.push_back(component);
  Changed();
}

void FrameworkHost::Unregister(FrameworkComponent* component) {
  const auto removed = std::remove(components_.begin(), components_.end(), component);
  if (removed == components_.end()) return;
  components_.erase(removed, components_.end());
  ++removals_;
  Changed();
}

void FrameworkHost::Changed() {
  ordered_.clear();
  byType_.clear();
}

void FrameworkHost::Update() {
  const float elapse = Time::deltaTime();
  const float realElapse = Time::unscaledDeltaTime();
  if (ordered_.size() != components_.size()) ordered_ = ByPriority(components_);
  // A snapshot, because components may come and go while others update.
  updating_ = ordered_;
  const std::uint64_t removalsBefore = removals_;
  for (FrameworkComponent* component : updating_) {
    // Only a removal during this update can have taken one away.
    if (removals_ != removalsBefore && std::find(components_.begin(), components_.end(), component) == components_.end())
      continue;
    try {
      component->FrameworkUpdate(elapse, realElapse);
    } catch (const std::exception& e) {
      Log::Error("Framework component update failed with exception '{0}'.", e.what());
    } catch (...) {
      Log::Error("Framework component update failed with an unknown exception.");
    }
  }
}

void FrameworkHost::Shutdown() {
  std::vector<FrameworkComponent*> ordered = ByPriority(components_);
  std::reverse(ordered.begin(), ordered.end());
  for (FrameworkComponent* component : ordered) {
    if (std::find(components_.begin(), components_.end(), component) == components_.end()) continue;
    try {
      component->Shutdown();
    } catch (const std::exception& e) {
      Log::Error("Framework component shutdown failed with exception '{0}'.", e.what());
    }
  }
}

}  // namespace Corvel::Platform::Framework
