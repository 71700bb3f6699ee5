// IMainThreadQueue: where work finished on another thread is handed back to the main thread.
// Post may be called from any thread; the action runs later on the main thread, never inside
// Post. The network client only ever needs this one call.
#pragma once
#include <functional>

namespace Corvel::Platform::Net {

class IMainThreadQueue {
 public:
  virtual ~IMainThreadQueue() = default;
  virtual void Post(std::function<void()> action) = 0;
};

}  // namespace Corvel::Platform::Net
