// NetDeliveryQueue: hands network results to the main thread through the game's main-thread
// dispatcher, which the engine pumps once a frame (NativeFramePump, before input and component
// updates). Post is safe from any thread and never runs the action inside the call. The first
// client to send installs the pump on the current engine.
#pragma once
#include <functional>

#include "platform/net/IMainThreadQueue.h"

namespace Corvel::Platform::Net {

class NetDeliveryQueue : public IMainThreadQueue {
 public:
  static NetDeliveryQueue& Instance();

  void Post(std::function<void()> action) override;
  // Makes sure the current engine pumps the dispatcher.
  void EnsurePumped();
};

}  // namespace Corvel::Platform::Net
