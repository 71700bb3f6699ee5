// NetDeliveryQueue: the main-thread queue network results come back through. Post is safe from
// any thread; Pump runs, once a frame at the start of the engine's PreUpdate, every action
// posted before it began, in posting order (actions posted during a pump wait for the next).
// The shared instance joins the current engine's systems the first time a client sends.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/net/IMainThreadQueue.h"

namespace Corvel::Platform::Net {

class NetDeliveryQueue : public IMainThreadQueue, public EngineSystem {
 public:
  static NetDeliveryQueue& Instance();

  void Post(std::function<void()> action) override;
  // Runs what was posted before this call; returns how many actions ran.
  int Pump();
  int queuedCount() const;
  // Adds this queue to the current engine's systems (once per engine).
  void EnsurePumped();

  int Order() const override { return -50; }
  void PreUpdate() override { Pump(); }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace Corvel::Platform::Net
