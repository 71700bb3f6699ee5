// NativeFramePump: the engine system that moves the platform side's work onto the main thread,
// once a frame before input and component updates, in this order:
//   1. platform ticks (an in-process platform library hands over what is due this frame),
//   2. the message inbox drain (messages to objects by name),
//   3. the main-thread dispatcher pump (actions that messages and listener proxies posted).
// Queued framework events fired by those steps are dispatched later in the same frame, when the
// framework ticks. Install adds the one pump to an engine; asking again is harmless.
#pragma once
#include <functional>
#include <map>

#include "platform/engine/EngineSystem.h"

namespace Corvel::Platform {

class Engine;

class NativeFramePump : public EngineSystem {
 public:
  static NativeFramePump& Instance();
  static void Install(Engine& engine);

  // A step of the platform side, run first in each pump; returns an id for RemovePlatformTick.
  int AddPlatformTick(std::function<void()> tick);
  void RemovePlatformTick(int id);

  // Before the scripted input (-200) and the UI event system (-100).
  int Order() const override { return -300; }
  void PreUpdate() override;
  // The three steps, for tests that drive them without an engine frame.
  void RunOnce();

 private:
  NativeFramePump() = default;
  std::map<int, std::function<void()>> ticks_;
  int nextTickId_ = 1;
};

}  // namespace Corvel::Platform
