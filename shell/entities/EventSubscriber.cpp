/*
 * Mirrors an owner's event subscriptions in a map from event id to handlers. Subscribe and
 * UnSubscribe change the record first and the event component second, and UnSubscribeAll walks the
 * record to undo what is left. Clear only forgets, so UnSubscribeAll has to run before the release
 * or the handlers stay subscribed.
 */
#include "shell/entities/EventSubscriber.h"

#include <algorithm>
#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Framework::EventHandler;

EventSubscriber* EventSubscriber::Create(const void* owner) {
  auto* subscriber = Platform::Framework::ReferencePool::Acquire<EventSubscriber>();
  subscriber->owner_ = owner;
  return subscriber;
}

void EventSubscriber::Subscribe(int id, EventHandler handler) {
  if (!handler) throw std::invalid_argument("Event handler is invalid.");
  // A repeated pair is stored again: after two calls Count gives 2, and each UnSubscribe removes
  // one.
  dicEventHandler_[id].push_back(handler);
  // Without an event component (bare unit tests) the pair is only recorded.
  if (GameEntry::Event != nullptr) GameEntry::Event->Subscribe(id, std::move(handler));
}

void EventSubscriber::UnSubscribe(int id, const EventHandler& handler) {
  auto it = dicEventHandler_.find(id);
  if (it == dicEventHandler_.end()) {
    throw std::invalid_argument(fmt::format("Event '{0}' not exists specified handler.", id));
  }
  // The map's iterators expose the mapped value as const; value() gives the list for changing.
  auto& handlers = it.value();
  auto found = std::find(handlers.begin(), handlers.end(), handler);
  if (found == handlers.end()) {
    throw std::invalid_argument(fmt::format("Event '{0}' not exists specified handler.", id));
  }
  handlers.erase(found);
  // Dropping an emptied id lets Empty turn true again; subscribing to that id later puts it last
  // in the order.
  if (handlers.empty()) dicEventHandler_.erase(it);
  if (GameEntry::Event != nullptr) GameEntry::Event->Unsubscribe(id, handler);
}

void EventSubscriber::UnSubscribeAll() {
  if (GameEntry::Event != nullptr) {
    for (const auto& [id, handlers] : dicEventHandler_) {
      // At shutdown the event component lets go of every handler before the forms close.
      for (const auto& handler : handlers)
        if (GameEntry::Event->Check(id, handler)) GameEntry::Event->Unsubscribe(id, handler);
    }
  }
  dicEventHandler_.clear();
}

void EventSubscriber::Clear() {
  dicEventHandler_.clear();
  owner_ = nullptr;
}

int EventSubscriber::Count(int id) const {
  auto it = dicEventHandler_.find(id);
  return it == dicEventHandler_.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace Corvel
