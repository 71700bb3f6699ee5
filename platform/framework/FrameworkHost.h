// FrameworkHost: finds framework components by type and ticks them each frame. It is the
// engine system that stands for the framework's module manager; registering a component adds
// the host to the current engine's systems. The priority order and the answers of Get are
// kept until a component registers or leaves, so a frame does no sorting or searching.
#pragma once
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class FrameworkHost : public EngineSystem {
 public:
  static FrameworkHost& Instance();

  void Register(FrameworkComponent* component);
  void Unregister(FrameworkComponent* component);
  // The first registered component that is a T; null when none is.
  template <typename T>
  T* Get() const {
    auto [found, added] = byType_.try_emplace(typeid(T), nullptr);
    if (added)
      for (auto* c : components_)
        if (dynamic_cast<T*>(c) != nullptr) {
          found->second = c;
          break;
        }
    return dynamic_cast<T*>(found->second);
  }
  const std::vector<FrameworkComponent*>& components() const { return components_; }

  int Order() const override { return 100; }
  void Update() override;
  void Shutdown();

 private:
  void Changed();

  std::vector<FrameworkComponent*> components_;
  // Highest priority first, equal priorities in registration order; empty when stale.
  std::vector<FrameworkComponent*> ordered_;
  std::vector<FrameworkComponent*> updating_;  // the snapshot an update walks
  mutable std::unordered_map<std::type_index, FrameworkComponent*> byType_;
  std::uint64_t removals_ = 0;
};

}  // namespace Corvel::Platform::Framework
