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
  Subscribers& subscribers = handlers_[id];
  auto [position, added] = subscribers.positions.try_emplace(handler.identity(), subscribers.slots.size());
  if (!added) {
    Log::Error("Event '{0}' does not allow the same handler twice.", id);
    return false;
  }
  subscribers.slots.push_back(Slot{std::move(handler), true});
  return true;
}

bool EventPool::Unsubscribe(int id, const EventHandler& handler) {
  auto it = handlers_.find(id);
  if (it != handlers_.end()) {
    Subscribers& subscribers = it->second;
    auto position = subscribers.positions.find(handler.identity());
    if (position != subscribers.positions.end()) {
      subscribers.slots[position->second].alive = false;
      subscribers.positions.erase(position);
      ++subscribers.dead;
      if (subscribers.dead * 2 >= subscribers.slots.size()) SweepLater(id, subscribers);
      return true;
    }
  }
  Log::Error("Event '{0}' has no such handler to unsubscribe.", id);
  return false;
}

bool EventPool::Check(int id, const EventHandler& handler) const {
  auto it = handlers_.find(id);
  return it != handlers_.end() && it->second.positions.count(handler.identity()) > 0;
}

int EventPool::Count(int id) const {
  auto it = handlers_.find(id);
  return it == handlers_.end() ? 0 : static_cast<int>(it->second.positions.size());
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
  std::deque<Slot>& slots = it->second.slots;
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
  if (--dispatchDepth_ == 0 && !pendingSweeps_.empty()) SweepPending();
}

void EventPool::SweepLater(int id, Subscribers& subscribers) {
  if (dispatchDepth_ == 0) return Sweep(id);
  if (subscribers.sweepPending) return;
  subscribers.sweepPending = true;
  pendingSweeps_.push_back(id);
}

void EventPool::Sweep(int id) {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return;
  Subscribers& subscribers = it->second;
  subscribers.sweepPending = false;
  subscribers.dead = 0;
  std::deque<Slot>& slots = subscribers.slots;
  if (subscribers.positions.empty()) {
    // The id's entry stays, so its index keeps its buckets for the next subscriptions instead of
    // growing (and rehashing) from nothing again.
    slots.clear();
    return;
  }
  // Live slots move down in order; the index is then renumbered by walking it once, with no
  // hashing (looking every live handler up again cost more than the sweep itself).
  std::vector<std::size_t> moved(slots.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i].alive) continue;
    if (kept != i) slots[kept] = std::move(slots[i]);
    moved[i] = kept++;
  }
  slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(kept), slots.end());
  for (auto& [identity, position] : subscribers.positions) position = moved[position];
}

void EventPool::SweepPending() {
  std::vector<int> ids;
  ids.swap(pendingSweeps_);
  for (int id : ids) Sweep(id);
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
    pendingSweeps_.clear();
  } else {
    for (auto& [id, subscribers] : handlers_) {
      for (Slot& s : subscribers.slots) s.alive = false;
      subscribers.positions.clear();
      subscribers.dead = subscribers.slots.size();
      SweepLater(id, subscribers);
    }
  }
}

}  // namespace Corvel::Platform::Framework
