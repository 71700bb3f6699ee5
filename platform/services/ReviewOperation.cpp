/*
 * Holds callbacks until the first completion settles the outcome; later completions are ignored,
 * and a nonzero error discards the result.
 */
#include "platform/services/ReviewOperation.h"

namespace Corvel::Platform::Services {

void ReviewOperation::OnCompleted(std::function<void()> callback) {
  if (!callback) return;
  if (done_) {
    callback();
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void ReviewOperation::Complete(int error, ReviewInfo result) {
  if (done_) return;
  done_ = true;
  error_ = error;
  result_ = error == 0 ? result : ReviewInfo{};
  std::vector<std::function<void()>> callbacks;
  // done_ is already set, so a callback added from inside this loop runs at once.
  callbacks.swap(callbacks_);
  for (auto& callback : callbacks) callback();
}

}  // namespace Corvel::Platform::Services
