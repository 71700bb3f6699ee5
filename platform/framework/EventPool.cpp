#include "platform/framework/EventPool.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

EventPool::~EventPool() { Shutdown(); }

bool EventPool::Subscribe(int id, EventHandler handler) {
  if (!handler) {
    Log::Error("Event handler is invalid (event id {0}).", id);
    return false;
  }
  if (Check(id, handler)) {
    Log::Error("Event '{0}' does not allow the same handler twice.", id);
    return false;
  }
  handlers_[id].push_back(Slot{std::move(handler), true});
  return true;
}

bool EventPool::Unsubscribe(int id, const EventHandler& handler) {
  auto it = handlers_.find(id);
  if (it != handlers_.end()) {
    for (Slot& slot : it->second) {
      if (!slot.alive || !(slot.handler == handler)) continue;
      // Slots are only removed outside dispatch, so a running dispatch never loses its place.
      slot.alive = false;
      needsCompaction_ = true;
      if (dispatchDepth_ == 0) Compact();
      return true;
    }
  }
  Log::Error("Event '{0}' has no such handler to unsubscribe.", id);
  return false;
}

bool EventPool::Check(int id, const EventHandler& handler) const {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const Slot& slot) { return slot.alive && slot.handler == handler; });
}

int EventPool::Count(int id) const {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const Slot& s) { return s.alive; }));
}

int EventPool::QueuedCount() const {
  std::lock_guard lock(queueMutex_);
  return static_cast<int>(queue_.size());
}

void EventPool::Fire(const void* sender, GameEventArgs* e) {
  if (e == nullptr) {
    Log::Error("Event is invalid: fired a null record.");
    return;
  }
  std::lock_guard lock(queueMutex_);
  queue_.push_back(Queued{sender, e});
}

void EventPool::FireNow(const void* sender, GameEventArgs* e) {
  if (e == nullptr) {
    Log::Error("Event is invalid: fired a null record.");
    return;
  }
  Dispatch(sender, *e);
  ReferencePool::Release(e);
}

void EventPool::Update() {
  // The lock is held only to take the next record, so handlers may fire (and other threads
  // keep firing) while the queue drains; what they fire is delivered in this same update.
  for (;;) {
    Queued next;
    {
      std::lock_guard lock(queueMutex_);
      if (queue_.empty()) return;
      next = queue_.front();
      queue_.pop_front();
    }
    Dispatch(next.sender, *next.e);
    ReferencePool::Release(next.e);
  }
}

void EventPool::Dispatch(const void* sender, GameEventArgs& e) {
  auto it = handlers_.find(e.Id());
  if (it == handlers_.end()) return;
  Slots& slots = it->second;
  // Handlers subscribed from here on land past `count` and wait for the next event.
  const std::size_t count = slots.size();
  ++dispatchDepth_;
  for (std::size_t i = 0; i < count; ++i) {
    if (!slots[i].alive) continue;
    try {
      slots[i].handler(sender, e);
    } catch (const std::exception& ex) {
      Log::Error("Event '{0}' ({1}) handler threw '{2}'.", e.Id(), typeid(e).name(), ex.what());
    } catch (...) {
      Log::Error("Event '{0}' ({1}) handler threw an unknown exception.", e.Id(), typeid(e).name());
    }
  }
  if (--dispatchDepth_ == 0 && needsCompaction_) Compact();
}

void EventPool::Compact() {
  for (auto it = handlers_.begin(); it != handlers_.end();) {
    Slots& slots = it->second;
    slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.alive; }), slots.end());
    it = slots.empty() ? handlers_.erase(it) : std::next(it);
  }
  needsCompaction_ = false;
}

void EventPool::Shutdown() {
  std::deque<Queued> pending;
  {
    std::lock_guard lock(queueMutex_);
    pending.swap(queue_);
  }
  for (const Queued& q : pending) ReferencePool::Release(q.e);
  if (dispatchDepth_ == 0) {
    handlers_.clear();
  } else {
    for (auto& [id, slots] : handlers_)
      for (Slot& s : slots) s.alive = false;
    needsCompaction_ = true;
  }
}

}  // namespace Corvel::Platform::Framework
