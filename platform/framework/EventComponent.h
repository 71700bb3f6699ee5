// EventComponent: the game's event bus. Fire queues a pooled record (from any thread) and the
// component delivers it at its next framework update, on the main thread, in firing order, to
// the handlers subscribed at delivery, in subscription order; a handler never runs inside Fire.
// Events fired by handlers are delivered in the same update, after those already queued.
// FireNow delivers at once. Every record goes back to the ReferencePool after delivery, and
// an event nobody listens to is dropped silently.
#pragma once
#include "platform/framework/EventHandler.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/GameEventArgs.h"

namespace Corvel::Platform::Framework {

class EventComponent : public FrameworkComponent {
 public:
  // Subscribe and Unsubscribe are main-thread calls. Unsubscribing a pair that was never
  // subscribed logs an error and changes nothing.
  void Subscribe(int id, EventHandler handler) { pool_.Subscribe(id, std::move(handler)); }
  void Unsubscribe(int id, const EventHandler& handler) { pool_.Unsubscribe(id, handler); }
  bool Check(int id, const EventHandler& handler) const { return pool_.Check(id, handler); }
  int Count(int id) const { return pool_.Count(id); }
  // Records fired and waiting for the next update.
  int EventCount() const { return pool_.QueuedCount(); }

  void Fire(const void* sender, GameEventArgs* e) { pool_.Fire(sender, e); }
  void FireNow(const void* sender, GameEventArgs* e) { pool_.FireNow(sender, e); }

  // After resources (90) so load events raised this frame are delivered this frame.
  int Priority() const override { return 10; }
  void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override { pool_.Update(); }
  void Shutdown() override { pool_.Shutdown(); }

 private:
  EventPool pool_;
};

}  // namespace Corvel::Platform::Framework
