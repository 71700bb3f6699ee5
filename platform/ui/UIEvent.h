// UIEvent: the listener list behind a widget event (a button's onClick, a toggle's
// onValueChanged). Runtime listeners are added and removed by id; persistent listeners come from
// templates and survive RemoveAllListeners, the way listeners authored on a template do.
// Persistent listeners run first, then runtime ones in the order they were added. A listener
// added or removed while the event is being invoked takes effect from the next Invoke.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Corvel::Platform {

template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener; ids are never reused by one event.
  int AddListener(Listener listener) {
    const int id = nextId_++;
    runtime_.push_back({id, std::move(listener)});
    return id;
  }
  // False when no runtime listener has that id.
  bool RemoveListener(int id) {
    for (auto it = runtime_.begin(); it != runtime_.end(); ++it) {
      if (it->id == id) {
        runtime_.erase(it);
        return true;
      }
    }
    return false;
  }
  // Drops runtime listeners only; persistent ones stay.
  void RemoveAllListeners() { runtime_.clear(); }

  // A listener from a template; it ignores the event's arguments.
  void AddPersistentListener(std::function<void()> call) { persistent_.push_back(std::move(call)); }
  void ClearPersistentListeners() { persistent_.clear(); }

  int listenerCount() const { return static_cast<int>(runtime_.size()); }
  int persistentListenerCount() const { return static_cast<int>(persistent_.size()); }

  void Invoke(Args... args) const {
    // Copies, so listeners may change the lists while they run.
    const auto persistent = persistent_;
    const auto runtime = runtime_;
    for (const auto& call : persistent)
      if (call) call();
    for (const auto& entry : runtime)
      if (entry.listener) entry.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<std::function<void()>> persistent_;
  std::vector<Entry> runtime_;
  int nextId_ = 1;
};

}  // namespace Corvel::Platform
