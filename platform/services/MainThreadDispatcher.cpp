/*
 * Collects actions under a mutex and runs them in batches, each Pump taking the whole queue by
 * swap.
 */
#include "platform/services/MainThreadDispatcher.h"

#include <exception>

#include "platform/core/Log.h"

namespace Corvel::Platform {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  static MainThreadDispatcher dispatcher;
  return dispatcher;
}

void MainThreadDispatcher::Post(Action action) {
  if (!action) return;
  Post(std::make_shared<const Action>(std::move(action)));
}

void MainThreadDispatcher::Post(const std::shared_ptr<const Action>& action) {
  if (!action || !*action) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(action);
}

int MainThreadDispatcher::Pump() {
  std::vector<std::shared_ptr<const Action>> turn;
  {
    // The lock ends with this block, before the actions run. An action may therefore call Post;
    // with the lock still held, that would block on the non-recursive mutex.
    std::lock_guard lock(mutex_);
    turn.swap(queue_);
  }
  for (const auto& action : turn) {
    try {
      (*action)();
    } catch (const std::exception& e) {
      Log::Error("MainThreadDispatcher: an action threw: {0}", e.what());
    } catch (...) {
      Log::Error("MainThreadDispatcher: an action threw a non-standard exception");
    }
  }
  // Actions that threw are counted too.
  return static_cast<int>(turn.size());
}

int MainThreadDispatcher::PendingCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size());
}

void MainThreadDispatcher::Clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

}  // namespace Corvel::Platform
