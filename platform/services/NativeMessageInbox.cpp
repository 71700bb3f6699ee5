/*
 * Collects messages under a lock and delivers them on the thread that calls Drain. The queue is
 * the one piece of shared state, and mutex_ guards each access to it.
 */
#include "platform/services/NativeMessageInbox.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/INativeMessageReceiver.h"

namespace Corvel::Platform {

NativeMessageInbox& NativeMessageInbox::Instance() {
  static NativeMessageInbox inbox;
  return inbox;
}

void NativeMessageInbox::Send(std::string objectName, std::string method, std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  queue_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

namespace {

// Returns true at the first component that takes the message, so later ones do not see it. The
// cast gives null for components that are not receivers, and those are skipped.
bool Deliver(GameObject& target, const NativeMessage& message) {
  // A snapshot: a handler may add components to the object.
  std::vector<Component*> components;
  for (const auto& component : target.components()) components.push_back(component.get());
  for (Component* component : components) {
    auto* receiver = dynamic_cast<INativeMessageReceiver*>(component);
    if (receiver && receiver->ReceiveNativeMessage(message.method, message.text)) return true;
  }
  return false;
}

}  // namespace

int NativeMessageInbox::Drain(World& world) {
  std::vector<NativeMessage> taken;
  {
    // The lock covers only the swap. Handlers run without it, so a handler may call Send without a
    // deadlock, and its message lands in the emptied queue_ for the next drain.
    std::lock_guard lock(mutex_);
    taken.swap(queue_);
  }
  for (const NativeMessage& message : taken) {
    GameObject* target = world.Find(message.objectName);
    if (target == nullptr) {
      Log::Warning("Native message '{0}' dropped: no active object named '{1}'.", message.method, message.objectName);
      continue;
    }
    try {
      if (!Deliver(*target, message))
        Log::Warning("Native message '{0}' dropped: nothing on '{1}' takes it.", message.method, message.objectName);
    } catch (const std::exception& e) {
      Log::Error("Native message '{0}' failed on '{1}': {2}", message.method, message.objectName, e.what());
    } catch (...) {
      Log::Error("Native message '{0}' failed on '{1}'.", message.method, message.objectName);
    }
  }
  // Counts dropped and failed messages too: three taken with one delivered still gives 3.
  return static_cast<int>(taken.size());
}

int NativeMessageInbox::PendingCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size());
}

void NativeMessageInbox::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

}  // namespace Corvel::Platform
