// EventPool: handlers by event id plus the queue of fired records. Fire only queues (under a
// lock, from any thread); Update delivers on the caller's thread, in firing order, to the
// handlers subscribed at delivery time, in subscription order, until the queue is empty.
// Subscribing and unsubscribing are main-thread operations. An id may have no handler (the
// record is dropped silently) or several; the same handler twice on one id is refused.
// Subscribe, unsubscribe, Check and Count take constant time whatever the number of handlers:
// handlers are indexed by identity, and removed ones are swept out once they are half an id's
// list (never during a delivery, so a running delivery keeps its place).
#pragma once
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/framework/EventHandler.h"
#include "platform/framework/GameEventArgs.h"

namespace Corvel::Platform::Framework {

class EventPool {
 public:
  EventPool() = default;
  ~EventPool();
  EventPool(const EventPool&) = delete;
  EventPool& operator=(const EventPool&) = delete;

  // False (and logged) for an empty or duplicate handler.
  bool Subscribe(int id, EventHandler handler);
  // False (and logged) when the pair was never subscribed.
  bool Unsubscribe(int id, const EventHandler& handler);
  bool Check(int id, const EventHandler& handler) const;
  int Count(int id) const;
  // Records fired and not yet delivered.
  int QueuedCount() const;

  void Fire(const void* sender, GameEventArgs* e);
  void FireNow(const void* sender, GameEventArgs* e);
  void Update();
  // Releases every queued record undelivered and drops every handler.
  void Shutdown();

 private:
  struct Slot {
    EventHandler handler;
    bool alive = true;
  };
  // The handlers of one id in subscription order. A deque keeps slots in place while a handler
  // subscribes during dispatch.
  struct Subscribers {
    std::deque<Slot> slots;
    // Position in `slots` of each live handler.
    std::unordered_map<EventHandler::Identity, std::size_t, EventHandler::IdentityHash> positions;
    std::size_t dead = 0;
    bool sweepPending = false;
  };
  struct Queued {
    const void* sender;
    GameEventArgs* e;
  };

  void Dispatch(const void* sender, GameEventArgs& e);
  // Sweeps removed slots of `id` now, or after the running delivery.
  void SweepLater(int id, Subscribers& subscribers);
  void Sweep(int id);
  void SweepPending();

  std::unordered_map<int, Subscribers> handlers_;
  std::vector<int> pendingSweeps_;
  int dispatchDepth_ = 0;
  mutable std::mutex queueMutex_;
  std::deque<Queued> queue_;
};

}  // namespace Corvel::Platform::Framework
