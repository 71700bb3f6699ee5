// EventSubscriber: a pooled per-owner record of (event id, handler) subscriptions on the game's
// event component, so an owner (form, entity, data module) can drop all of them at once.
#pragma once
#include <tsl/ordered_map.h>

#include <vector>

#include "platform/framework/EventHandler.h"
#include "platform/framework/IReference.h"

namespace Corvel {

class EventSubscriber : public Platform::Framework::IReference {
 public:
  // Takes a subscriber from the reference pool with Owner set; release it with
  // ReferencePool::Release (which calls Clear).
  static EventSubscriber* Create(const void* owner);

  // Records the pair and subscribes it at GameEntry::Event. Throws std::invalid_argument
  // "Event handler is invalid." for an empty handler.
  void Subscribe(int id, Platform::Framework::EventHandler handler);
  // Removes a recorded pair and unsubscribes it. Throws std::invalid_argument
  // "Event '{id}' not exists specified handler." when the pair was never recorded.
  void UnSubscribe(int id, const Platform::Framework::EventHandler& handler);
  // Unsubscribes every recorded pair (event ids in first-subscription order, handlers in
  // subscription order), then empties the record.
  void UnSubscribeAll();
  // Empties the record WITHOUT unsubscribing, and drops Owner.
  void Clear() override;

  const void* Owner() const { return owner_; }
  // Handlers recorded under `id` (0 when none).
  int Count(int id) const;
  bool Empty() const { return dicEventHandler_.empty(); }

 private:
  const void* owner_ = nullptr;
  tsl::ordered_map<int, std::vector<Platform::Framework::EventHandler>> dicEventHandler_;
};

}  // namespace Corvel
