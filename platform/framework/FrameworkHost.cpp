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
}

void FrameworkHost::Unregister(FrameworkComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}

void FrameworkHost::Update() {
  const float elapse = Time::deltaTime();
  const float realElapse = Time::unscaledDeltaTime();
  // A snapshot, because components may come and go while others update.
  for (FrameworkComponent* component : ByPriority(components_)) {
    if (std::find(components_.begin(), components_.end(), component) == components_.end()) continue;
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
