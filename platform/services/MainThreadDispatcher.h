// MainThreadDispatcher: the one queue that other threads share with the main thread. Any thread
// may Post an action; once a frame the main thread calls Pump, which takes every action posted
// so far (swapped out under the lock) and runs them in posting order. An action posted while a
// pump runs waits for the next pump, so a re-posted action never runs inside the turn that
// posted it. An action that throws is logged and the rest of the turn still runs.
// The queue exists from start-up (a function static) and is locked inside; callers take no locks.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvel::Platform {

class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;

  static MainThreadDispatcher& Instance();

  MainThreadDispatcher() = default;
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Any thread. An empty action is ignored.
  void Post(Action action);
  // A shared action, posted again and again without copying what it holds.
  void Post(const std::shared_ptr<const Action>& action);
  // Main thread, once a frame. Returns how many actions ran.
  int Pump();
  // Actions waiting for the next pump.
  int PendingCount() const;
  // Drops everything waiting (a new run in the same process starts empty).
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<const Action>> queue_;
};

}  // namespace Corvel::Platform
