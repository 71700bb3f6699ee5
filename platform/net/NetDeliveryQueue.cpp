#include "platform/net/NetDeliveryQueue.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace Corvel::Platform::Net {

NetDeliveryQueue& NetDeliveryQueue::Instance() {
  static NetDeliveryQueue queue;
  return queue;
}

void NetDeliveryQueue::Post(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(action));
}

int NetDeliveryQueue::Pump() {
  std::vector<std::function<void()>> running;
  {
    std::lock_guard lock(mutex_);
    running.swap(queued_);
  }
  for (auto& action : running) {
    // One failing handler must not drop the results queued behind it.
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error("A network result handler threw: {0}", e.what());
    }
  }
  return static_cast<int>(running.size());
}

int NetDeliveryQueue::queuedCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queued_.size());
}

void NetDeliveryQueue::EnsurePumped() {
  if (Engine* engine = Engine::Current()) engine->AddSystem(this);
}

}  // namespace Corvel::Platform::Net
