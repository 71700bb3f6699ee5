// FrameworkHost: finds framework components by type and ticks them each frame. It is the
// engine system that stands for the framework's module manager; registering a component adds
// the host to the current engine's systems.
#pragma once
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class FrameworkHost : public EngineSystem {
 public:
  static FrameworkHost& Instance();

  void Register(FrameworkComponent* component);
  void Unregister(FrameworkComponent* component);
  template <typename T>
  T* Get() const {
    for (auto* c : components_)
      if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  const std::vector<FrameworkComponent*>& components() const { return components_; }

  int Order() const override { return 100; }
  void Update() override;
  void Shutdown();

 private:
  std::vector<FrameworkComponent*> components_;
};

}  // namespace Corvel::Platform::Framework
