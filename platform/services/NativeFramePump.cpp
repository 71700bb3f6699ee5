/*
 * Runs the platform side's work for one frame from PreUpdate: ticks first, so that a message a
 * tick sends to the inbox is drained in the same pass.
 */
#include "platform/services/NativeFramePump.h"

#include <exception>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeMessageInbox.h"

namespace Corvel::Platform {

NativeFramePump& NativeFramePump::Instance() {
  static NativeFramePump pump;
  return pump;
}

void NativeFramePump::Install(Engine& engine) { engine.AddSystem(&Instance()); }

int NativeFramePump::AddPlatformTick(std::function<void()> tick) {
  int id = nextTickId_++;
  ticks_[id] = std::move(tick);
  return id;
}

void NativeFramePump::RemovePlatformTick(int id) { ticks_.erase(id); }

void NativeFramePump::PreUpdate() { RunOnce(); }

void NativeFramePump::RunOnce() {
  // Works on a copy, so a tick may add or remove ticks while the loop runs; one removed now still
  // runs this time.
  std::vector<std::function<void()>> ticks;
  for (auto& [id, tick] : ticks_) ticks.push_back(tick);
  for (auto& tick : ticks) {
    try {
      tick();
    } catch (const std::exception& e) {
      Log::Error("Platform tick failed: {0}", e.what());
    }
  }
  // Without a current world the messages stay queued, while the dispatcher is still pumped.
  if (World* world = World::Current()) NativeMessageInbox::Instance().Drain(*world);
  MainThreadDispatcher::Instance().Pump();
}

}  // namespace Corvel::Platform
