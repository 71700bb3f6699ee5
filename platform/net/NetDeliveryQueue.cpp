/*
 * Forwards posted actions to the game's MainThreadDispatcher and asks for the pump on the current
 * engine.
 */
#include "platform/net/NetDeliveryQueue.h"

#include "platform/engine/Engine.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NativeFramePump.h"

namespace Corvel::Platform::Net {

NetDeliveryQueue& NetDeliveryQueue::Instance() {
  static NetDeliveryQueue queue;
  return queue;
}

void NetDeliveryQueue::Post(std::function<void()> action) { MainThreadDispatcher::Instance().Post(std::move(action)); }

void NetDeliveryQueue::EnsurePumped() {
  // Send calls this for each request on the default queue; without a current engine it does
  // nothing.
  if (Engine* engine = Engine::Current()) NativeFramePump::Install(*engine);
}

}  // namespace Corvel::Platform::Net
